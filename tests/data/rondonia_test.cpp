// Rondônia: every fact known of its 51 entries, checked on its loader.
#include <gtest/gtest.h>

#include "unit_checks.h"

namespace {

// A namespace-scope constant checked by the test below. All 51 entries are in zone 8, and only
// Porto Velho at 36 carries climate letters, so every other Clima must be empty. The eight lowest
// entries are exactly the eight at altitude 0, and with alt0Complete no other entry may be 0.
const UnitFacts kRondonia = {
    .load = AUF22, .count = 51, .contAfter = 52,
    .names = {{1, "Alto Alegre dos Parecis"},
              {3, "Alvorada d'Oeste"},
              {18, "Espigão d'Oeste"},
              {20, "Guajará-Mirim"},
              {23, "Ji-Paraná"},
              {24, "Machadinho d'Oeste"},
              {28, "Nova Brasilândia d'Oeste"},
              {41, "Santa Luzia d'Oeste"},
              {42, "São Felipe d'Oeste"},
              {51, "Vilhena"}},
    .main = {{36, "Porto Velho", 8, "FIJK"}},
    .rows = {{1, "Alto Alegre dos Parecis", -12.12f, 61.85f, 405, 8},
             {2, "Alto Paraíso", -9.71f, 63.32f, 0, 8},
             {6, "Cabixi", -13.49f, 60.55f, 230, 8},
             {9, "Campo Novo de Rondônia", -10.59f, 63.61f, 0, 8},
             {10, "Candeias do Jamari", -8.81f, 63.69f, 0, 8},
             {20, "Guajará-Mirim", -10.78f, 65.34f, 128, 8},
             {21, "Itapuã do Oeste", -9.2f, 63.17f, 0, 8},
             {27, "Monte Negro", -10.29f, 63.32f, 0, 8},
             {31, "Novo Horizonte do Oeste", -11.69f, 61.99f, 0, 8},
             {36, "Porto Velho", -8.76f, 63.9f, 85, 8},
             {39, "Rio Crespo", -9.7f, 62.89f, 0, 8},
             {45, "Seringueiras", -11.79f, 63.03f, 0, 8},
             {51, "Vilhena", -12.74f, 60.14f, 600, 8}},
    .zoneCounts = {0, 0, 0, 0, 0, 0, 0, 51},
    .lat = {-13.49f, -8.76f}, .lon = {60.14f, 65.34f}, .alt = {0, 600},
    .extremes = {.north = {36},
                  .south = {6},
                  .east = {51},
                  .west = {20},
                  .high = {51},
                  .low = {2, 9, 10, 21, 27, 31, 39, 45}},
    .alt0 = {2, 9, 10, 21, 27, 31, 39, 45},
    .alt0Complete = true,
    .uniquePositions = true,
    .alphabetical = true,
};

}  // namespace

TEST(Rondonia, EveryFactHolds) { checkUnit(kRondonia); }

// Pará, then Rondônia, then Acre: each leaves the entries above its count.
TEST(Rondonia, BetweenLargerAndSmallerUnits)
{
    // AUF14 loads more entries than AUF22, so after AUF22 entries 52 and 143 must still hold
    // AUF14's names. AUF01 then sets NCid to 22 and leaves entry 23 and the climate letters of
    // entry 36 as AUF22 wrote them. This shows that a load writes only entries 1 to its own count,
    // Clima included.
    State s;
    AUF14(s);
    AUF22(s);
    EXPECT_EQ(s.NCid, 51);
    EXPECT_EQ(s.Munic[52], "Gurupá");
    EXPECT_EQ(s.Munic[143], "Xinguara");
    AUF01(s);
    EXPECT_EQ(s.NCid, 22);
    EXPECT_EQ(s.Munic[23], "Ji-Paraná");
    EXPECT_EQ(s.Clima[36], "FIJK");
}
