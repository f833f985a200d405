// Mato Grosso do Sul: its loader against every fact known of the unit.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Facts for the unit loaded by AUF12. The eight zoneCounts add up to the 77 entries (32 + 18 + 25
// + 2), and contAfter is count + 1. The one pair out of order is Sete Quedas (69) before Selvíria
// (70), because the keys "setequedas" and "selviria" part at 't' against 'l'.
UnitFacts matoGrossoDoSul()
{
    // Each extreme is the row that sets one end of a range. Sete Quedas (69) at -23.97 is south
    // and Sonora (72) at -17.57 is north. Aparecida do Taboado (8) at 51.09, the smallest
    // longitude, is east. Porto Murtinho (61) is west at 57.88 and low at 90. alt0 stays empty
    // because no altitude reaches 0.
    return {
        .load = AUF12, .count = 77, .contAfter = 78,
        .names = {{1, "Água Clara"}, {68, "São Gabriel do Oeste"}, {69, "Sete Quedas"},
                  {70, "Selvíria"}, {71, "Sidrolândia"}, {77, "Vicentina"}},
        .main = {{9, "Aquidauana", 5, "CFIJK"},
                 {20, "Campo Grande", 6, "CFHIJ"},
                 {26, "Corumbá", 8, "FIJK"},
                 {28, "Coxim", 6, "CFHIJ"},
                 {32, "Dourados", 3, "BCFIJ"},
                 {41, "Ivinhema", 5, "CFIJK"},
                 {57, "Paranaíba", 6, "CFHIJ"},
                 {60, "Ponta Porã", 3, "BCFI"},
                 {76, "Três Lagoas", 6, "CFHIJ"}},
        .rows = {{1, "Água Clara", -20.44f, 52.87f, 303, 6},
                 {8, "Aparecida do Taboado", -20.09f, 51.09f, 392, 6},
                 {20, "Campo Grande", -20.44f, 54.64f, 532, 6},
                 {23, "Chapadão do Sul", -18.79f, 52.62f, 790, 6},
                 {47, "Ladário", -19, 57.6f, 114, 8},
                 {61, "Porto Murtinho", -21.69f, 57.88f, 90, 5},
                 {69, "Sete Quedas", -23.97f, 55.03f, 407, 3},
                 {72, "Sonora", -17.57f, 54.75f, 442, 6},
                 {77, "Vicentina", -22.41f, 54.43f, 368, 5}},
        .zoneCounts = {0, 0, 32, 0, 18, 25, 0, 2},
        .lat = {-23.97f, -17.57f}, .lon = {51.09f, 57.88f}, .alt = {90, 790},
        .extremes = {.north = {72}, .south = {69}, .east = {8}, .west = {61}, .high = {23},
                     .low = {61}},
        .alt0 = {}, .alt0Complete = true,
        .uniquePositions = true,
        .alphabetical = true, .outOfOrder = {{69, 70}},
    };
}

// Checks the whole fact table above against one load of AUF12.
TEST(MatoGrossoDoSul, EveryFactHolds) { checkUnit(matoGrossoDoSul()); }

// No name repeats, and every letter outside ASCII is an accented Latin letter
// (no control character).
TEST(MatoGrossoDoSul, NamesTakenTogether)
{
    // Uses a fresh load, so nothing carries over from the test above.
    const auto names = loadedNames(AUF12);
    EXPECT_TRUE(namesDistinct(names));
    // The expected string is in code-point order, so the capital Á (U+00C1) comes before every
    // lower-case letter. Any further accented letter in a name changes this string.
    EXPECT_EQ(accentedLetters(names), "Ááâãéêíóô");
}

}  // namespace
