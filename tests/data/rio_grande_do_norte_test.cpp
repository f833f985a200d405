// Rio Grande do Norte: the loader against every fact known of the unit.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Returns the facts for AUF20 as a value for the EveryFactHolds test. The zone counts 74 and 92
// add up to 166, and the zone 7 list must match the loaded zone 7 entries exactly, in any order.
// Entries 21 and 126 hold altitude 0, and because alt0Complete is set they are the only ones that
// may; they are also the lowest. Entries 71 and 72 must share latitude and longitude. As
// uniquePositions is left unset, no other pair is tested for a shared position.
UnitFacts rioGrandeDoNorte()
{
    return {
        .load = AUF20, .count = 166, .contAfter = 167,
        .names = {{1, "Acari"},
                  {35, "Doutor Severiano"},
                  {36, "Parnamirim"},
                  {37, "Encanto"},
                  {96, "Parelhas"},
                  {97, "Rio do Fogo"},
                  {98, "Passa e Fica"},
                  {100, "Patu"},
                  {101, "Santa Maria"},
                  {102, "Pau dos Ferros"},
                  {119, "Rodolfo Fernandes"},
                  {120, "Tibau"},
                  {121, "Ruy Barbosa"},
                  {166, "Vila Flor"}},
        .main = {{10, "Apodi", 8, "FIJK"},
                 {29, "Ceará-Mirim", 8, "FIJ"},
                 {33, "Cruzeta", 7, "FHIJK"},
                 {43, "Florânia", 7, "FHIJ"},
                 {77, "Macaíba", 8, "FIJ"},
                 {78, "Macau", 8, "FIJ"},
                 {87, "Mossoró", 7, "FHIJK"},
                 {88, "Natal", 8, "FIJ"},
                 {90, "Nova Cruz", 8, "FIJ"}},
        .rows = {{1, "Acari", -6.43f, 36.64f, 270, 7},
                 {14, "Baía Formosa", -6.37f, 35, 4, 8},
                 {21, "Caiçara do Norte", -5.06f, 36.05f, 0, 8},
                 {36, "Parnamirim", -5.91f, 35.26f, 53, 8},
                 {38, "Equador", -6.94f, 36.72f, 572, 8},
                 {71, "Lagoa Nova", -6.12f, 35.47f, 686, 8},
                 {72, "Lagoa Salgada", -6.12f, 35.47f, 99, 8},
                 {88, "Natal", -5.79f, 35.21f, 30, 8},
                 {97, "Rio do Fogo", -5.27f, 35.38f, 30, 8},
                 {101, "Santa Maria", -5.84f, 35.69f, 115, 8},
                 {120, "Tibau", -4.84f, 37.25f, 5, 8},
                 {126, "São Bento do Norte", -5.06f, 36.04f, 0, 8},
                 {135, "São Miguel", -6.21f, 38.49f, 679, 7},
                 {155, "Tenente Laurentino Cruz", -6.14f, 36.72f, 730, 7},
                 {166, "Vila Flor", -6.31f, 35.07f, 40, 8}},
        .zoneCounts = {0, 0, 0, 0, 0, 0, 74, 92},
        .zoneLists = {{7, {1, 2, 4, 5, 6, 8, 9, 13, 18, 23, 27, 30, 31, 32, 33, 34, 35, 37,
                            43, 44, 45, 48, 52, 53, 54, 55, 58, 62, 63, 65, 66, 67, 75, 76, 79, 80,
                            81, 83, 87, 91, 92, 93, 94, 96, 100, 102, 108, 110, 114, 115, 116, 117,
                            119, 123, 124, 128, 129, 131, 134, 135, 139, 141, 146, 148, 149, 151,
                            154, 155, 157, 159, 160, 161, 163, 165}}},
        .zoneLat = {{7, {-6.81f, -5.19f}}, {8, {-6.94f, -4.84f}}},
        .zoneLon = {{7, {36.21f, 38.49f}}, {8, {35, 37.79f}}},
        .zoneAlt = {{7, {16, 730}}, {8, {0, 686}}},
        .lat = {-6.94f, -4.84f}, .lon = {35, 38.49f}, .alt = {0, 730},
        .extremes = {.north = {120}, .south = {38}, .east = {14}, .west = {135}, .high = {155},
                     .low = {21, 126}},
        .alt0 = {21, 126},
        .alt0Complete = true,
        .sharedPositions = {{71, 72}},
    };
}

TEST(RioGrandeDoNorte, EveryFactHolds) { checkUnit(rioGrandeDoNorte()); }

// The facts set no alphabetical flag, so order is tested here instead. orderBreaks is expected to
// report entries 36, 97, 101 and 120, such as Parnamirim at 36 standing between Doutor Severiano
// and Encanto.
TEST(RioGrandeDoNorte, OrderNamesAndAltitudes)
{
    const State s = loadedUnit(AUF20);
    EXPECT_EQ(orderBreaks(s, 166, false), (std::vector<int>{36, 97, 101, 120})) << "letter by letter";
    EXPECT_TRUE(namesUnique(s, 166));
    // Altitudes are whole and start at 0, so a lowest nonzero value of at least 2 means no entry
    // has altitude 1.
    EXPECT_GE(lowestAbove0(s, 166), 2.0f) << "every altitude but 0 is 2 or more";
}

}  // namespace
