// Ceará: the loader against every fact known of the unit.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Facts for unit 6: 184 entries, with 6 in zone 5, 116 in zone 7 and 62 in zone 8. The lists for
// zones 5 and 8 are given in full, and the zone 7 entries are whatever remains. The alt0 list is
// empty while alt0Complete is true, so no entry may be at altitude 0. The lowest altitude, 5, is
// shared by entries 13 and 75.
UnitFacts ceara()
{
    return {
        .load = AUF06, .count = 184, .contAfter = 185,
        .names = {{1, "Abaiara"},
                  {150, "Quixel"},
                  {158, "Santana do Acaraú"},
                  {159, "Santana do Cariri"},
                  {160, "Santa Quitéria"},
                  {184, "Viçosa do Ceará"}},
        .main = {{23, "Barbalha", 7, "DFHIJ"},
                 {33, "Campos Sales", 7, "DFHIJ"},
                 {50, "Crateús", 7, "DFHIJ"},
                 {59, "Fortaleza", 8, "FIJ"},
                 {69, "Guaramiranga", 5, "CFI"},
                 {77, "Iguatu", 7, "DFHIJ"},
                 {95, "Jaguaruana", 8, "FIJK"},
                 {117, "Morada Nova", 7, "FHIJK"},
                 {149, "Quixadá", 7, "FHIJK"},
                 {151, "Quixeramobim", 7, "FHIJK"},
                 {167, "Sobral", 7, "FHIJK"},
                 {172, "Tauá", 7, "DFHIJ"}},
        .rows = {{1, "Abaiara", -7.36f, 39.04f, 409, 7},
                 {3, "Acaraú", -2.88f, 40.12f, 7, 8},
                 {13, "Aracati", -4.56f, 37.77f, 5, 8},
                 {46, "Chaval", -3.03f, 41.24f, 12, 8},
                 {59, "Fortaleza", -3.72f, 38.54f, 21, 8},
                 {68, "Guaraciaba do Norte", -4.17f, 40.74f, 902, 7},
                 {69, "Guaramiranga", -4.26f, 38.93f, 900, 5},
                 {75, "Icapuí", -4.71f, 37.35f, 5, 8},
                 {117, "Morada Nova", -5.1f, 38.37f, 52, 7},
                 {138, "Penaforte", -7.82f, 39.07f, 509, 7},
                 {150, "Quixel", -6.25f, 39.2f, 195, 7},
                 {160, "Santa Quitéria", -4.33f, 40.15f, 197, 7},
                 {184, "Viçosa do Ceará", -3.56f, 41.09f, 717, 7}},
        .zoneCounts = {0, 0, 0, 0, 6, 0, 116, 62},
        .zoneLists = {{5, {17, 27, 36, 69, 121, 129}},
                      {8, {2, 3, 11, 12, 13, 14, 24, 26, 28, 29, 32, 34, 35, 41, 44, 46, 48,
                            53, 56, 59, 60, 62, 64, 67, 71, 75, 85, 86, 88, 89, 90, 95, 98, 102,
                            104, 105, 106, 107, 119, 125, 127, 128, 131, 132, 133, 134, 136, 139,
                            141, 152, 153, 155, 162, 164, 166, 169, 173, 175, 176, 179, 180, 181}}},
        .zoneLat = {{5, {-4.42f, -4.22f}}, {7, {-7.82f, -3.46f}}, {8, {-5.24f, -2.88f}}},
        .zoneLon = {{5, {38.88f, 39.19f}}, {7, {38.15f, 41.09f}}, {8, {37.35f, 41.24f}}},
        .zoneAlt = {{5, {144, 900}}, {7, {34, 902}}, {8, {5, 425}}},
        .lat = {-7.82f, -2.88f}, .lon = {37.35f, 41.24f}, .alt = {5, 902},
        .extremes = {.north = {3}, .south = {138}, .east = {75}, .west = {46}, .high = {68},
                     .low = {13, 75}},
        .alt0 = {},
        .alt0Complete = true,
        .uniquePositions = true,
    };
}

// Every fact of the set must hold on the loaded table.
TEST(Ceara, EveryFactHolds) { checkUnit(ceara()); }

TEST(Ceara, OrderAndNames)
{
    const State s = loadedUnit(AUF06);
    // Letter by letter, "santanadocariri" (159) still sorts before "santaquiteria" (160), since n
    // comes before q.
    EXPECT_TRUE(orderBreaks(s, 184, false).empty()) << "letter by letter";
    // With the space kept, "santa quiteria" sorts before "santana do cariri", so the one
    // word-order break shows at 159.
    EXPECT_EQ(orderBreaks(s, 184, true), (std::vector<int>{159})) << "word by word";
    // namesUnique covers entries 1 to 184 and fails on any name that occurs twice.
    EXPECT_TRUE(namesUnique(s, 184));
}

}  // namespace
