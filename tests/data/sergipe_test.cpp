// Sergipe: 75 municipalities, every one in zone 8.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// All 75 entries sit in zone 8. Santana do São Francisco (63) alone has altitude 0 and is also the
// lowest. The north and south extremes are Canindé de São Francisco at -9.66 and Indiaroba at
// -11.52.
TEST(Sergipe, EveryFactHolds)
{
    checkUnit({
        .load = AUF26, .count = 75, .contAfter = 76,
        .names = {{1, "Amparo de São Francisco"},
                  {30, "Itaporanga d'Ajuda"},
                  {63, "Santana do São Francisco"},
                  {64, "Santa Rosa de Lima"},
                  {75, "Umbaúba"}},
        .main = {{3, "Aracaju", 8, "FIJ"}, {28, "Itabaianinha", 8, "FIJ"}, {56, "Propriá", 8, "FIJK"}},
        .rows = {{1, "Amparo de São Francisco", -10.13f, 36.92f, 12, 8},
                 {3, "Aracaju", -10.91f, 37.07f, 4, 8},
                 {8, "Brejo Grande", -10.42f, 36.46f, 30, 8},
                 {11, "Canindé de São Francisco", -9.66f, 37.79f, 38, 8},
                 {13, "Carira", -10.36f, 37.7f, 351, 8},
                 {26, "Indiaroba", -11.52f, 37.51f, 26, 8},
                 {54, "Poço Verde", -10.71f, 38.18f, 268, 8},
                 {63, "Santana do São Francisco", -10.29f, 36.6f, 0, 8},
                 {75, "Umbaúba", -11.38f, 37.65f, 130, 8}},
        .zoneCounts = {0, 0, 0, 0, 0, 0, 0, 75},
        .lat = {-11.52f, -9.66f}, .lon = {36.46f, 38.18f}, .alt = {0, 351},
        .extremes = {.north = {11}, .south = {26}, .east = {8}, .west = {54}, .high = {13}, .low = {63}},
        .alt0 = {63}, .alt0Complete = true,
        .uniquePositions = true,
        // Santana do São Francisco before Santa Rosa de Lima is in order letter by letter.
        .alphabetical = true,
    });
}

// Checks the names of AUF26 together: namesDistinct must hold, and accentedLetters must return
// exactly the expected string, so a name that gains or loses an accented letter changes the
// result.
TEST(Sergipe, NamesTakenTogether)
{
    const auto names = loadedNames(AUF26);
    EXPECT_TRUE(namesDistinct(names));
    EXPECT_EQ(accentedLetters(names), "áâãçéóú");
}

}  // namespace
