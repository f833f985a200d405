// Form1: the unit choice, the municipality choice and the location marker.
#include <QColor>
#include <cmath>

#include "mainwindow/form1.h"
#include "mainwindow/mapframe.h"
#include "mainwindow/toolkit/numbertext.h"
#include "municipal_data/loaders.h"

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// Runs on a choice in the unit list: it hides the panels, clears the map marks and the value
// cells, loads the chosen unit into s and refills the municipality list.
void Form1::Combo1_Click()
{
    if (Combo1->listIndex() < 0) return;
    hidePanels();
    Picture1->clearDrawings();
    Combo2->clear();
    // List positions start at 0 and unit indexes at 1, so position 12 is unit 13; UFGrava takes
    // the same unit.
    s.UF = static_cast<int16_t>(Combo1->listIndex() + 1);
    s.UFGrava = s.UF;
    for (s.Cont = 8; s.Cont <= 14; s.Cont.step()) Label3[s.Cont]->setCaption("");
    for (int i : {16, 17, 19, 20, 35}) Label3[i]->setCaption("");
    for (s.Cont = 0; s.Cont <= 10; s.Cont.step()) Label6[s.Cont]->setCaption("");

    try {
        // loaderFor may give an empty loader, and then nothing is loaded.
        if (Loader load = loaderFor(s.UF)) load(s);
    } catch (const std::exception& e) {  // a range or overflow error of a loader: a fault of the program
        Msg[1] = " Os municípios de " + qs(s.NomeUF[s.UF]) + " não puderam ser carregados.";
        Msg[2] = " " + QString::fromUtf8(e.what());
        NMsg = 2;
        Ajuda();
        return;
    }

    const int16_t n = s.NCid;
    for (int i = 1; i <= n; ++i) Combo2->add(qs(s.Munic[i]));
    // Puts the first municipality's name into the list's text.
    Combo2->setText(qs(s.Munic[1]));
}

void Form1::Combo2_Click()
{
    if (Combo2->listIndex() < 0) return;
    Picture11->setLeft(kOutOfSight);
    // Position 0 of the list is entry 1 of the tables.
    s.Cid = static_cast<int16_t>(Combo2->listIndex() + 1);
    Label3[9]->setCaption(tk::pictureText(s.CidLat[s.Cid]));
    Label3[11]->setCaption(tk::pictureText(s.CidLon[s.Cid]));
    Label3[10]->setCaption(tk::plainText(s.CidAlt[s.Cid]) + " m");
    Label3[13]->setCaption(s.Clima[s.Cid].empty() ? "estimado" : qs(s.Clima[s.Cid]));
    Label3[12]->setCaption(tk::plainText(s.Zona[s.Cid]));

    const int z = static_cast<int>(std::nearbyint(s.Zona[s.Cid]));  // halfway goes to the even neighbour
    const Advice advice = lookup(rec, z);
    for (size_t k = 0; k < kAdviceCells.size(); ++k) Label3[kAdviceCells[k]]->setCaption(qs(advice.texts[k]));
    for (s.Cont = 0; s.Cont <= 10; s.Cont.step()) Label6[s.Cont]->setCaption("");
    // Each letter of the zone's strategy string puts an X in the cell of every strategy row that
    // has that letter; a letter that no row has marks nothing.
    const std::string& letters = rec.Estrat[z];
    for (s.Cont = 1; s.Cont <= static_cast<int>(letters.size()); s.Cont.step())
        for (const StrategyRow& row : kStrategyRows)
            if (letters[static_cast<size_t>(s.Cont - 1)] == row.letter) Label6[row.cell]->setCaption("X");

    Plota();
}

void Form1::Plota()
{
    // The panels go out of sight and earlier marks are cleared before the new marker is drawn.
    hidePanels();
    Picture1->clearDrawings();
    const MapPos p = PosMapa(s.CidLat[s.Cid], s.CidLon[s.Cid]);
    // Four squares centred on the map position, with half-sides of 90, 75, 60 and 45: black,
    // white, white and black, drawn from the largest inward.
    const std::pair<float, QColor> squares[4] = {
        {90.0f, QColor(0, 0, 0)}, {75.0f, QColor(255, 255, 255)}, {60.0f, QColor(255, 255, 255)}, {45.0f, QColor(0, 0, 0)}};
    for (const auto& [d, colour] : squares) Picture1->drawBox(p.x - d, p.y - d, p.x + d, p.y + d, colour);
}
