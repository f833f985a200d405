// Tocantins: every fact known of its 139 entries, checked on its loader.
#include <gtest/gtest.h>

#include "unit_checks.h"

namespace {

// Row 14 leaves latitude and longitude empty, so only Araguatins' name and altitude 103 are
// checked. Zone 6 holds entry 94, Paranã, alone. The altitude band requires that no entry lies
// strictly between 0 and 103, so every nonzero altitude is at least 103. The three latitude bands
// (above -5.95, from -9.27 to -5.95 inclusive, below -9.27) cover the whole unit: 12 + 56 + 71 =
// 139. Their zone counts add up to 28 + 70 = 98 for zone 7 and 12 + 28 = 40 for zone 8, as
// zoneCounts states.
const UnitFacts kTocantins = {
    .load = AUF27, .count = 139, .contAfter = 140,
    .names = {{1, "Abreulândia"},
              {11, "Araguaçu"},
              {12, "Araguaína"},
              {42, "Couto de Magalhães"},
              {78, "Monte do Carmo"},
              {79, "Monte Santo do Tocantins"},
              {93, "Paraíso do Tocantins"},
              {94, "Paranã"},
              {95, "Pau d'Arco"},
              {127, "São Valério da Natividade"},
              {134, "Tocantínia"},
              {135, "Tocantinópolis"},
              {139, "Xambioá"}},
    .main = {{94, "Paranã", 6, "CFHIJ"},
             {97, "Peixe", 7, "FHIJK"},
             {105, "Porto Nacional", 7, "FHIJK"},
             {131, "Taguatinga", 7, "DFHIJ"}},
    .rows = {{1, "Abreulândia", -9.62f, 49.15f, 245, 7},
             {14, "Araguatins", {}, {}, 103},
             {18, "Aurora do Tocantins", -12.71f, 46.4f, 468, 7},
             {30, "Campos Lindos", -7.99f, 46.87f, 0, 7},
             {32, "Carmolândia", -7.03f, 48.39f, 0, 8},
             {34, "Caseara", -9.27f, 49.95f, 174, 8},
             {35, "Centenário", -8.95f, 47.33f, 0, 7},
             {45, "Darcinópolis", -6.71f, 47.76f, 0, 7},
             {46, "Dianópolis", -11.62f, 46.82f, 693, 7},
             {50, "Esperantina", -5.34f, 48.51f, 0, 8},
             {55, "Fortaleza do Tabocão", -9.05f, 48.52f, 0, 7},
             {67, "Lagoa da Confusão", -10.79f, 49.62f, 0, 7},
             {68, "Lagoa do Tocantins", -10.37f, 47.55f, 0, 7},
             {75, "Maurilândia do Tocantins", -5.95f, 47.5f, 0, 7},
             {87, "Novo Jardim", -11.82f, 46.62f, 0, 7},
             {89, "Palmas", -10.21f, 48.36f, 230, 7},
             {91, "Palmeiras do Tocantins", -6.61f, 47.54f, 0, 7},
             {92, "Palmeirópolis", -13.04f, 48.4f, 438, 7},
             {94, "Paranã", -12.61f, 47.88f, 274, 6},
             {95, "Pau d'Arco", -7.54f, 49.37f, 0, 8},
             {109, "Recursolândia", -8.72f, 47.24f, 0, 7},
             {115, "Sandolândia", -12.54f, 49.92f, 0, 7},
             {123, "São Félix do Tocantins", -10.17f, 46.66f, 0, 7},
             {126, "São Sebastião do Tocantins", -5.25f, 48.2f, 105, 8},
             {139, "Xambioá", -6.41f, 48.54f, 141, 8}},
    .zoneCounts = {0, 0, 0, 0, 0, 1, 98, 40},
    .zoneLists = {{6, {94}}},
    .zoneLat = {{7, {-13.04f, -5.95f}}, {8, {-9.27f, -5.25f}}},
    .zoneLon = {{7, {46.4f, 49.92f}}, {8, {47.48f, 49.95f}}},
    .zoneAlt = {{7, {0, 693}}, {8, {0, 362}}},
    .lat = {-13.04f, -5.25f}, .lon = {46.4f, 49.95f}, .alt = {0, 693},
    .extremes = {.north = {126},
                  .south = {92},
                  .east = {18},
                  .west = {34},
                  .high = {46},
                  .low = {30, 32, 35, 45, 50, 55, 67, 68, 75, 87, 91, 95, 109, 115, 123}},
    .alt0 = {30, 32, 35, 45, 50, 55, 67, 68, 75, 87, 91, 95, 109, 115, 123},
    .alt0Complete = true,
    .uniquePositions = true,
    .bands = {{.col = Col::alt, .above = 0, .below = 103, .entries = std::vector<int>{}},
              {.col = Col::lat, .above = -5.95f, .count = 12, 
               .zoneCounts = std::array<int, 8>{0, 0, 0, 0, 0, 0, 0, 12}},
              {.col = Col::lat, .min = -9.27f, .max = -5.95f, .count = 56, 
               .zoneCounts = std::array<int, 8>{0, 0, 0, 0, 0, 0, 28, 28}},
              {.col = Col::lat, .below = -9.27f, .count = 71, 
               .zoneCounts = std::array<int, 8>{0, 0, 0, 0, 0, 1, 70, 0}}},
    .alphabetical = true,
};

}  // namespace

// Runs every check of checkUnit on the constant facts above.
TEST(Tocantins, EveryFactHolds) { checkUnit(kTocantins); }

// A smaller unit leaves the rest of a larger one as it was.
TEST(Tocantins, LeavesTheRestOfPara)
{
    // AUF14 loads a longer list first. AUF27 must then set NCid to 139 and leave entries 140 to
    // 143 with the four names AUF14 put there, read through rest[i - 140].
    State s;
    AUF14(s);
    AUF27(s);
    EXPECT_EQ(s.NCid, 139);
    const char* rest[] = {"Vigia", "Viseu", "Vitória do Xingu", "Xinguara"};
    for (int i = 140; i <= 143; ++i) EXPECT_EQ(s.Munic[i], rest[i - 140]);
}
