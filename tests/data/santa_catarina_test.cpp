// Santa Catarina: every fact known of its 293 municipalities holds after AUF24.
#include <gtest/gtest.h>

#include <sstream>

#include "mainwindow/exportfile.h"
#include "unit_checks.h"

namespace {

// Facts for AUF24. Rows written with designated fields check only the column they name, e.g. entry
// 115 Iomerê checks just latitude -27. These whole-degree values are the ones the export test
// below reads back.
UnitFacts santaCatarina()
{
    // The groups split the unit between entries 151 and 152. Their zone counts, 6 + 96 + 44 + 5 =
    // 151 and 9 + 98 + 34 + 1 = 142, together give the unit's 15, 194, 78 and 6. The first group's
    // altitudes start at 1 at Itajaí (126), so it has no altitude 0. Palmeira (183) at 0 falls in
    // the second group, which alone lists it in alt0. Balneário Gaivota at -29.15 is the first
    // group's south, while the unit's south is Passo de Torres at -29.33.
    return {
        .load = AUF24, .count = 293, .contAfter = 294,
        .names = {{1, "Abdon Batista"}, {4, "Agronômica"}, {5, "Água Doce"}, {6, "Águas de Chapecó"},
                  {7, "Águas Frias"}, {8, "Águas Mornas"}, {9, "Alfredo Wagner"},
                  {151, "Luzerna"}, {152, "Macieira"}, {293, "Zortéa"},
                  {105, "Herval d'Oeste"}, {255, "São Miguel d'Oeste"},
                  // out of alphabetical order, kept as stored
                  {27, "Balneário Camboriú"}, {28, "Balneário Barra do Sul"},
                  {39, "Bombinhas"}, {40, "Bom Jardim da Serra"},
                  {53, "Capão Alto"}, {54, "Campo Alegre"},
                  {73, "Corupá"}, {74, "Correia Pinto"},
                  {216, "Rio dos Cedros"}, {217, "Rio do Sul"},
                  {236, "São Bernardino"}, {237, "São Bento do Sul"},
                  {243, "São João do Oeste"}, {244, "São João Batista"},
                  {254, "São Miguel da Boa Vista"}},
        .main = {{19, "Araranguá", 2, "ABCFI"}, {52, "Camboriú", 3, "BCFIJ"},
                 {67, "Chapecó", 3, "BCFI"}, {88, "Florianópolis", 3, "BCFIJ"},
                 {114, "Indaial", 3, "BCFIJ"}, {141, "Lages", 1, "ABCF"},
                 {142, "Laguna", 2, "ABCFI"}, {204, "Porto União", 2, "ABCFI"},
                 {242, "São Francisco do Sul", 5, "CFIJ"}, {247, "São Joaquim", 1, "ABCF"},
                 {282, "Urussanga", 2, "ABCFI"}, {290, "Xanxerê", 2, "ABCFI"}},
        .rows = {{1, "Abdon Batista", -27.61f, 51.02f, 716, 2},
                 {.entry = 29, .name = "Balneário Gaivota", .lat = -29.15f},
                 {39, "Bombinhas", -27.13f, 48.52f, 32, 3},
                 {.entry = 40, .name = "Bom Jardim da Serra", .alt = 1245},
                 {88, "Florianópolis", -27.59f, 48.54f, 3, 3},
                 {95, "Garuva", -26.02f, 48.85f, 25, 5},
                 {.entry = 102, .name = "Guaramirim", .lon = 49},
                 {.entry = 115, .name = "Iomerê", .lat = -27},
                 {.entry = 126, .name = "Itajaí", .alt = 1},
                 {128, "Itapiranga", -27.17f, 53.71f, 206, 2},
                 {151, "Luzerna", -27.13f, 51.47f, 511, 2},
                 {152, "Macieira", -26.85f, 51.37f, 880, 2},
                 {183, "Palmeira", -27.58f, 50.16f, 0, 1},
                 {.entry = 186, .name = "Paraíso", .lon = 53.67f},
                 {187, "Passo de Torres", -29.33f, 49.72f, 10, 3},
                 {.entry = 203, .name = "Porto Belo", .lon = 48.55f},
                 {247, "São Joaquim", -28.29f, 49.93f, 1353, 1},
                 {.entry = 271, .name = "Três Barras", .lat = -26.1f},
                 {.entry = 274, .name = "Treze Tílias", .lat = -27},
                 {.entry = 276, .name = "Tubarão", .lon = 49},
                 {293, "Zortéa", -27.45f, 51.55f, 680, 2}},
        .zoneCounts = {15, 194, 78, 0, 6, 0, 0, 0},
        .lat = {-29.33f, -26.02f}, .lon = {48.52f, 53.71f}, .alt = {0, 1353},
        .extremes = {.north = {95}, .south = {187}, .east = {39}, .west = {128}, .high = {247},
                     .low = {183}},
        .alt0 = {183}, .alt0Complete = true,
        .uniquePositions = true,
        .groups = {{.first = 1, .last = 151, .zoneCounts = std::array<int, 8>{6, 96, 44, 0, 5, 0, 0, 0},
                    .lat = Range{-29.15f, -26.02f}, .lon = Range{48.52f, 53.71f}, .alt = Range{1, 1245},
                    .extremes = {.north = {95}, .south = {29}, .east = {39}, .west = {128},
                                 .high = {40}, .low = {126}},
                    .alt0Complete = true},
                   {.first = 152, .last = 293, .zoneCounts = std::array<int, 8>{9, 98, 34, 0, 1, 0, 0, 0},
                    .lat = Range{-29.33f, -26.1f}, .lon = Range{48.55f, 53.67f}, .alt = Range{0, 1353},
                    .extremes = {.north = {271}, .south = {187}, .east = {203}, .west = {186},
                                 .high = {247}, .low = {183}},
                    .alt0 = {183}, .alt0Complete = true}},
        // close to alphabetical; these neighbours stand the other way round
        .alphabetical = true, .outOfOrder = {{27, 28}, {53, 54}, {73, 74}, {236, 237}, {243, 244}},
    };
}

TEST(SantaCatarina, EveryFactHolds) { checkUnit(santaCatarina()); }

// Whole latitudes and longitudes are exported without a decimal point.
TEST(SantaCatarina, WholeDegreesExportWithoutPoint)
{
    // exportText writes the loaded table as text; the test reads it back assuming lines end in CR
    // LF.
    State s;
    AUF24(s);
    const std::string text = exportText(s);
    struct Case { const char* name; int field; const char* value; };
    // Each case gives the quoted name that opens a line, the zero-based comma field to read and
    // its expected text. Field 1 holds the latitude and field 2 the longitude, matching row facts
    // such as Guaramirim at 49. The names are written as escaped bytes and must match the exported
    // bytes exactly.
    const Case cases[] = {{"\"Iomer\xEA\"", 1, "-27"}, {"\"Treze T\xEDlias\"", 1, "-27"},
                          {"\"Guaramirim\"", 2, "49"}, {"\"Tubar\xE3o\"", 2, "49"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Searching for CR LF, the quoted name and a comma finds the name only where it opens a
        // line. A missing name stops the whole test through ASSERT_NE.
        const size_t at = text.find(std::string("\r\n") + c.name + ",");
        ASSERT_NE(at, std::string::npos);
        // The line runs from just past the CR LF to the next CR LF. If there is none, the length
        // wraps to a huge value and substr stops at the end of the text.
        std::istringstream line(text.substr(at + 2, text.find("\r\n", at + 2) - at - 2));
        std::string item;
        // Reading field + 1 items leaves item on the wanted one; e.g. field 1 reads the name and
        // then the latitude.
        for (int i = 0; i <= c.field; ++i) std::getline(line, item, ',');
        EXPECT_EQ(item, c.value);
    }
}

}  // namespace
