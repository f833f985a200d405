// Pixel checks of the five base maps as the program carries them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "mainwindow/pictures/pictures.h"
#include "municipal_data/loaders.h"
#include "tests/pictures/pixels.h"

namespace {

const char* const kMaps[] = {"MapContorno", "MapEstados", "MapRegioes", "MapZonas", "MapZonasEstados"};
const QRgb kBlack = rgb(0, 0, 0), kWhite = rgb(255, 255, 255);
const QRgb kZoneColour[9] = {0,
                             rgb(255, 255, 255), rgb(0, 255, 255), rgb(145, 0, 0), rgb(0, 255, 0),
                             rgb(145, 145, 145), rgb(218, 218, 218), rgb(0, 0, 145), rgb(255, 255, 145)};
const QRgb kPurple = rgb(176, 104, 175);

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

TEST(BaseMaps, DottedGridEveryFiveDegrees)
{
    // The grid lies under the country: on the outline map every dot is black or land.
    const QImage contorno = builtInPicture("MapContorno");
    const QRgb land = rgb(224, 232, 239);
    int dots = 0;
    for (int g : kGrid)
        for (int t = 30; t <= 362; t += 2) {  // the labels on the frame hide the ends
            for (const QPoint p : {QPoint(t, g), QPoint(g, t)}) {
                const QRgb c = contorno.pixel(p);
                ASSERT_TRUE(c == kBlack || c == land) << p.x() << "," << p.y();
                dots += c == kBlack;
            }
        }
    EXPECT_GT(dots, 1000);  // of 2338 dots, most lie off the land
    for (const char* name : kMaps) {
        SCOPED_TRACE(name);
        const QImage img = builtInPicture(name);
        for (int g : kGrid)
            for (int t = 30; t <= 362; t += 2)
                for (const QPoint p : {QPoint(t, g), QPoint(g, t)})
                    if (contorno.pixel(p) == kBlack && !underLegend(name, p.x(), p.y())) {
                        ASSERT_EQ(img.pixel(p), kBlack) << p.x() << "," << p.y();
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
}

struct Place {
    const char* name;
    float lat, lon;
};

TEST(BaseMaps, LagoonsAreWaterAndNoronhaIsLand)
{
    const Place water[] = {{"Lagoa dos Patos", -30.83f, 51.17f}, {"Lagoa Mirim", -32.5f, 52.72f}};
    // Fernando de Noronha (3.85° S, 32.41° W) lies beyond the picture's right edge;
    // the maps show it at its latitude, 3.3 degrees further west.
    const QPoint noronha = mapPixel(-3.85f, 32.41f + 3.3f);
    for (const char* name : kMaps) {
        SCOPED_TRACE(name);
        const QImage img = builtInPicture(name);
        for (const Place& p : water) EXPECT_EQ(img.pixel(mapPixel(p.lat, p.lon)), kWhite) << p.name;
        const QRgb island = img.pixel(noronha);
        EXPECT_NE(island, kWhite);
        EXPECT_NE(island, kBlack);
        // the island stands alone in the sea, in its outline
        EXPECT_EQ(img.pixel(noronha + QPoint(1, 0)), kBlack);
        EXPECT_EQ(img.pixel(noronha + QPoint(3, 0)), kWhite);
    }
    EXPECT_EQ(builtInPicture("MapContorno").pixel(noronha), rgb(224, 232, 239));
}

TEST(BaseMaps, PlainFills)
{
    const Place inland[] = {{"Manaus", -3.1f, 60.02f}, {"Cuiabá", -15.59f, 56.09f}, {"Juazeiro do Norte", -7.21f, 39.32f},
                            {"Uberlândia", -18.92f, 48.28f}, {"Passo Fundo", -28.26f, 52.41f}};
    const QImage contorno = builtInPicture("MapContorno"), estados = builtInPicture("MapEstados");
    for (const Place& p : inland) {
        EXPECT_EQ(contorno.pixel(mapPixel(p.lat, p.lon)), rgb(224, 232, 239)) << p.name;
        EXPECT_EQ(estados.pixel(mapPixel(p.lat, p.lon)), rgb(255, 255, 191)) << p.name;
    }
}

TEST(BaseMaps, EachRegionInItsColour)
{
    struct Case {
        Place seat;
        QRgb fill;
    };
    const Case cases[] = {
        {{"Manaus (North)", -3.1f, 60.02f}, rgb(255, 255, 191)},
        {{"Juazeiro do Norte (Northeast)", -7.21f, 39.32f}, rgb(223, 231, 239)},
        {{"Cuiabá (Center-West)", -15.59f, 56.09f}, rgb(192, 192, 96)},
        {{"Uberlândia (Southeast)", -18.92f, 48.28f}, rgb(128, 255, 128)},
        {{"Passo Fundo (South)", -28.26f, 52.41f}, rgb(125, 255, 199)},
    };
    const QImage img = builtInPicture("MapRegioes");
    for (const Case& c : cases) EXPECT_EQ(img.pixel(mapPixel(c.seat.lat, c.seat.lon)), c.fill) << c.seat.name;
}

// Colours met going west along a row, from one place to another.
std::vector<QRgb> alongRow(const QImage& img, QPoint from, int toX)
{
    std::vector<QRgb> out;
    for (int x = from.x(); x >= toX; --x) out.push_back(img.pixel(x, from.y()));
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
    // From Montes Claros (Southeast) west into Goiás (Center-West): a region border, two pixels wide.
    const std::vector<QRgb> row = alongRow(builtInPicture("MapRegioes"), mapPixel(-16.73f, 43.86f), 200);
    bool wide = false;
    for (size_t i = 0; i + 1 < row.size(); ++i) wide = wide || (row[i] == kBlack && row[i + 1] == kBlack);
    EXPECT_TRUE(wide);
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
        // a seat on the shore stands on land, and the grid lies under the country
        EXPECT_EQ(zonas.pixel(mapPixel(c.lat, c.lon)), kZoneColour[c.zone]);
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
