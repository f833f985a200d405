// Pixel checks of the five base maps as the program carries them.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "mainwindow/pictures/draw.h"
#include "mainwindow/pictures/map_geometry.h"
#include "mainwindow/pictures/pictures.h"
#include "mainwindow/pictures/zones.h"
#include "tests/pictures/pixels.h"

namespace {

const char* const kMaps[] = {"MapContorno", "MapEstados", "MapRegioes", "MapZonas", "MapZonasEstados"};
const QRgb kBlack = rgb(0, 0, 0), kWhite = rgb(255, 255, 255);
const QRgb kZoneColour[9] = {0,
                             rgb(255, 255, 255), rgb(0, 255, 255), rgb(145, 0, 0), rgb(0, 255, 0),
                             rgb(145, 145, 145), rgb(218, 218, 218), rgb(0, 0, 145), rgb(255, 255, 145)};
const QRgb kPurple = rgb(176, 104, 175);
const QRgb kPlainLand = rgb(224, 232, 239), kStatesLand = rgb(255, 255, 191);
const QRgb kRegionColour[] = {kStatesLand, rgb(223, 231, 239), rgb(192, 192, 96), rgb(128, 255, 128),
                              rgb(125, 255, 199)};

// Grid rows and columns of the map frame: 0° to 30° S and 70° W to 40° W.
const int kGrid[] = {61, 106, 151, 196, 241, 286, 331};
// Labels on the frame: latitude labels on the left side, longitude labels on the bottom.
const int kLabelled[] = {61, 151, 241, 331};

bool nearLabel(int t)
{
    for (int g : kLabelled)
        if (std::abs(t - g) <= 10) return true;
    return false;
}

TEST(BaseMaps, SizeAndFrame)
{
    for (const char* name : kMaps) {
        SCOPED_TRACE(name);
        const QImage img = builtInPicture(name);
        ASSERT_EQ(img.size(), QSize(390, 390));
        for (int t = 16; t <= 376; ++t) {
            ASSERT_EQ(img.pixel(t, 16), kBlack) << "top, column " << t;
            ASSERT_EQ(img.pixel(376, t), kBlack) << "right side, row " << t;
            if (!nearLabel(t)) {
                ASSERT_EQ(img.pixel(16, t), kBlack) << "left side, row " << t;
                ASSERT_EQ(img.pixel(t, 376), kBlack) << "bottom, column " << t;
            }
        }
        // each label breaks the frame line and is written there
        for (int g : kLabelled) {
            EXPECT_GT(darkPixels(img, QRect(6, g - 5, 20, 11)), 8) << "label on row " << g;
            EXPECT_LT(darkPixels(img, QRect(16, g - 5, 1, 11)), 11) << "frame not broken on row " << g;
            EXPECT_GT(darkPixels(img, QRect(g - 10, 371, 21, 11)), 8) << "label on column " << g;
            EXPECT_LT(darkPixels(img, QRect(g - 5, 376, 11, 1)), 11) << "frame not broken on column " << g;
        }
        // nothing above the frame east of Roraima, whose northern tip passes 5° N
        EXPECT_EQ(darkPixels(img, QRect(200, 0, 190, 16)), 0);
    }
}

// Zone legend boxes of the zone maps cover part of the grid.
bool underLegend(const char* map, int x, int y)
{
    return std::string(map).starts_with("MapZonas") && QRect(72, 218, 62, 140).contains(x, y);
}

bool isZoneColour(QRgb c) { return std::find(kZoneColour + 1, kZoneColour + 9, c) != kZoneColour + 9; }
bool onGrid(int t) { return std::find(std::begin(kGrid), std::end(kGrid), t) != std::end(kGrid); }

TEST(BaseMaps, DottedGridOverTheWholeFrame)
{
    // Along each grid line every other pixel is set, over the sea and over the country
    // alike: the even ones, from 61 to 331.
    int overLand = 0;
    for (const char* name : kMaps) {
        SCOPED_TRACE(name);
        const QImage img = builtInPicture(name);
        for (int g : kGrid)
            for (int t = 61; t <= 331; ++t)
                for (const QPoint p : {QPoint(t, g), QPoint(g, t)}) {
                    if (underLegend(name, p.x(), p.y())) continue;
                    const bool land = mapUnit(p.x(), p.y()) != 0 && !onGrid(t);  // (a crossing is a dot)
                    if (t % 2 == 0) {
                        ASSERT_EQ(img.pixel(p), kBlack) << p.x() << "," << p.y();
                        overLand += land;
                    } else if (land && name == std::string("MapContorno")) {
                        ASSERT_EQ(img.pixel(p), kPlainLand) << p.x() << "," << p.y();
                    } else if (land && std::string(name).starts_with("MapZonas")) {
                        // a dot hides one pixel of a zone cell; the next one shows the zone
                        const QRgb c = img.pixel(p);
                        ASSERT_TRUE(isZoneColour(c) || c == kPurple) << p.x() << "," << p.y();
                    }
                }
        // dotted, not solid: over the Atlantic at 25° S and west of the country at 70° W
        for (int t = 301; t <= 361; t += 2)
            if (t != 331) {
                EXPECT_EQ(img.pixel(t, 286), kWhite) << t;
                EXPECT_EQ(img.pixel(t - 1, 286), kBlack) << t;
            }
        for (int t = 251; t <= 361; t += 2) {
            EXPECT_EQ(img.pixel(61, t), kWhite) << t;
            EXPECT_EQ(img.pixel(61, t - 1), kBlack) << t;
        }
    }
    EXPECT_GT(overLand, 5 * 400) << "dots over the country on the five maps";
}

struct Place {
    const char* name;
    float lat, lon;
};

TEST(BaseMaps, LagoonsAreWaterAndNothingOutOfPlace)
{
    const Place water[] = {{"Lagoa dos Patos", -30.83f, 51.17f}, {"Lagoa Mirim", -32.5f, 52.72f}};
    // Fernando de Noronha lies beyond the right edge, as its marker does; the sea off
    // the north-eastern coast holds no island.
    EXPECT_GE(mapPixel(-3.84f, 32.41f).x(), 390);
    const QRect offshore(360, 86, 15, 15);  // around (369, 95): 3.85° S, 35.7° W
    for (const char* name : kMaps) {
        SCOPED_TRACE(name);
        const QImage img = builtInPicture(name);
        for (const Place& p : water) EXPECT_EQ(img.pixel(mapPixel(p.lat, p.lon)), kWhite) << p.name;
        for (int y = offshore.top(); y <= offshore.bottom(); ++y)
            for (int x = offshore.left(); x <= offshore.right(); ++x) ASSERT_EQ(img.pixel(x, y), kWhite) << x << "," << y;
    }
}

TEST(BaseMaps, StatedColours)
{
    // The outline, states and regions maps: 16 colours at most, only those they are
    // drawn in (the letters too, drawn without smoothing).
    struct Case {
        const char* name;
        std::set<QRgb> colours;
    };
    const Case cases[] = {
        {"MapContorno", {kWhite, kBlack, kPlainLand}},
        {"MapEstados", {kWhite, kBlack, kStatesLand}},
        {"MapRegioes", {kWhite, kBlack, kRegionColour[0], kRegionColour[1], kRegionColour[2],
                        kRegionColour[3], kRegionColour[4]}},
    };
    for (const Case& c : cases) {
        const std::set<QRgb> used = colours(builtInPicture(c.name));
        EXPECT_LE(used.size(), 16u) << c.name;
        for (QRgb u : used) EXPECT_TRUE(c.colours.contains(u)) << c.name << " " << std::hex << u;
    }
    // the zone maps: the zone colours, black, and purple for the unit borders
    for (const char* name : {"MapZonas", "MapZonasEstados"})
        for (QRgb u : colours(builtInPicture(name))) EXPECT_TRUE(isZoneColour(u) || u == kBlack || u == kPurple) << name;
}

TEST(BaseMaps, PlainFills)
{
    const Place inland[] = {{"Manaus", -3.1f, 60.02f}, {"Cuiabá", -15.59f, 56.09f}, {"Juazeiro do Norte", -7.21f, 39.32f},
                            {"Uberlândia", -18.92f, 48.28f}, {"Passo Fundo", -28.26f, 52.41f}};
    const QImage contorno = builtInPicture("MapContorno"), estados = builtInPicture("MapEstados");
    for (const Place& p : inland) {
        EXPECT_EQ(contorno.pixel(mapPixel(p.lat, p.lon)), kPlainLand) << p.name;
        EXPECT_EQ(estados.pixel(mapPixel(p.lat, p.lon)), kStatesLand) << p.name;
    }
}

TEST(BaseMaps, EachRegionInItsColour)
{
    struct Case {
        Place seat;
        QRgb fill;
    };
    const Case cases[] = {
        {{"Manaus (North)", -3.1f, 60.02f}, kRegionColour[0]},
        {{"Juazeiro do Norte (Northeast)", -7.21f, 39.32f}, kRegionColour[1]},
        {{"Cuiabá (Center-West)", -15.59f, 56.09f}, kRegionColour[2]},
        {{"Uberlândia (Southeast)", -18.92f, 48.28f}, kRegionColour[3]},
        {{"Passo Fundo (South)", -28.26f, 52.41f}, kRegionColour[4]},
    };
    const QImage img = builtInPicture("MapRegioes");
    for (const Case& c : cases) EXPECT_EQ(img.pixel(mapPixel(c.seat.lat, c.seat.lon)), c.fill) << c.seat.name;
}

// Colours met going west along a row, from one place to another, the grid's columns left out.
std::vector<QRgb> alongRow(const QImage& img, QPoint from, int toX)
{
    std::vector<QRgb> out;
    for (int x = from.x(); x >= toX; --x)
        if (!onGrid(x)) out.push_back(img.pixel(x, from.y()));
    return out;
}

int count(const std::vector<QRgb>& v, QRgb c) { return int(std::count(v.begin(), v.end(), c)); }

TEST(BaseMaps, UnitAndRegionBorders)
{
    // From Brasília west to Cuiabá's column: out of the Federal District into Goiás,
    // then into Mato Grosso; Center-West all the way.
    const QPoint brasilia = mapPixel(-15.77f, 47.92f) + QPoint(0, 1);
    const int cuiaba = mapPixel(-15.59f, 56.09f).x();
    EXPECT_GE(count(alongRow(builtInPicture("MapEstados"), brasilia, cuiaba), kBlack), 2);
    EXPECT_GE(count(alongRow(builtInPicture("MapZonasEstados"), brasilia, cuiaba), kPurple), 2);
    EXPECT_EQ(count(alongRow(builtInPicture("MapZonas"), brasilia, cuiaba), kPurple), 0);
    EXPECT_EQ(count(alongRow(builtInPicture("MapContorno"), brasilia, cuiaba), kBlack), 0);
    // The regions map draws its lines, the borders between regions among them, one
    // pixel wide on the pixels of the states map: black on one where black on the other.
    const QImage estados = builtInPicture("MapEstados"), regioes = builtInPicture("MapRegioes");
    for (int y = 0; y < 390; ++y)
        for (int x = 0; x < 390; ++x) ASSERT_EQ(regioes.pixel(x, y) == kBlack, estados.pixel(x, y) == kBlack) << x << "," << y;
}

// Each unit's outline as the outlines give it, in pixels of the frame.
std::array<QPainterPath, 28> unitOutlines()
{
    std::array<QPainterPath, 28> out;
    for (int i = 0; i < kUnitRingCount; ++i) {
        const GeoRing& r = kUnitRings[i];
        QPolygonF ring;
        for (int k = 0; k < r.count; ++k) ring << QPointF(kGeoPoints[2 * (r.first + k)], kGeoPoints[2 * (r.first + k) + 1]) / 10;
        out[r.unit].addPolygon(ring);
    }
    for (QPainterPath& p : out) p.setFillRule(Qt::OddEvenFill);  // Goiás holds the Federal District as a hole
    return out;
}

TEST(BaseMaps, EachSeatUnderItsMarkerOnItsUnit)
{
    // The maps show land exactly where they show a unit.
    const QImage contorno = builtInPicture("MapContorno");
    for (int y = 17; y < 376; ++y)
        for (int x = 17; x < 376; ++x)
            if (contorno.pixel(x, y) != kBlack) {
                ASSERT_EQ(contorno.pixel(x, y) == kPlainLand, mapUnit(x, y) != 0) << x << "," << y;
            }
    // Where the window centres a seat's marker, the maps show the seat's own unit at least
    // as often as the outlines put that pixel's centre inside the unit (pixel k covering
    // k - 0.5 to k + 0.5): the maps and the marker round alike.
    // Not one seat of the data is named: the counts follow the seats wherever they stand.
    const std::array<QPainterPath, 28> outline = unitOutlines();
    int onUnit = 0, inOutline = 0, lost = 0, seats = 0;
    for (const Seat& s : loadedSeats()) {
        const QPoint p = mapPixel(float(s.lat), float(s.lonWest));
        const bool on = mapUnit(p.x(), p.y()) == s.uf, in = outline[s.uf].contains(QPointF(p));
        onUnit += on;
        inOutline += in;
        lost += in && !on;
        ++seats;
    }
    EXPECT_GE(onUnit, inOutline) << "of " << seats << " seats";
    EXPECT_GT(inOutline, seats * 95 / 100);
    // a pixel centre on the border of two units goes to one of them
    EXPECT_LE(lost, 5);
    RecordProperty("seats_on_their_unit", onUnit);
    RecordProperty("seats_inside_their_outline", inOutline);
}

struct Capital {
    int uf;
    const char* name;
    float lat, lon;
    int zone;
};

// The capitals with their zones as the data give them.
const Capital kCapitals[] = {
    {1, "Rio Branco", -9.97f, 67.81f, 8},     {2, "Maceió", -9.66f, 35.73f, 8},
    {3, "Macapá", -0.04f, 51.06f, 8},         {4, "Manaus", -3.1f, 60.02f, 8},
    {5, "Salvador", -12.97f, 38.51f, 8},      {6, "Fortaleza", -3.72f, 38.54f, 8},
    {7, "Brasília", -15.77f, 47.92f, 4},      {8, "Vitória", -20.32f, 40.34f, 8},
    {9, "Goiânia", -16.67f, 49.25f, 6},       {10, "São Luís", -2.52f, 44.3f, 8},
    {11, "Cuiabá", -15.59f, 56.09f, 7},       {12, "Campo Grande", -20.44f, 54.64f, 6},
    {13, "Belo Horizonte", -19.92f, 43.94f, 3}, {14, "Belém", -1.45f, 48.5f, 8},
    {15, "João Pessoa", -7.11f, 34.86f, 8},   {16, "Curitiba", -25.42f, 49.27f, 1},
    {17, "Recife", -8.05f, 34.88f, 8},        {18, "Teresina", -5.09f, 42.8f, 7},
    {19, "Rio de Janeiro", -22.9f, 43.2f, 8}, {20, "Natal", -5.79f, 35.21f, 8},
    {21, "Porto Alegre", -30.03f, 51.22f, 3}, {22, "Porto Velho", -8.76f, 63.9f, 8},
    {23, "Boa Vista", 2.82f, 60.67f, 8},      {24, "Florianópolis", -27.59f, 48.54f, 3},
    {25, "São Paulo", -23.54f, 46.64f, 3},    {26, "Aracaju", -10.91f, 37.07f, 8},
    {27, "Palmas", -10.21f, 48.36f, 7},
};

TEST(ZoneMaps, EachCapitalOnItsZone)
{
    const QImage zonas = builtInPicture("MapZonas"), zonasEstados = builtInPicture("MapZonasEstados");
    for (const Capital& c : kCapitals) {
        SCOPED_TRACE(c.name);
        // a seat on the shore stands on land; where a grid dot hides the seat's pixel
        // (Porto Alegre, on 30° S), the zone shows on both sides of it along the line
        const QPoint p = mapPixel(c.lat, c.lon);
        if (zonas.pixel(p) == kBlack && (onGrid(p.x()) || onGrid(p.y()))) {
            const QPoint along = onGrid(p.y()) ? QPoint(1, 0) : QPoint(0, 1);
            EXPECT_EQ(zonas.pixel(p - along), kZoneColour[c.zone]);
            EXPECT_EQ(zonas.pixel(p + along), kZoneColour[c.zone]);
        } else {
            EXPECT_EQ(zonas.pixel(p), kZoneColour[c.zone]);
        }
    }
    // the two zone maps differ only by the unit borders
    int differ = 0;
    for (int y = 0; y < 390; ++y)
        for (int x = 0; x < 390; ++x)
            if (zonas.pixel(x, y) != zonasEstados.pixel(x, y)) {
                ASSERT_EQ(zonasEstados.pixel(x, y), kPurple) << x << "," << y;
                ++differ;
            }
    EXPECT_GT(differ, 0);
}

TEST(ZoneMaps, LegendBoxes)
{
    for (const char* name : {"MapZonas", "MapZonasEstados"}) {
        SCOPED_TRACE(name);
        const QImage img = builtInPicture(name);
        for (int z = 1; z <= 8; ++z) {
            const int top = 220 + 17 * (z - 1);
            const QRect box(96, top, 35, 14);
            for (int x = box.left(); x <= box.right(); ++x) {
                ASSERT_EQ(img.pixel(x, box.top()), kBlack) << z;
                ASSERT_EQ(img.pixel(x, box.bottom()), kBlack) << z;
            }
            for (int y = box.top(); y <= box.bottom(); ++y) {
                ASSERT_EQ(img.pixel(box.left(), y), kBlack) << z;
                ASSERT_EQ(img.pixel(box.right(), y), kBlack) << z;
            }
            for (int y = box.top() + 1; y < box.bottom(); ++y)
                for (int x = box.left() + 1; x < box.right(); ++x) ASSERT_EQ(img.pixel(x, y), kZoneColour[z]) << z;
            // white just outside the box, and its label on the left
            EXPECT_EQ(img.pixel(box.right() + 1, top + 7), kWhite) << z;
            EXPECT_EQ(img.pixel(box.left() - 1, top + 7), kWhite) << z;
            EXPECT_GT(darkPixels(img, QRect(74, top, 21, 14)), 10) << z;
        }
    }
}

}  // namespace
