// Mato Grosso: its loader against every fact known of the unit.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Facts for the unit loaded by AUF11. The zone counts 24 + 33 + 32 + 37 add up to the 126 entries,
// and contAfter is count + 1. No outOfOrder pairs are given alongside alphabetical.
UnitFacts matoGrosso()
{
    // The lowest altitude is 0, so low names the same six entries as alt0, and each of them
    // appears in rows at altitude 0. The other extremes come from rows. Apiacás (9) at -9.54 is
    // north. Alto Taquari (8) at -17.82 is both south and highest at 851. Santa Terezinha (104) at
    // 50.5 is east.
    return {
        .load = AUF11, .count = 126, .contAfter = 127,
        // the four names with a plain apostrophe, U+0027
        .names = {{1, "Acorizal"}, {40, "Figueirópolis d'Oeste"}, {43, "Glória d'Oeste"},
                  {56, "Lambari d'Oeste"}, {61, "Mirassol d'Oeste"}, {126, "Vila Rica"}},
        .main = {{19, "Cáceres", 8, "FIJK"},
                 {35, "Cuiabá", 7, "FHIJK"},
                 {37, "Diamantino", 7, "FHIJK"}},
        .rows = {{1, "Acorizal", -15.2f, 56.36f, 164, 7},
                 {5, "Alto Boa Vista", -11.67f, 51.39f, 0, 7},
                 {8, "Alto Taquari", -17.82f, 53.28f, 851, 6},
                 {9, "Apiacás", -9.54f, 57.44f, 220, 8},
                 {23, "Campos de Júlio", -13.89f, 59.14f, 0, 5},
                 {35, "Cuiabá", -15.59f, 56.09f, 176, 7},
                 {41, "Gaúcha do Norte", -13.24f, 53.07f, 0, 6},
                 {43, "Glória d'Oeste", -15.77f, 58.22f, 0, 5},
                 {95, "Querência", -12.59f, 52.19f, 0, 7},
                 {104, "Santa Terezinha", -10.47f, 50.5f, 198, 7},
                 {116, "Tabaporã", -11.22f, 56.81f, 0, 8},
                 {125, "Vila Bela da Santíssima Trindade", -15, 59.95f, 198, 5},
                 {126, "Vila Rica", -10.01f, 51.11f, 255, 7}},
        .zoneCounts = {0, 0, 0, 0, 24, 33, 32, 37},
        .lat = {-17.82f, -9.54f}, .lon = {50.5f, 59.95f}, .alt = {0, 851},
        .extremes = {.north = {9}, .south = {8}, .east = {104}, .west = {125}, .high = {8},
                     .low = {5, 23, 41, 43, 95, 116}},
        .alt0 = {5, 23, 41, 43, 95, 116}, .alt0Complete = true,
        .uniquePositions = true,
        .alphabetical = true,
    };
}

// Checks the whole fact table above against one load of AUF11.
TEST(MatoGrosso, EveryFactHolds) { checkUnit(matoGrosso()); }

// No name repeats, and every letter outside ASCII is an accented Latin letter
// (no control character).
TEST(MatoGrosso, NamesTakenTogether)
{
    // Loads AUF11 again on a fresh table.
    const auto names = loadedNames(AUF11);
    EXPECT_TRUE(namesDistinct(names));
    // Compared with the Mato Grosso do Sul string, this adds ç (U+00E7) and ú (U+00FA), still in
    // code-point order.
    EXPECT_EQ(accentedLetters(names), "Ááâãçéêíóôú");
}

}  // namespace
