// The window's road: start-up, the unit and municipality choices, the map,
// the capitals, the chart, the clipboard, the messages and the end.
#include <QDir>
#include <algorithm>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <set>

#include "mainwindow/mapframe.h"
#include "tests/window/fixture.h"

namespace {
// Captions of the strategy rows marked "X".
std::set<QString> markedRows(const Form1& f)
{
    // Each strategy row's caption is added when its Label6 cell reads exactly "X".
    std::set<QString> rows;
    for (const StrategyRow& r : kStrategyRows)
        if (f.Label6[static_cast<size_t>(r.cell)]->caption() == "X") rows.insert(QString::fromUtf8(r.caption));
    return rows;
}

// The capitals list as it must read: 27 rows 210 twips apart from 120, each
// with the unit's name (three of them shortened) and abbreviation, the capital
// at 1620 and its zone at 2820, printed in the list's font.
QImage capitalsList(const Form1& f)
{
    // Each row holds the unit caption, the capital padded with blanks, and the zone digit. Some
    // unit names are shorter here than in Combo1, for example Mato Grosso do Sul.
    const char* rows[27][3] = {
        {"Acre (AC)", " Rio Branco ", "8"},          {"Alagoas (AL)", " Maceió ", "8"},
        {"Amapá (AP)", " Macapá ", "8"},             {"Amazonas (AM)", " Manaus ", "8"},
        {"Bahia (BA)", " Salvador ", "8"},           {"Ceará (CE)", " Fortaleza ", "8"},
        {"Distrito Federal (DF)", " Brasília ", "4"}, {"Espírito Santo (ES)", " Vitória ", "8"},
        {"Goiás (GO)", " Goiânia ", "6"},           {"Maranhão (MA)", " São Luís ", "8"},
        {"Mato Grosso (MT)", " Cuiabá ", "7"},       {"Mato G. do Sul (MS)", " Campo Grande ", "6"},
        {"Minas Gerais (MG)", " Belo Horizonte ", "3"}, {"Pará (PA)", " Belém ", "8"},
        {"Paraíba (PB)", " João Pessoa ", "8"},      {"Paraná (PR)", " Curitiba ", "1"},
        {"Pernambuco (PE)", " Recife ", "8"},        {"Piauí (PI)", " Teresina ", "7"},
        {"Rio de Janeiro (RJ)", " Rio de Janeiro ", "8"}, {"Rio G. do Norte (RN)", " Natal ", "8"},
        {"Rio G. do Sul (RS)", " Porto Alegre ", "3"}, {"Rondônia (RO)", " Porto Velho ", "8"},
        {"Roraima (RR)", " Boa Vista ", "8"},        {"Santa Catarina (SC)", " Florianópolis ", "3"},
        {"São Paulo (SP)", " São Paulo ", "3"},      {"Sergipe (SE)", " Aracajú ", "8"},
        {"Tocantins (TO)", " Palmas ", "7"},
    };
    // The list is drawn in a separate box of Picture11's size and font, so it can be compared
    // pixel for pixel with the window's list.
    tk::PictureBox list(nullptr, true);
    list.setBounds(0, 0, 3375, 5970);
    list.setBackColor(Qt::white);
    list.setForeColor(Qt::black);
    list.setFont(f.Picture11->font());
    for (int i = 0; i < 27; ++i) {
        // Row i is printed at 120 + 210·i twips. The last row, i = 26, is at 5580 twips, inside
        // the box's 5970.
        const auto r = static_cast<float>(i * 210 + 120);
        // The unit caption gets a leading blank and the zone gets a " ZB:" prefix. The capital is
        // printed as given.
        const std::pair<float, QString> items[3] = {{0.0f, " " + QString::fromUtf8(rows[i][0])},
                                                    {1620.0f, QString::fromUtf8(rows[i][1])},
                                                    {2820.0f, QString(" ZB:") + rows[i][2]}};
        for (const auto& [x, text] : items) {
            // Y is set again before every item, because print moves the position to the next line.
            list.setCurrentY(r);
            list.setCurrentX(x);
            list.print(text);
        }
    }
    return list.image();
}

// Brasília's marker centre in the map box's image, in pixels.
QPoint brasilia()
{
    // The latitude and longitude are Brasília's values as shown in the cells. PosMapa gives twips,
    // and tk::px turns them into the pixel that the marker test expects at (260, 203).
    const MapPos p = PosMapa(-15.77f, 47.92f);
    return {tk::px(p.x), tk::px(p.y)};
}
}  // namespace

TEST_F(WindowTest, StartsWithTheUnitListAndEveryPanelOutOfSight)
{
    // Cell 15 shows the unit caption of the thermal transmittance row.
    EXPECT_EQ(cell(15), QString::fromUtf8(" U [W/m².K]"));
    ASSERT_EQ(form->Combo1->count(), 27);
    EXPECT_EQ(form->Combo1->itemText(0), "Acre (AC)");
    EXPECT_EQ(form->Combo1->itemText(6), "Distrito Federal (DF)");
    EXPECT_EQ(form->Combo1->itemText(11), "Mato Grosso do Sul (MS)");
    EXPECT_EQ(form->Combo1->itemText(26), "Tocantins (TO)");
    // The unit list starts with empty text, and no municipality list exists yet.
    EXPECT_EQ(form->Combo1->currentText(), "");
    EXPECT_EQ(form->Combo2->count(), 0);
    EXPECT_EQ(left(), kAllHidden);
    EXPECT_TRUE(cellsEmpty());
    for (int i : {8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 35}) EXPECT_TRUE(form->Label3[i]->bold()) << i;
    for (tk::Label* l : form->Label6) EXPECT_TRUE(l->bold());
    // At start the map box shows Picture2[3]'s picture with nothing drawn on it.
    EXPECT_EQ(form->Picture1->image(), alone(*form, form->Picture2[3]->picture()));

    // 9720 by 7380 twips outside, title bar and borders included, fixed,
    // centred: by the frame the platform reports once shown, and before that
    // by the classic 4-pixel borders and 19-pixel caption.
    const QRect screen = form->screen()->geometry();
    // 9720 by 7380 twips at 15 per pixel is 648 by 492 pixels, centred on the screen.
    const QRect outer((screen.width() - 648) / 2, (screen.height() - 492) / 2, 648, 492);
    ASSERT_NE(form->frameGeometry(), form->geometry()) << "the offscreen platform reports a frame";
    EXPECT_EQ(form->frameGeometry(), outer);
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    // In the classic frame the map area fills the inside under the menu bar
    // to within a few pixels, as the client area of 6690 twips holds it.
    Form1 classic;
    // A Form1 that was never shown uses the assumed frame: 4 pixels on the sides and the bottom,
    // and 4 + 19 = 23 pixels at the top.
    EXPECT_EQ(classic.geometry(), outer.marginsRemoved(QMargins(4, 23, 4, 4)));
    classic.layout()->activate();
    // The gap is the central widget's height minus Picture3's last pixel row, so it counts the
    // pixels left empty under the panels.
    const int under = classic.centralWidget()->height() - (classic.Picture3->geometry().bottom() + 1);
    EXPECT_GE(under, 0);
    EXPECT_LE(under, 4) << "no empty strip under the panels";

    // The save folder: the current folder with a separator at its end.
    EXPECT_EQ(form->Dir1->path(), QDir::currentPath());
    // Pasta is the current folder with a "/" added at its end.
    EXPECT_EQ(form->Pasta, QDir::currentPath() + "/");
    EXPECT_EQ(form->s.UF, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, FederalDistrictThenBrasiliaShowsItsValuesAndZone)
{
    const QImage start = form->Picture1->image();
    chooseText(form->Combo1, "Distrito Federal (DF)");
    // The Federal District has one municipality, and its name shows in the field.
    ASSERT_EQ(form->Combo2->count(), 1);
    EXPECT_EQ(form->Combo2->itemText(0), QString::fromUtf8("Brasília"));
    EXPECT_EQ(form->Combo2->currentText(), QString::fromUtf8("Brasília"));
    // Showing the name does not fill the cells or draw on the map.
    EXPECT_TRUE(cellsEmpty()) << "the first name is shown, not chosen";
    EXPECT_EQ(form->Picture1->image(), start);

    chooseText(form->Combo2, QString::fromUtf8("Brasília"));
    // Each pair is a Label3 index and its text. Numbers use a comma, the altitude ends in " m",
    // and the limits carry "<" or ">".
    const std::vector<std::pair<int, const char*>> expected = {
        {9, "-15,77"}, {11, "47,92"}, {10, "1171 m"}, {13, "BCDFI"}, {12, "4"},     {14, "< 2,2"}, {8, "< 2,0"},
        {17, "> 6,5"}, {16, "< 3,3"}, {20, "< 3,5"},  {19, "< 6,5"}, {35, "15 a 25"},
    };
    for (const auto& [i, text] : expected) EXPECT_EQ(cell(i), QString::fromUtf8(text)) << "Label3 " << i;
    const std::set<QString> rows = {
        QString::fromUtf8(" Aquecimento solar da edificação"), QString::fromUtf8(" Paredes internas pesadas"),
        QString::fromUtf8(" Refrigeração evaporativa"), QString::fromUtf8(" Inércia térmica para resfriamento"),
        QString::fromUtf8(" Ventilação seletriva (alguns horários)"),
        QString::fromUtf8(" Sombrear aberturas (proteção solar)")};
    EXPECT_EQ(markedRows(*form), rows);
    // Cid is 1 after the first and only municipality of the list.
    EXPECT_EQ(form->s.Cid, 1);
    EXPECT_NE(form->Picture1->image(), start);
}

TEST_F(WindowTest, MunicipalitiesShowTheirValuesInThePicture0000)
{
    struct Case {
        const char *unit, *name, *lat, *lon, *alt, *zone;
        bool onMap;
    };
    // The lat and lon strings use the two-digit picture form shown in the NumberText test, so
    // -0.04 reads "-00,04".
    const Case cases[] = {
        {"Amapá (AP)", "Macapá", "-00,04", "51,06", "16 m", "8", true},
        {"Amapá (AP)", "Cutias", "00,99", "50,80", "0 m", "8", true},
        {"Acre (AC)", "Rio Branco", "-09,97", "67,81", "153 m", "8", true},
        // East of the map frame: values as for any other, no part of the marker visible.
        {"Pernambuco (PE)", "Fernando de Noronha", "-03,84", "32,41", "38 m", "8", false},
    };
    const QImage start = form->Picture1->image();
    for (const Case& c : cases) {
        chooseMunicipality(QString::fromUtf8(c.unit), QString::fromUtf8(c.name));
        EXPECT_EQ(cell(9), c.lat) << c.name;
        EXPECT_EQ(cell(11), c.lon) << c.name;
        EXPECT_EQ(cell(10), c.alt) << c.name;
        EXPECT_EQ(cell(12), c.zone) << c.name;
        // Each case is compared with the starting image, so the previous municipality's marker
        // must be gone. For Fernando de Noronha, outside the map frame, the image returns exactly
        // to the start.
        EXPECT_EQ(form->Picture1->image() != start, c.onMap) << c.name;
    }
    chooseMunicipality(QString::fromUtf8("Amapá (AP)"), QString::fromUtf8("Macapá"));
    // Choosing Macapá again gives this Cid, and its climate cell shows "FJK".
    EXPECT_EQ(form->s.Cid, 7);
    EXPECT_EQ(cell(13), "FJK");
}

TEST_F(WindowTest, EachUnitListsExactlyItsOwnMunicipalitiesInTableOrder)
{
    struct Case {
        const char *unit, *first, *last;
        int count;
    };
    const Case cases[] = {
        {"Pará (PA)", "Abaetetuba", "Xinguara", 143},
        {"Minas Gerais (MG)", "Abadia dos Dourados", "Wenceslau Braz", 853},
        {"Acre (AC)", "Acrelândia", "Xapuri", 22},
        {"Acre (AC)", "Acrelândia", "Xapuri", 22},
        {"Distrito Federal (DF)", "Brasília", "Brasília", 1},
    };
    for (const Case& c : cases) {
        chooseText(form->Combo1, QString::fromUtf8(c.unit));
        ASSERT_EQ(form->Combo2->count(), c.count) << c.unit;
        EXPECT_EQ(form->Combo2->itemText(0), QString::fromUtf8(c.first)) << c.unit;
        EXPECT_EQ(form->Combo2->itemText(c.count - 1), QString::fromUtf8(c.last)) << c.unit;
        EXPECT_EQ(form->Combo2->currentText(), QString::fromUtf8(c.first)) << c.unit;
        EXPECT_EQ(form->Combo2->listIndex(), -1) << "shown, not chosen";
        // Combo2 row i must equal s.Munic[i + 1], so Munic starts at index 1 and keeps the list's
        // order.
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(form->Combo2->itemText(i), QString::fromStdString(form->s.Munic[i + 1])) << c.unit << ' ' << i;
    }
}

TEST_F(WindowTest, RoraimaHasOnlyEstimatedClimates)
{
    chooseText(form->Combo1, "Roraima (RR)");
    for (int row = 0; row < form->Combo2->count(); ++row) {
        // Every row of Roraima is chosen, and each must show "estimado" in the climate cell.
        chooseRow(form->Combo2, row);
        EXPECT_EQ(cell(13), "estimado") << form->Combo2->itemText(row).toStdString();
    }
}

TEST_F(WindowTest, TypedTextChoosesNothing)
{
    QLineEdit* field = form->Combo1->lineEdit();
    field->setFocus();
    type(field, "Distrito Federal (DF)");
    // Typing a unit's exact name, pressing Return and then leaving the field still chooses no
    // unit.
    QTest::keyClick(field, Qt::Key_Return);
    form->Combo2->setFocus();  // leaving the field neither
    EXPECT_EQ(form->s.UF, 0);
    EXPECT_EQ(form->Combo2->count(), 0);

    // The test then chooses a unit, so Combo2 has items, and types the only municipality's name to
    // show that typing chooses nothing there either.
    chooseText(form->Combo1, "Distrito Federal (DF)");
    field = form->Combo2->lineEdit();
    field->setFocus();
    field->clear();
    type(field, QString::fromUtf8("Brasília"));
    QTest::keyClick(field, Qt::Key_Return);
    form->Combo1->setFocus();
    EXPECT_TRUE(cellsEmpty());
    EXPECT_EQ(form->s.Cid, 0);

    // After typing, a real choice from the list still fills the cells.
    chooseRow(form->Combo2, 0);  // a choice from the list after typing counts
    EXPECT_EQ(cell(12), "4");
}

TEST_F(WindowTest, TheShownNameIsNotAChoice)
{
    activate(form.get());
    chooseText(form->Combo1, "Acre (AC)");
    // The capitals panel is shown first, so each case can check that the map and the panel
    // positions stay unchanged.
    form->ShowCap->trigger();
    const QImage map = form->Picture1->image();
    const std::vector<int> panels = left();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    tk::DropDown* const cidade = form->Combo2;
    QWidget* const unidade = form->Combo1->lineEdit();
    // Each case interacts with Cidade without picking from its list, and afterwards Cid, the
    // cells, the map, the panels and the shown first name must all be as before.
    const Case cases[] = {
        {"Tab into Cidade and out", [] { press(Qt::Key_Tab), press(Qt::Key_Tab); }},
        {"a click into Cidade, then elsewhere",
         [&] { QTest::mouseClick(cidade->lineEdit(), Qt::LeftButton), QTest::mouseClick(unidade, Qt::LeftButton); }},
        {"Return in Cidade", [] { press(Qt::Key_Tab), press(Qt::Key_Return), press(Qt::Key_Tab); }},
        {"Cidade's list opened by its arrow, closed by Escape",
         [&] { clickArrow(cidade), press(Qt::Key_Escape), QTest::mouseClick(unidade, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        // Focus goes back to the unit list before each case, so the first Tab lands in Cidade.
        form->Combo1->setFocus(Qt::MouseFocusReason);
        c.act();
        EXPECT_EQ(form->s.Cid, 0) << c.what;
        EXPECT_TRUE(cellsEmpty()) << c.what;
        EXPECT_EQ(form->Picture1->image(), map) << c.what;
        EXPECT_EQ(left(), panels) << c.what;
        EXPECT_EQ(cidade->currentText(), QString::fromUtf8("Acrelândia")) << c.what;
        EXPECT_EQ(cidade->listIndex(), -1) << c.what;
    }

    // A unit typed in and the list opened and closed: no unit is chosen either.
    form->Combo1->setFocus(Qt::MouseFocusReason);
    form->Combo1->lineEdit()->selectAll();
    type(form->Combo1->lineEdit(), "Distrito Federal (DF)");
    // The typed name is not taken: UF stays 1, the unit chosen earlier (Acre), and Cidade keeps
    // Acre's 22 names.
    clickArrow(form->Combo1), press(Qt::Key_Escape), press(Qt::Key_Tab);
    EXPECT_EQ(form->s.UF, 1);
    EXPECT_EQ(cidade->count(), 22);

    // A pick in Cidade's open list by the keyboard is a choice.
    form->Combo1->setFocus(Qt::MouseFocusReason);
    // Alt+Down opens Cidade's list and Return picks its highlighted first item. That choice fills
    // the zone cell and hides all the panels.
    press(Qt::Key_Tab), press(Qt::Key_Down, Qt::AltModifier), press(Qt::Key_Return);
    EXPECT_EQ(form->s.Cid, 1);
    EXPECT_EQ(cell(12), "8");
    EXPECT_EQ(left(), kAllHidden);
}

TEST_F(WindowTest, UnitChoiceClearsMarkerCapitalsChartAndCells)
{
    const QImage start = form->Picture1->image();
    chooseMunicipality("Distrito Federal (DF)", QString::fromUtf8("Brasília"));
    form->ShowCap->trigger();
    form->ShowCB->trigger();
    form->About->trigger();
    // With the capitals, the chart and the about panel shown, left() reports the four panel
    // positions. The value 10000 is the position the capitals list takes when removed (see the
    // capitals test).
    EXPECT_EQ(left(), (std::vector<int>{2250, 0, 6120, 10000}));

    // Choosing another unit clears everything the municipality choice produced, and shows the new
    // unit's first name without choosing it.
    chooseText(form->Combo1, "Acre (AC)");
    EXPECT_EQ(left(), kAllHidden);
    EXPECT_EQ(form->Picture1->image(), start);
    EXPECT_TRUE(cellsEmpty());
    EXPECT_EQ(form->Combo2->count(), 22);
    EXPECT_EQ(form->Combo2->currentText(), QString::fromUtf8("Acrelândia"));
    EXPECT_EQ(form->s.UF, 1);
    // UFGrava follows the newly chosen unit.
    EXPECT_EQ(form->s.UFGrava, 1);
}

TEST_F(WindowTest, MarkerIsFourSquaresAroundBrasilia)
{
    const QImage start = form->Picture1->image();
    chooseMunicipality("Distrito Federal (DF)", QString::fromUtf8("Brasília"));
    // Copying the map clears the clipboard once and then puts the map image on it.
    form->CopMap->trigger();
    EXPECT_EQ(clip.clears, 1);
    const QImage& img = clip.image;
    ASSERT_EQ(img, form->Picture1->image());
    const QPoint c = brasilia();
    // This pins the pixel position given by PosMapa and tk::px for Brasília.
    EXPECT_EQ(c, QPoint(260, 203));
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // From the outside in, on all four sides: black, white, white, black.
    const QRgb ring[4] = {black, white, white, black};
    for (int k = 0; k < 4; ++k) {
        const int d = 6 - k;
        for (int t = -d; t <= d; ++t) {
            EXPECT_EQ(img.pixel(c.x() + t, c.y() - d), ring[k]) << "top " << d << ' ' << t;
            EXPECT_EQ(img.pixel(c.x() + t, c.y() + d), ring[k]) << "bottom " << d << ' ' << t;
            EXPECT_EQ(img.pixel(c.x() - d, c.y() + t), ring[k]) << "left " << d << ' ' << t;
            EXPECT_EQ(img.pixel(c.x() + d, c.y() + t), ring[k]) << "right " << d << ' ' << t;
        }
    }
    // The base map shows in the 5 by 5 centre and outside the 13 by 13 square.
    for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx)
            if (const int ring = std::max(std::abs(dx), std::abs(dy)); ring <= 2 || ring == 7) {
                EXPECT_EQ(img.pixel(c.x() + dx, c.y() + dy), start.pixel(c.x() + dx, c.y() + dy)) << dx << ',' << dy;
            }
}

TEST_F(WindowTest, CopyingTheMapWhileTheChartIsShownCopiesTheMap)
{
    chooseMunicipality("Distrito Federal (DF)", QString::fromUtf8("Brasília"));
    const QImage map = form->Picture1->image();
    // The chart is shown at x 0, over the map area, and copying the map must still give the map
    // image with its marker.
    form->ShowCB->trigger();
    EXPECT_EQ(form->Picture10->bounds().x(), 0);
    form->CopMap->trigger();
    EXPECT_EQ(clip.image, map);
    EXPECT_EQ(clip.image.pixel(brasilia() - QPoint(6, 0)), qRgb(0, 0, 0));

    form->CopCB->trigger();
    const QImage chart = clip.image;
    EXPECT_EQ(chart.size(), QSize(390, 390));
    EXPECT_NE(chart, map);
    // Copying the chart twice gives the same image. The clipboard has then been cleared three
    // times, once per copy, and the chart has stayed in place.
    form->CopCB->trigger();
    EXPECT_EQ(clip.image, chart);
    EXPECT_EQ(clip.clears, 3);
    EXPECT_EQ(form->Picture10->bounds().x(), 0);
}

TEST_F(WindowTest, BaseMapAfterAMunicipalityClearsMarkerAndCells)
{
    chooseMunicipality("Distrito Federal (DF)", QString::fromUtf8("Brasília"));
    form->ShowCB->trigger();
    // Each base map replaces Picture1's picture with Picture2[k]'s and removes the marker, the
    // cells and the panels. Combo2 keeps showing Brasília, and UFGrava stays at the Federal
    // District's value, 7.
    for (int k : {0, 4, 2}) {
        form->Mmap[k]->trigger();
        EXPECT_EQ(form->Picture1->picture(), form->Picture2[k]->picture()) << k;
        EXPECT_EQ(form->Picture1->image(), alone(*form, form->Picture2[k]->picture()));
        EXPECT_TRUE(cellsEmpty());
        EXPECT_EQ(left(), kAllHidden);
        EXPECT_EQ(form->Combo2->currentText(), QString::fromUtf8("Brasília"));
        EXPECT_EQ(form->s.UFGrava, 7);
    }
    // Choosing the municipality again after a base-map change brings the values and the marker
    // back.
    chooseRow(form->Combo2, 0);
    EXPECT_EQ(cell(9), "-15,77");
    EXPECT_EQ(form->Picture1->image().pixel(brasilia() - QPoint(6, 0)), qRgb(0, 0, 0));
}

TEST_F(WindowTest, CapitalsTwiceDrawTheSameOverTheMarker)
{
    const QImage start = form->Picture1->image();
    chooseMunicipality("Distrito Federal (DF)", QString::fromUtf8("Brasília"));
    form->ShowCB->trigger();
    form->ShowCap->trigger();
    // The capitals list is placed at 6120 twips, with the size used in capitalsList.
    EXPECT_EQ(form->Picture11->bounds(), QRect(6120, 600, 3375, 5970));
    EXPECT_EQ(left(), (std::vector<int>{10000, 6000, 6120, 10000}));

    const QImage map = form->Picture1->image();
    const QImage list = form->Picture11->image();
    const QPoint c = brasilia();
    // The marker's outer squares, then Brasília's symbol: black frame, white frame, black square.
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    // Across the centre row the marker's outer squares come first, then the capital's symbol: at
    // offsets 4 to 6 from the left edge it is solid black, where the plain marker shows the base
    // map.
    const QRgb across[7] = {black, white, black, white, black, black, black};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(map.pixel(c.x() - 6 + k, c.y()), across[k]) << k;
    const QImage expected = capitalsList(*form);
    QImage blank(expected.size(), expected.format());
    blank.fill(Qt::white);
    // This guard makes the comparison below fail if the reference list printed nothing.
    ASSERT_NE(expected, blank);
    EXPECT_EQ(list, expected) << "names, abbreviations, capitals, zones and rows";

    // Showing the capitals a second time redraws exactly the same map and list.
    form->ShowCap->trigger();
    EXPECT_EQ(form->Picture1->image(), map);
    EXPECT_EQ(form->Picture11->image(), list);

    // A municipality choice removes the overlay and the list.
    chooseRow(form->Combo2, 0);
    // A municipality choice moves the list to 10000 and restores the centre pixel of the unmarked
    // map.
    EXPECT_EQ(form->Picture11->bounds().x(), 10000);
    EXPECT_EQ(form->Picture1->image().pixel(c), start.pixel(c));
    EXPECT_EQ(cell(12), "4");
}

TEST_F(WindowTest, SavingWithoutAUnitShowsTheMessage)
{
    // Saving with no unit chosen shows this information message and moves no panel.
    form->SaveUF->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QString::fromUtf8(" Indique qual Unidade da Federação quer gravar."));
    EXPECT_EQ(messages[0].title, " Klimara 1.0");
    EXPECT_EQ(messages[0].icon, QMessageBox::Information);
    EXPECT_EQ(messages[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(left(), kAllHidden);
}

TEST_F(WindowTest, MessagesJoinTheirLinesWithCarriageReturns)
{
    form->HelpSave->trigger();
    form->MenuClimas->trigger();
    form->MenuArq1->trigger();
    ASSERT_EQ(messages.size(), 3u);
    // HelpSave's text has nine lines separated by carriage returns, and MenuArq1 shows the very
    // same text.
    EXPECT_EQ(messages[0].text.split('\r').size(), 9);
    EXPECT_EQ(messages[2].text, messages[0].text);
    const QStringList climas = messages[1].text.split('\r');
    // The climates message must have only its own five lines, with the fourth line a single blank
    // and no line feeds anywhere.
    ASSERT_EQ(climas.size(), 5) << "lines of the longer message before it stay unshown";
    EXPECT_EQ(climas[0], " O tipo climático de cada uma das 330 cidades principais");
    EXPECT_EQ(climas[3], " ");
    EXPECT_EQ(climas[4], " Clique em 'Carta' para ver o significado de cada letra.");
    EXPECT_FALSE(messages[1].text.contains('\n'));
    for (const tk::Message& m : messages) {
        EXPECT_EQ(m.title, " Klimara 1.0");
        EXPECT_EQ(m.icon, QMessageBox::Information);
        EXPECT_EQ(m.buttons, QMessageBox::Ok);
    }
}

TEST_F(WindowTest, PanelsOutOfSightTakeNoFocusNorInput)
{
    activate(form.get());
    const std::vector<tk::PictureBox*> panels = {form->Picture6, form->Picture10, form->Picture11, form->Picture12};
    // The widgets that Tab reaches, once round from the unit list.
    auto tabChain = [] {
        std::vector<QWidget*> chain;
        // Forty Tab presses are taken as enough to go once round the tab order. Each press records
        // the widget that has focus after it.
        for (int i = 0; i < 40; ++i) {
            press(Qt::Key_Tab);
            chain.push_back(QApplication::focusWidget());
        }
        return chain;
    };
    auto inside = [](const std::vector<QWidget*>& chain, QWidget* panel) {
        // Null focus entries are skipped. A panel counts as reached when any recorded widget lies
        // inside it.
        return std::any_of(chain.begin(), chain.end(), [panel](QWidget* w) { return w && panel->isAncestorOf(w); });
    };
    form->Combo1->setFocus(Qt::MouseFocusReason);
    std::vector<QWidget*> chain = tabChain();
    for (tk::PictureBox* p : panels) {
        // Hidden panels are also disabled, which keeps mouse input out of them.
        EXPECT_FALSE(p->isEnabled()) << "no mouse input either";
        EXPECT_FALSE(inside(chain, p));
    }
    EXPECT_TRUE(inside(chain, form->Combo2));

    chooseText(form->Combo1, "Acre (AC)");
    // SaveUF and About bring two panels into sight, and both must then be reachable by Tab.
    form->SaveUF->trigger();
    form->About->trigger();
    form->Combo1->setFocus(Qt::MouseFocusReason);
    chain = tabChain();
    EXPECT_TRUE(inside(chain, form->Picture12)) << "a panel in sight takes the keyboard again";
    EXPECT_TRUE(inside(chain, form->Picture6));
    EXPECT_TRUE(form->Command2->isEnabled() && form->Command1->isEnabled());
    EXPECT_FALSE(inside(chain, form->Picture11));

    // Closing both panels with their buttons must disable them again and take them out of the tab
    // order.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    EXPECT_EQ(left(), kAllHidden);
    for (tk::PictureBox* p : panels) EXPECT_FALSE(p->isEnabled());
    chain = tabChain();
    for (tk::PictureBox* p : panels) EXPECT_FALSE(inside(chain, p));
}

TEST_F(WindowTest, AboutPanelComesInFrontAndGoesAlone)
{
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->SaveUF->trigger();
    form->About->trigger();
    // With the save and about panels shown, left() lists the four panel positions. Command1 moves
    // the first one to 10000 and leaves the others in place.
    EXPECT_EQ(left(), (std::vector<int>{2250, 6000, 10000, 2250}));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(left(), (std::vector<int>{10000, 6000, 10000, 2250}));
    form->About->trigger();
    // A municipality choice hides every panel, including the about panel shown just before.
    chooseRow(form->Combo2, 0);
    EXPECT_EQ(left(), kAllHidden);
}

TEST_F(WindowTest, QtsOwnButtonsSpeakPortuguese)
{
    // Loading the Qt translation must succeed, after which Qt's own message-box buttons read in
    // Portuguese with their & accelerators removed.
    ASSERT_TRUE(tk::loadQtPortuguese()) << "qtbase_pt_BR.qm is missing";
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Sim");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString::fromUtf8("Não"));
}

TEST_F(WindowTest, SairEndsTheProgram)
{
    form->SaveUF->trigger();
    // The trigger is queued so that it runs inside the event loop started below.
    QTimer::singleShot(0, form->GoOut, &QAction::trigger);
    bool stuck = false;
    QTimer::singleShot(5000, qApp, [&] { stuck = true, qApp->exit(1); });  // a safety net only
    // The loop must end with code 0, from Sair, and not with 1 from the five-second timer.
    EXPECT_EQ(qApp->exec(), 0);
    EXPECT_FALSE(stuck);
    EXPECT_FALSE(form->isVisible());
    // The single message is the one SaveUF produced, so quitting asks nothing.
    EXPECT_EQ(messages.size(), 1u) << "nothing is asked at the end";
}

TEST_F(WindowTest, ABorderIsOneLineOnTheLabelsOuterPixelsAndTheCaptionStaysPut)
{
    chooseMunicipality("Distrito Federal (DF)", QString::fromUtf8("Brasília"));
    // The path label gets a caption of its own, which is checked against the other cell types.
    form->Label8[1]->setCaption(" /tmp/ZB-DF.TXT");
    struct Case {
        const char* what;
        tk::Label* label;
        // The path label's ink starts one row lower than the other labels' ink.
        int inkRow;  // the caption's first row of ink, as before the border moved
    };
    const Case cases[] = {
        {"caption cell", form->Label3[2], 4},
        {"value cell", form->Label3[9], 4},
        {"strategy cell", form->Label6[static_cast<size_t>(kStrategyRows[0].cell)], 4},
        {"title bar", form->Label5[0], 4},
        {"path", form->Label8[1], 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The label is grabbed as rendered and converted to RGB32, so pixels compare as plain RGB
        // values.
        const QImage img = c.label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb line = c.label->palette().color(c.label->foregroundRole()).rgb();
        const QRgb back = c.label->palette().color(QPalette::Window).rgb();
        const int w = img.width(), h = img.height();
        ASSERT_EQ(img.size(), c.label->size());
        // Rows and columns of one colour: the four lines, and the background
        // just inside them.
        auto row = [&](int y, int from, int to, QRgb colour) {
            for (int x = from; x <= to; ++x)
                if (img.pixel(x, y) != colour) return false;
            return true;
        };
        auto column = [&](int x, int from, int to, QRgb colour) {
            for (int y = from; y <= to; ++y)
                if (img.pixel(x, y) != colour) return false;
            return true;
        };
        // The four outer pixel lines must be solid in the label's text colour, with the window
        // colour just inside the top line.
        EXPECT_TRUE(row(0, 0, w - 1, line)) << "the top line";
        EXPECT_TRUE(row(h - 1, 0, w - 1, line)) << "the bottom line";
        EXPECT_TRUE(column(0, 0, h - 1, line)) << "the left line";
        EXPECT_TRUE(column(w - 1, 0, h - 1, line)) << "the right line";
        EXPECT_TRUE(row(1, 1, w - 2, back)) << "the background under the top line";
        int ink = -1;
        // Scanning starts at row 2 and ignores the two outer columns on each side. The first row
        // that is not all background is the caption's first row of ink.
        for (int y = 2; y < h - 1 && ink < 0; ++y)
            if (!row(y, 2, w - 3, back)) ink = y;
        EXPECT_EQ(ink, c.inkRow);
    }
}
