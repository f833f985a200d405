// Paraíba: the loader against every fact known of the unit.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Facts for the unit loaded by AUF15. The zone counts 2 + 14 + 82 + 125 add up to 223, and the
// lists for zones 5, 6 and 7 hold exactly 2, 14 and 82 entries. The names include both sides of
// each alphabetical break tested below, for example Cuitegi (69) against Cuité de Mamanguape (70).
UnitFacts paraiba()
{
    // Zone 7 alone spans the unit's whole latitude range, from São Sebastião do Umbuzeiro (198) at
    // -8.15 to Belém do Brejo do Cruz (28) at -6.19. It also holds the highest altitude, Maturéia
    // (120) at 815. Pitimbu (147) at 34.81 is east and also the zone 8 longitude minimum. The
    // seven altitude-0 entries are both low and alt0.
    return {
        .load = AUF15, .count = 223, .contAfter = 224,
        .names = {{1, "Água Branca"},
                  {8, "Alhandra"},
                  {9, "São João do Rio do Peixe"},
                  {10, "Amparo"},
                  {35, "Boqueirão"},
                  {36, "Igaracy"},
                  {37, "Borborema"},
                  {69, "Cuitegi"},
                  {70, "Cuité de Mamanguape"},
                  {74, "Desterro"},
                  {75, "Vista Serrana"},
                  {76, "Diamante"},
                  {157, "Remígio"},
                  {158, "Pedro Régio"},
                  {159, "Riachão"},
                  {178, "São Bento"},
                  {179, "São Bentinho"},
                  {180, "São Domingos do Cariri"},
                  {181, "São Domingos de Pombal"},
                  {187, "São José de Espinharas"},
                  {188, "São José dos Ramos"},
                  {189, "São José de Piranhas"},
                  {212, "Sumé"},
                  {213, "Campo de Santana"},
                  {214, "Taperoá"},
                  {223, "Zabelê"}},
        .main = {{15, "Areia", 8, "FIJ"},
                 {21, "Bananeiras", 8, "FIJ"},
                 {52, "Campina Grande", 8, "FIJ"},
                 {84, "Guarabira", 8, "FIJK"},
                 {96, "João Pessoa", 8, "FIJ"},
                 {124, "Monteiro", 6, "CFHI"},
                 {220, "Umbuzeiro", 8, "FI"}},
        .rows = {{1, "Água Branca", -7.51f, 37.64f, 735, 6},
                 {9, "São João do Rio do Peixe", -6.72f, 38.44f, 245, 7},
                 {28, "Belém do Brejo do Cruz", -6.19f, 37.53f, 176, 7},
                 {36, "Igaracy", -7.18f, 38.14f, 313, 7},
                 {43, "Cachoeira dos Indios", -6.92f, 38.67f, 319, 7},
                 {56, "Casserengue", -6.75f, 35.72f, 0, 8},
                 {73, "Damião", -6.6f, 35.94f, 0, 8},
                 {75, "Vista Serrana", -6.74f, 37.57f, 240, 7},
                 {89, "Ingá", -7.28f, 35.6f, 0, 8},
                 {96, "João Pessoa", -7.11f, 34.86f, 47, 8},
                 {120, "Maturéia", -7.27f, 37.35f, 815, 7},
                 {147, "Pitimbu", -7.47f, 34.81f, 3, 8},
                 {158, "Pedro Régio", -6.63f, 35.29f, 80, 8},
                 {159, "Riachão", -6.54f, 35.62f, 0, 8},
                 {160, "Riachão do Bacamarte", -7.24f, 35.66f, 0, 8},
                 {167, "Santa Cecília", -7.74f, 35.87f, 0, 8},
                 {170, "Santa Inês", -7.62f, 38.55f, 0, 7},
                 {188, "São José dos Ramos", -7.25f, 35.38f, 140, 8},
                 {198, "São Sebastião do Umbuzeiro", -8.15f, 37.01f, 594, 7},
                 {213, "Campo de Santana", -6.49f, 35.64f, 168, 8},
                 {223, "Zabelê", -8.07f, 37.09f, 632, 6}},
        .zoneCounts = {0, 0, 0, 0, 2, 14, 82, 125},
        .zoneLists = {{5, {51, 184}},
                      {6, {1, 10, 72, 101, 112, 124, 129, 133, 152, 153, 157, 190, 215, 223}},
                      {7, {2, 9, 11, 16, 28, 29, 30, 32, 33, 34, 36, 38, 39, 43, 44, 46, 48,
                            49, 55, 57, 58, 60, 61, 64, 74, 75, 76, 79, 82, 87, 88, 91, 95, 102,
                            105, 106, 109, 110, 115, 119, 120, 123, 127, 131, 135, 136, 137, 138,
                            141, 149, 150, 151, 156, 163, 168, 169, 170, 171, 172, 173, 174, 176,
                            178, 179, 181, 182, 185, 186, 187, 189, 191, 192, 193, 195, 198, 203,
                            211, 216, 218, 219, 221, 222}}},
        .zoneLat = {{5, {-8.07f, -7.89f}}, {6, {-8.07f, -7.47f}}, {7, {-8.15f, -6.19f}},
                    {8, {-7.79f, -6.45f}}},
        .zoneLon = {{5, {36.82f, 36.84f}}, {6, {37.06f, 38.19f}}, {7, {36.45f, 38.67f}},
                    {8, {34.81f, 36.87f}}},
        .zoneAlt = {{5, {521, 577}}, {6, {319, 757}}, {7, {0, 815}}, {8, {0, 713}}},
        .lat = {-8.15f, -6.19f}, .lon = {34.81f, 38.67f}, .alt = {0, 815},
        .extremes = {.north = {28}, .south = {198}, .east = {147}, .west = {43}, .high = {120},
                     .low = {56, 73, 89, 159, 160, 167, 170}},
        .alt0 = {56, 73, 89, 159, 160, 167, 170},
        .alt0Complete = true,
    };
}

// Checks the whole fact table above against one load of AUF15.
TEST(Paraiba, EveryFactHolds) { checkUnit(paraiba()); }

TEST(Paraiba, OrderNamesAndAltitudes)
{
    // Loads AUF15 again on a fresh table for the checks outside UnitFacts.
    const State s = loadedUnit(AUF15);
    // Each break is an entry whose letter key sorts after the next one. São Bento (178) against
    // São Bentinho parts at 'o' against 'i'. "do"/"de" at 180 and "dos"/"de" at 188 part at 'o'
    // against 'e'. Remígio (157) sorts after Pedro Régio.
    EXPECT_EQ(orderBreaks(s, 223, false), (std::vector<int>{9, 36, 69, 75, 157, 178, 180, 188, 212}))
        << "letter by letter";
    EXPECT_TRUE(namesUnique(s, 223));
    // Pitimbu's altitude of 3 is the lowest shown above 0. With no altitude above 0, lowestAbove0
    // would return float max, which also passes.
    EXPECT_GE(lowestAbove0(s, 223), 2.0f) << "every altitude but 0 is 2 or more";
}

}  // namespace
