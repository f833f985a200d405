// Rio Grande do Sul: every fact known of its 486 municipalities holds after AUF21.
#include <gtest/gtest.h>

#include <algorithm>

#include "unit_checks.h"

namespace {

UnitFacts rioGrandeDoSul()
{
    return {
        .load = AUF21, .count = 486, .contAfter = 487,
        .names = {{1, "Aceguá"}, {2, "Água Santa"}, {3, "Agudo"},
                  {28, "Augusto Pestana"}, {29, "Áurea"}, {30, "Bagé"},
                  {142, "Entre-Ijuís"},
                  {224, "Lagoa dos Três Cantos"}, {225, "Lagoa Vermelha"}, {226, "Lagoão"},
                  {232, "Linha Nova"}, {233, "Maçambara"}, {240, "Marcelino Ramos"},
                  {263, "Não-Me-Toque"},
                  // the stored name lacks a letter and stands out of alphabetical order
                  {367, "Santo ngelo"}, {368, "Santo Antônio da Patrulha"},
                  {486, "Xangri-lá"}},
        .main = {{6, "Alegrete", 2, "ABCFI"}, {30, "Bagé", 2, "ABCFI"},
                 {48, "Bom Jesus", 1, "ABCF"}, {94, "Caxias do Sul", 1, "ABCF"},
                 {122, "Cruz Alta", 2, "ABCFI"}, {139, "Encruzilhada do Sul", 2, "ABCFI"},
                 {206, "Iraí", 3, "BCFIJ"}, {299, "Passo Fundo", 2, "ABCFI"},
                 {305, "Pelotas", 2, "ABCFI"}, {320, "Porto Alegre", 3, "BCFI"},
                 {338, "Rio Grande", 3, "BCFI"}, {359, "Santa Maria", 2, "ABCFI"},
                 {363, "Santa Vitória do Palmar", 2, "ABCFI"},
                 {378, "São Francisco de Paula", 1, "ABCF"},
                 {393, "São Luiz Gonzaga", 2, "ABCFI"}, {442, "Torres", 3, "BCFI"},
                 {464, "Uruguaiana", 2, "ABCFI"}},
        .rows = {{1, "Aceguá", -31.87f, 54.15f, 137, 2},
                 // given at -25.3, 49.31 with 880 m (a seat in Paraná): the real seat's
                 // position and altitude, with the zone of the row
                 {8, "Almirante Tamandaré do Sul", -28.11f, 52.9f, 602, 1},
                 {36, "Barra do Quaraí", -30.2f, 57.55f, 35, 2},
                 {48, "Bom Jesus", -28.67f, 50.42f, 1046, 1},
                 {105, "Chuí", -33.69f, 53.45f, 22, 2},
                 {232, "Linha Nova", -29.47f, 51.2f, 365, 1},
                 {233, "Maçambara", -29.14f, 56.06f, 110, 2},
                 {320, "Porto Alegre", -30.03f, 51.22f, 3, 3},
                 {367, "Santo ngelo", -28.29f, 54.26f, 281, 2},
                 {486, "Xangri-lá", -29.8f, 50.04f, 9, 1}},
        .zoneCounts = {59, 406, 21, 0, 0, 0, 0, 0},
        // the northernmost and easternmost entries follow from the seats
        .alt = {3, 1046},
        .extremes = {.south = {105}, .west = {36}, .high = {48}, .low = {320}},
        .alt0 = {}, .alt0Complete = true,
        .uniquePositions = true,
        .groups = {{.first = 1, .last = 232, .zoneCounts = std::array<int, 8>{27, 194, 11, 0, 0, 0, 0, 0},
                    .extremes = {.south = {105}, .west = {36}, .high = {48}},
                    .alt0Complete = true},
                   {.first = 233, .last = 486, .zoneCounts = std::array<int, 8>{32, 212, 10, 0, 0, 0, 0, 0},
                    .lon = Range{49.72f, 57.09f}, .alt = Range{3, 971},
                    .extremes = {.low = {320}}, .alt0Complete = true}},
        // close to alphabetical; these neighbours stand the other way round
        .alphabetical = true, .outOfOrder = {{367, 368}},
    };
}

TEST(RioGrandeDoSul, EveryFactHolds) { checkUnit(rioGrandeDoSul()); }

// Every seat lies inside the unit (about 27.0 to 33.8 S, 49.6 to 57.7 W), none
// near -25.3 or -25.83; entries 233 to 486 reach down to -33.52.
TEST(RioGrandeDoSul, EverySeatInsideTheUnit)
{
    State s;
    AUF21(s);
    float south233 = 0;
    for (int i = 1; i <= 486; ++i) {
        SCOPED_TRACE(s.Munic[i]);
        EXPECT_GE(s.CidLat[i], -33.8f);
        EXPECT_LE(s.CidLat[i], -27.0f);
        EXPECT_GE(s.CidLon[i], 49.6f);
        EXPECT_LE(s.CidLon[i], 57.7f);
        if (i >= 233) south233 = std::min(south233, s.CidLat[i]);
    }
    EXPECT_EQ(south233, -33.52f);
}

}  // namespace
