// Form1: start-up, the message routine, the About panel and the end.
#include "mainwindow/form1.h"

#include <QDir>
#include <QScreen>
#include <QWindow>

#include "mainwindow/pictures/pictures.h"
#include "mainwindow/toolkit/folders.h"
#include "mainwindow/toolkit/seams.h"
#include "mainwindow/toolkit/twips.h"

Form1::Form1()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(" Klimara - Classificação Bioclimática dos Municípios Brasileiros" + QString(22, ' ') +
                   "Versão 1.1 (2004)");
    setWindowIcon(QPixmap::fromImage(builtInPicture("AppIcon")));
    setFont(tk::sansSerif(8.25));
    buildLayout();
    buildMenus();
    Form_Load();
}

void Form1::Form_Load()
{
    // Bold value cells and strategy cells.
    for (s.Cont = 8; s.Cont <= 14; s.Cont.step()) Label3[s.Cont]->setBold(true);
    for (int i : {16, 17, 19, 20, 35}) Label3[i]->setBold(true);
    for (s.Cont = 0; s.Cont <= 10; s.Cont.step()) Label6[s.Cont]->setBold(true);

    // The save folder: the current folder of the current drive; where that is
    // gone, cannot be opened or is a root, the user's home folder, and failing
    // that the program's own folder. Names are kept as the system gives them.
    const QString current = Drive1->folderOn(Drive1->drive());
    bool opened = false;
    for (const QString& f : {current, tk::fs::homeFolder(), tk::fs::programFolder()})
        if (!opened && !QDir(f).isRoot()) opened = Dir1->setPath(f);
    if (!opened) Dir1->setPath(current);
    Drive1->setDriveOf(Dir1->path());
    Pasta = QDir::toNativeSeparators(Dir1->path()) + QDir::separator();
    File1->setPath(Dir1->path());

    fitOuterFrame(kClassicFrame);

    Picture6->setLeft(kOutOfSight);
    Picture10->setLeft(kChartOutOfSight);
    Picture11->setLeft(kOutOfSight);
    Picture12->setLeft(kOutOfSight);

    Label3[15]->setCaption(" U [W/m" + QString(QChar(0xB2)) + ".K]");
    fillUnitTables(s);
    Combo1->clear();
    for (s.Cont = 1; s.Cont <= kUnits; s.Cont.step()) Combo1->add(QString::fromStdString(unitItem(s, s.Cont)));
    fillRecommendations(rec);
}

void Form1::fitOuterFrame(const QMargins& frame)
{
    // Outer size 9720 by 7380 twips, title bar and borders included, fixed,
    // centred on the screen.
    frame_ = frame;
    const QSize outer(tk::px(kWindowWidth), tk::px(kWindowHeight));
    const QRect screen = this->screen()->geometry();
    const QPoint corner(screen.x() + (screen.width() - outer.width()) / 2,
                        screen.y() + (screen.height() - outer.height()) / 2);
    const QRect inside = QRect(corner, outer).marginsRemoved(frame);
    setFixedSize(inside.size());
    setGeometry(inside);
}

bool Form1::event(QEvent* e)
{
    // Once shown, the frame as the platform reports it (known at the latest
    // when the window is first painted) sizes the window again.
    const QEvent::Type t = e->type();
    if (!framed_ && (t == QEvent::Show || t == QEvent::Move || t == QEvent::Paint) && windowHandle()) {
        const QMargins m = windowHandle()->frameMargins();
        if (!m.isNull()) {
            framed_ = true;
            if (m != frame_) fitOuterFrame(m);
        }
    }
    return QMainWindow::event(e);
}

void Form1::hidePanels()
{
    Picture6->setLeft(kOutOfSight);
    Picture10->setLeft(kChartOutOfSight);
    Picture11->setLeft(kOutOfSight);
    Picture12->setLeft(kOutOfSight);
}

void Form1::Ajuda()
{
    QString text = Msg[1];
    const int16_t n = NMsg;
    for (s.Cont = 2; s.Cont <= n; s.Cont.step()) text += '\r' + Msg[s.Cont];
    tk::inform(this, text, " Klimara 1.0");
}

void Form1::MenuClimas_Click()
{
    Msg[1] = " O tipo climático de cada uma das 330 cidades principais";
    Msg[2] = " é indicado por um conjunto de letras, que correspondem";
    Msg[3] = " às estratégias identificadas na Carta Bioclimática.";
    Msg[4] = " ";
    Msg[5] = " Clique em 'Carta' para ver o significado de cada letra.";
    NMsg = 5;
    Ajuda();
}

void Form1::About_Click() { Picture6->setLeft(kPanelShown); }

void Form1::Command1_Click() { Picture6->setLeft(kOutOfSight); }

void Form1::GoOut_Click() { close(); }
