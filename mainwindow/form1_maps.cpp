// Form1: the base maps, the chart, the clipboard copies and the capitals.
#include "mainwindow/form1.h"
#include "mainwindow/mapframe.h"
#include "mainwindow/toolkit/seams.h"

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Limpa runs before the new base map is set, so drawings and captions left by the previous view
// are cleared. Picture2[k] holds the map to show.
void Form1::Mmap_Click(int k)
{
    Limpa();
    hidePanels();
    Picture1->setPicture(Picture2[k]->picture());
}

void Form1::Limpa()
{
    Picture1->clearDrawings();
    // The shared counter s.Cont drives these loops. Label3 captions 8 to 14 plus 16, 17, 19, 20
    // and 35 are blanked, then Label6 0 to 10.
    for (s.Cont = 8; s.Cont <= 14; s.Cont.step()) Label3[s.Cont]->setCaption("");
    for (int i : {17, 16, 20, 19, 35}) Label3[i]->setCaption("");
    for (s.Cont = 0; s.Cont <= 10; s.Cont.step()) Label6[s.Cont]->setCaption("");
}

void Form1::ShowCB_Click() { Picture10->setLeft(0); }

// Moves the chart to the left edge before its image is placed on the clipboard.
void Form1::CopCB_Click()
{
    Picture10->setLeft(0);
    tk::clipboard().clear();
    tk::clipboard().setImage(Picture10->image());
}

void Form1::CopMap_Click()
{
    tk::clipboard().clear();
    tk::clipboard().setImage(Picture1->image());
}

void Form1::ShowCap_Click()
{
    // fillCapitals fills cap before the loop reads CapLat, CapLon, CapNome and CapZona. The other
    // panels move out of sight so the capitals list can show.
    fillCapitals(cap);
    Picture6->setLeft(kOutOfSight);
    Picture12->setLeft(kOutOfSight);
    Picture10->setLeft(kChartOutOfSight);
    Picture11->setHeightTwips(5970);
    Picture11->setTop(600);
    Picture11->setLeft(kCapitalsShown);
    Picture11->clearDrawings();

    const QColor black(0, 0, 0), white(255, 255, 255);
    for (s.Cont = 1; s.Cont <= kUnits; s.Cont.step()) {
        const int i = s.Cont;
        const MapPos p = PosMapa(cap.CapLat[i], cap.CapLon[i]);
        const float x = p.x, y = p.y;
        // Unit 7 gets an extra 120-twip black outline. Every unit gets a 90-twip white square and
        // a filled 60-twip black square centred on its capital.
        if (i == 7) Picture1->drawBox(x - 60, y - 60, x + 60, y + 60, black);
        Picture1->drawBox(x - 45, y - 45, x + 45, y + 45, white);
        Picture1->fillBox(x - 30, y - 30, x + 30, y + 30, black);

        // Where the abbreviation stands: left of and above the symbol but for these.
        float LY = y - 90, LX = x - 330;
        // By default the abbreviation sits 330 left of and 90 above the capital. For unit 3 it
        // ends 255 above and 225 to the left (105 + 120).
        if (i == 8) LX = x + 90;
        if (i == 17) LY = y - 30;
        if (i == 18 || i == 26) LY = y + 45, LX = x + 45;
        if (i == 10 || i == 14 || i == 19 || i == 22) LY = y + 60, LX = x - 105;
        if (i == 3 || i == 7 || i == 27) LY = y - 255, LX = x - 105;
        if (i == 3) LX = LX - 120;
        Picture1->setCurrentY(LY);
        Picture1->setCurrentX(LX);
        Picture1->print(qs(s.SiglaUF[i]));

        QString name = qs(s.NomeUF[i]);
        // These three long names are shortened to fit before the capital column at 1620 twips.
        if (name == "Mato Grosso do Sul") name = "Mato G. do Sul";
        if (name == "Rio Grande do Norte") name = "Rio G. do Norte";
        if (name == "Rio Grande do Sul") name = "Rio G. do Sul";
        // Each unit takes a 210-twip row: unit 1 is at 120 and unit 2 at 330.
        const auto r = static_cast<int16_t>((i - 1) * 210 + 120);
        Picture11->setCurrentY(r);
        Picture11->print(" " + name + " (" + qs(s.SiglaUF[i]) + ")");
        Picture11->setCurrentY(r);
        Picture11->setCurrentX(1620);
        Picture11->print(qs(cap.CapNome[i]));
        Picture11->setCurrentY(r);
        Picture11->setCurrentX(2820);
        Picture11->print(" ZB:" + QString::number(cap.CapZona[i]));
    }
}
