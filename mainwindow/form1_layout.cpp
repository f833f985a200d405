// Form1's controls and menus, at the positions, sizes, captions, fonts,
// colours and borders of the window's layout, in twips.
#include <QMenuBar>
#include <QPushButton>

#include "mainwindow/form1.h"
#include "mainwindow/pictures/pictures.h"
#include "mainwindow/toolkit/twips.h"

namespace {
const QColor kWhite(255, 255, 255);
const QColor kGrey(192, 192, 192);
const QColor kNavy(0, 0, 128);

// A picture box under parent at l, t with size w, h in twips, with or without a border, with back
// as its back colour.
tk::PictureBox* box(QWidget* parent, int l, int t, int w, int h, bool border, const QColor& back)
{
    auto* b = new tk::PictureBox(parent, border);
    b->setBounds(l, t, w, h);
    b->setBackColor(back);
    return b;
}

// A label of the recommendations panel: white with a border.
tk::Label* cell(QWidget* parent, int l, int t, int w, int h, const QString& caption, bool centred = false)
{
    auto* c = new tk::Label(parent, l, t, w, h, caption);
    c->setBackColor(kWhite);
    c->setBorder(true);
    if (centred) c->setAlign(Qt::AlignHCenter);
    return c;
}

// A title bar: white bold text on navy, cut at its panel's edge.
tk::Label* titleBar(QWidget* parent, const QString& caption)
{
    // 6495 twips is wider than the 5535-twip panels it is placed in, so each panel's edge cuts it
    // off.
    auto* t = new tk::Label(parent, 0, 0, 6495, 270, caption);
    t->setBackColor(kNavy);
    t->setForeColor(kWhite);
    t->setFont(tk::sansSerif(8.25, true));
    t->setBorder(true);
    return t;
}

QPushButton* button(QWidget* parent, int l, int t, int w, int h, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(true);  // Return and Enter press it too when it has the focus
    tk::place(b, l, t, w, h);
    return b;
}
}  // namespace

// Creates every control under one central widget, back to front, so later siblings draw over
// earlier ones; here the entries of Label3, Label6, Label4 and Picture7 get their indexes, and the
// control handlers are connected at the end.
void Form1::buildLayout()
{
    auto* form = new QWidget(this);
    form->setFont(tk::sansSerif(8.25));
    setCentralWidget(form);
    // Colours taken from the current palette: the base colour for the chart and About backgrounds,
    // and the button face for the map area and the recommendations heading.
    const QColor window = palette().color(QPalette::Base);
    const QColor buttonFace = palette().color(QPalette::Button);

    // Children of the window from back to front.
    Label1 = new tk::Label(form, 120, 120, 2295, 225, "Unidade da Federação:");
    Label1->setFont(tk::sansSerif(9.75));
    Label2 = new tk::Label(form, 5340, 120, 735, 225, "Cidade:");
    Label2->setFont(tk::sansSerif(9.75));
    Label2->setForeColor(Qt::black);
    Label2->setAlign(Qt::AlignRight);
    // A one-pixel black line along the top of the form, 16000 twips wide, so it runs past the
    // window's 9720.
    auto* line1 = new QWidget(form);
    line1->setGeometry(0, 0, tk::px(16000), 1);
    QPalette black = line1->palette();
    black.setColor(QPalette::Window, Qt::black);
    line1->setPalette(black);
    line1->setAutoFillBackground(true);
    Combo1 = new tk::DropDown(form);
    tk::place(Combo1, 2340, 120, 2775, 315);
    Combo2 = new tk::DropDown(form);
    // The municipality list starts at 6120, the same left edge as the recommendations panel.
    tk::place(Combo2, 6120, 120, 3375, 315);

    // The map area: five base-map boxes behind the map box, the chart inside it.
    Picture3 = box(form, 120, 600, 5925, 6060, false, buttonFace);
    // Same order as the five items of the Mapa menu.
    const char* maps[5] = {"MapContorno", "MapEstados", "MapRegioes", "MapZonas", "MapZonasEstados"};
    for (int k = 0; k < 5; ++k) {
        // All five base maps sit at the map area's corner, under the map box that is created after
        // them.
        Picture2[k] = box(Picture3->area(), 0, 0, 5880, 5880, true, kWhite);
        Picture2[k]->setPicture(builtInPicture(maps[k]));
    }
    // The map box comes after the base maps, so it is in front of them; it starts with the zones
    // map.
    Picture1 = box(Picture3->area(), 0, 0, kMapWidth, 5970, true, kWhite);
    Picture1->setPicture(builtInPicture("MapZonas"));
    Picture1->setForeColor(QColor(128, 128, 255));
    Picture1->setFont(tk::sansSerif(8.25, true));
    // The chart is a child of the map box; its out-of-sight threshold is the map box's width of
    // 5880, which kChartOutOfSight of 6000 lies beyond.
    Picture10 = box(Picture1->area(), 0, 0, 5850, 5850, false, window);
    Picture10->setPicture(builtInPicture("CartaCB"));
    Picture10->setOutOfSightFrom(kMapWidth);

    // The recommendations panel.
    Picture4 = box(form, 6120, 600, 3495, 6000, false, kGrey);
    QWidget* p4 = Picture4->area();
    // Value cells 9 to 12 sit beside their captions 2 to 5 in two columns; cell 13 holds the
    // climate type beside caption 6.
    Label3[2] = cell(p4, 0, 0, 870, 270, " Latitude:");
    Label3[9] = cell(p4, 870, 0, 705, 270, "", true);
    Label3[3] = cell(p4, 1695, 0, 690, 270, " Altitude:");
    Label3[10] = cell(p4, 2385, 0, 990, 270, "", true);
    Label3[4] = cell(p4, 0, 300, 870, 270, " Longitude:");
    Label3[11] = cell(p4, 870, 300, 705, 270, "", true);
    Label3[5] = cell(p4, 1695, 300, 690, 270, " Zona:");
    Label3[12] = cell(p4, 2385, 300, 990, 270, "", true);
    Label3[6] = cell(p4, 0, 600, 2385, 270, " Tipo de clima dessa localidade");
    Label3[13] = cell(p4, 2385, 600, 990, 270, "", true);
    Label3[13]->setFont(tk::sansSerif(8.25, true));
    Label7 = new tk::Label(p4, 0, 1020, 3375, 255, "Recomendações para a Zona Bioclimática");
    Label7->setAlign(Qt::AlignHCenter);
    Label7->setBackColor(buttonFace);

    // Header, U, lag and solar factor rows: caption, wall cell, roof cell.
    struct Row {
        int strip, top, caption, wall, roof;
        const char* text;
    };
    // Each row is a grey strip of Picture7 with a caption cell, a wall cell and a roof cell in
    // Label3; the header row's cells 1 and 7 get their captions below.
    const Row rows[4] = {
        {0, 1290, 0, 1, 7, " Propriedades"},
        {1, 1560, 15, 14, 8, " U [w/m2.K]"},
        {2, 1830, 18, 17, 16, " Atraso [horas]"},
        {3, 2100, 21, 20, 19, " Fator Solar [%]"},
    };
    for (const Row& r : rows) {
        tk::PictureBox* strip = Picture7[r.strip] = box(p4, 0, r.top, 3495, 270, false, kGrey);
        Label3[r.caption] = cell(strip->area(), 0, 0, 1215, 270, r.text);
        // The wall cell starts at 1200, 15 twips inside the caption's 1215 width, and the roof
        // cell at 2280, inside the wall cell's end at 2295, so neighbouring borders overlap.
        Label3[r.wall] = cell(strip->area(), 1200, 0, 1095, 270, "", true);
        Label3[r.roof] = cell(strip->area(), 2280, 0, 1095, 270, "", true);
    }
    Label3[1]->setCaption("Paredes");
    Label3[7]->setCaption("Coberturas");
    // A 120-twip gap separates this row from the solar factor row, which ends at 2370.
    Picture7[15] = box(p4, 0, 2490, 3495, 270, false, kGrey);
    Label3[33] = cell(Picture7[15]->area(), 0, 0, 2280, 270, " Área de aberturas (% do piso)");
    Label3[35] = cell(Picture7[15]->area(), 2280, 0, 1095, 270, "", true);

    // Narrow labels left of the strategy rows: the winter label spans 2880 to 3960, covering the
    // first four rows, and the summer label spans 4080 to 5970, covering the last seven.
    Picture8 = box(p4, 0, 2880, 275, 1080, true, kWhite);
    Picture8->setPicture(builtInPicture("RotuloInverno"));
    Picture9 = box(p4, 0, 4080, 275, 1890, true, kWhite);
    Picture9->setPicture(builtInPicture("RotuloVerao"));

    // The eleven strategy rows, top to bottom, each in its strip.
    const int strips[11] = {6, 4, 5, 14, 7, 8, 9, 10, 11, 13, 12};
    const int tops[11] = {2880, 3150, 3420, 3690, 4080, 4350, 4620, 4890, 5160, 5430, 5700};
    for (size_t i = 0; i < kStrategyRows.size(); ++i) {
        const StrategyRow& row = kStrategyRows[i];
        tk::PictureBox* strip = Picture7[strips[i]] = box(p4, 275, tops[i], 3220, 270, false, kGrey);
        Label3[row.captionCell] = cell(strip->area(), 0, 0, 2805, 270, row.caption);
        // Each row's mark cell goes into Label6 at the row's own cell index, the index that
        // Combo2_Click marks.
        Label6[row.cell] = cell(strip->area(), 2805, 0, 300, 270, "", true);
    }

    // The capitals list.
    Picture11 = box(form, kOutOfSight, 1590, 3375, 4980, true, kWhite);
    Picture11->setForeColor(Qt::black);
    Picture11->setOutOfSightFrom(kWindowWidth);

    // The save panel.
    Picture12 = box(form, kOutOfSight, 750, 5535, 4815, true, kGrey);
    Picture12->setOutOfSightFrom(kWindowWidth);
    QWidget* p12 = Picture12->area();
    Label5[1] = titleBar(p12, " Klimara 1.0" + QString(17, ' ') + "Gravar Arquivo");
    Label8[0] = new tk::Label(p12, 480, 840, 1455, 255, "Arquivo:");
    Label8[1] = new tk::Label(p12, 480, 1080, 4575, 315, "");
    Label8[1]->setBackColor(kWhite);
    Label8[1]->setBorder(true);
    Label8[1]->setFont(tk::sansSerif(9.75));
    // Lists files by the pattern zb*.txt.
    File1 = new tk::FileList(p12, "zb*.txt");
    tk::place(File1, 480, 1560, 2055, 1845);
    Dir1 = new tk::FolderList(p12);
    tk::place(Dir1, 2760, 1560, 2295, 1440);
    Drive1 = new tk::DriveList(p12);
    tk::place(Drive1, 2760, 3120, 2295, 315);
    Command2 = button(p12, 1680, 3960, 1575, 495, "OK");
    Command3 = button(p12, 3480, 3960, 1575, 495, "Cancela");

    // The About panel, in front of everything.
    Picture6 = box(form, 120, 0, 5535, 4935, true, window);
    Picture6->setOutOfSightFrom(kWindowWidth);
    QWidget* p6 = Picture6->area();
    Label5[0] = titleBar(p6, " Sobre Klimara 1.0");
    Picture5 = box(p6, 240, 660, 520, 495, false, kWhite);
    Picture5->setPicture(builtInPicture("AppIcon"));
    Label4[0] = new tk::Label(p6, 960, 810, 2175, 375, "Klimara 1.1 (2004)");
    Label4[0]->setFont(tk::sansSerif(12, true));
    Label4[0]->setForeColor(Qt::black);
    const char* about[4] = {"Classificação bioclimática das sedes dos municípios",
                            "brasileiros, conforme a ABNT NBR 15220-3.",
                            "330 cidades principais: dados climáticos medidos.",
                            "Outras 5231 cidades: clima estimado por interpolação."};
    // The About lines go into Label4 entries 1, 2, 4 and 5, leaving entry 3 null, and the jump
    // from 1680 to 2040 leaves the gap between the two pairs.
    const int index[4] = {1, 2, 4, 5};
    const int top[4] = {1440, 1680, 2040, 2280};
    for (int i = 0; i < 4; ++i) {
        tk::Label* l = Label4[index[i]] = new tk::Label(p6, 240, top[i], 5055, 255, about[i]);
        l->setFont(tk::sansSerif(9.75));
        l->setBackColor(kWhite);
    }
    Label4[0]->setBackColor(kWhite);
    Command1 = button(p6, 4200, 4200, 975, 375, "OK");

    // The handlers of the controls.
    Combo1->onChoice([this] { Combo1_Click(); });
    Combo2->onChoice([this] { Combo2_Click(); });
    Dir1->onChange([this] { Dir1_Change(); });
    Drive1->onChange([this] { Drive1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // A panel that goes out of sight with the focus hands it to the unit list.
    for (tk::PictureBox* panel : {Picture6, Picture10, Picture11, Picture12}) panel->setFocusWhenHidden(Combo1);
}

void Form1::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setFont(tk::sansSerif(8.25));
    // Sets the menu's font, adds the item, connects triggered to the handler with the window as
    // context, and returns the action for the member pointers.
    auto item = [this](QMenu* menu, const QString& caption, auto handler) {
        menu->setFont(tk::sansSerif(8.25));
        QAction* a = menu->addAction(caption);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu* MSave = bar->addMenu("Arquivo");
    SaveUF = item(MSave, "Salvar", [this] { SaveUF_Click(); });
    MSave->addSeparator();
    HelpSave = item(MSave, "Sobre os arquivos", [this] { InfoSave(); });

    QMenu* MMap = bar->addMenu("Mapa");
    const char* maps[5] = {"Contorno", "Estados", "Regiões", "Zonas Bioclimáticas", "Zonas e Estados"};
    // k is captured by value, so each item calls Mmap_Click with its own index, 0 to 4.
    for (int k = 0; k < 5; ++k) Mmap[k] = item(MMap, maps[k], [this, k] { Mmap_Click(k); });
    MMap->addSeparator();
    ShowCap = item(MMap, "Capitais", [this] { ShowCap_Click(); });
    MMap->addSeparator();
    CopMap = item(MMap, "Copiar", [this] { CopMap_Click(); });

    QMenu* MenuCB = bar->addMenu("Carta");
    ShowCB = item(MenuCB, "Carta Bioclimática", [this] { ShowCB_Click(); });
    MenuCB->addSeparator();
    CopCB = item(MenuCB, "Copiar", [this] { CopCB_Click(); });

    QMenu* MenuHelp = bar->addMenu("?");
    // This item and "Sobre os arquivos" both call InfoSave.
    MenuArq1 = item(MenuHelp, "Arquivos de dados", [this] { InfoSave(); });
    MenuClimas = item(MenuHelp, "Tipos de clima", [this] { MenuClimas_Click(); });
    MenuHelp->addSeparator();
    About = item(MenuHelp, "Sobre Klimara", [this] { About_Click(); });

    // "Sair" is an action placed straight on the bar, not a menu, so it is connected by hand
    // rather than through item.
    GoOut = bar->addAction("Sair");
    connect(GoOut, &QAction::triggered, this, [this] { GoOut_Click(); });
}
