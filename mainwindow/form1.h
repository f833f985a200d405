#pragma once
// Form1, the one window of Klimara: its controls, its state and every handler.
#include <QMainWindow>
#include <QMargins>
#include <array>

#include "mainwindow/capitals.h"
#include "mainwindow/recommendations.h"
#include "mainwindow/state.h"
#include "mainwindow/toolkit/controls.h"
#include "mainwindow/toolkit/filelists.h"
#include "mainwindow/toolkit/picturebox.h"

class QAction;
class QPushButton;

class Form1 : public QMainWindow {
public:
    Form1();

    // Shared state, the tables and the messages.
    State s;
    Recommendations rec;
    Capitals cap;
    Table<QString, 10> Msg;
    int16_t NMsg = 0;
    QString Pasta, NomeArq, CaminhoArq;  // save folder, export file name and path

    // Controls (indexes as in the layout; unused entries stay null).
    tk::Label *Label1, *Label2, *Label7;
    tk::DropDown *Combo1, *Combo2;
    std::array<tk::Label*, 36> Label3{};
    std::array<tk::Label*, 11> Label6{};
    std::array<tk::Label*, 6> Label4{};
    std::array<tk::Label*, 2> Label5{}, Label8{};
    tk::PictureBox *Picture1, *Picture3, *Picture4, *Picture5, *Picture6, *Picture8, *Picture9;
    tk::PictureBox *Picture10, *Picture11, *Picture12;
    std::array<tk::PictureBox*, 5> Picture2{};
    std::array<tk::PictureBox*, 16> Picture7{};
    tk::FileList* File1;
    tk::FolderList* Dir1;
    tk::DriveList* Drive1;
    QPushButton *Command1, *Command2, *Command3;

    // Menu items.
    QAction *SaveUF, *HelpSave, *ShowCap, *CopMap, *ShowCB, *CopCB, *MenuArq1, *MenuClimas, *About, *GoOut;
    std::array<QAction*, 5> Mmap{};

protected:
    bool event(QEvent* e) override;

private:
    void buildLayout();
    void buildMenus();

    void Form_Load();
    void Ajuda();
    void MenuClimas_Click();
    void About_Click();
    void Command1_Click();
    void GoOut_Click();

    void Combo1_Click();
    void Combo2_Click();
    void Plota();

    void Mmap_Click(int k);
    void Limpa();
    void ShowCB_Click();
    void CopCB_Click();
    void CopMap_Click();
    void ShowCap_Click();

    void SaveUF_Click();
    void Grava();
    void InfoSave();
    void Dir1_Change();
    void Drive1_Change();
    void Command2_Click();
    void Command3_Click();

    // Sizes and centres the window by its outer frame: the frame's margins
    // as the platform reports them, or the classic frame where it reports none.
    void fitOuterFrame(const QMargins& frame);
    QMargins frame_;
    bool framed_ = false;

    void hidePanels();  // About panel, chart, capitals list and save panel out of sight
    void nameExport();  // NomeArq and CaminhoArq for the unit to save, in the save folder
    // The replace question about CaminhoArq; true on Yes.
    bool askReplace(const QString& question);
    // Writes the export file: over what stands at its name where replace,
    // else over nothing.
    void writeExport(bool replace);
    void nameTaken();  // something took the name during a save that was to replace nothing
    // Tells a save's outcome: its first line, the path, the reason, a last line.
    void tellSave(const char* what, const QString& reason, const char* after = nullptr);
};

// The classic frame, in pixels: 4-pixel borders and a 19-pixel caption.
inline const QMargins kClassicFrame(4, 4 + 19, 4, 4);

// Horizontal positions of the panels, in twips: a panel is out of sight at
// or beyond the window's width (the chart, beyond the map box's).
constexpr int kWindowWidth = 9720;
constexpr int kWindowHeight = 7380;
constexpr int kMapWidth = 5880;
constexpr int kOutOfSight = 10000;   // About panel, save panel, capitals list
constexpr int kChartOutOfSight = 6000;
constexpr int kPanelShown = 2250;    // About and save panels
constexpr int kCapitalsShown = 6120;
