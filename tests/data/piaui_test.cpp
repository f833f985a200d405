// Piauí: the loader against every fact known of the unit.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Facts for the unit loaded by AUF18. The zone counts 6 + 189 + 26 add up to 221, and the lists
// for zones 6 and 8 hold exactly 6 and 26 entries. Sebastião Barros (204) appears both in the zone
// 6 list and as a zone 6 row.
UnitFacts piaui()
{
    // Fartura do Piauí (79) and São Raimundo Nonato (203) both sit at -9.01, 42.69, hence
    // sharedPositions. Ilha Grande (93) at -2.86 is north, Pio IX (159) at 40.57 east, Santa
    // Filomena (174) at 45.92 west, and Dirceu Arcoverde (72) at 740 the highest. The 18
    // altitude-0 entries are both low and alt0.
    return {
        .load = AUF18, .count = 221, .contAfter = 222,
        .names = {{1, "Acauã"},
                  {18, "Barra d'Alcântara"},
                  {69, "Curralinhos"},
                  {70, "Curral Novo do Piauí"},
                  {74, "Domingos Mourão"},
                  {75, "Dom Inocêncio"},
                  {111, "Lagoinha do Piauí"},
                  {112, "Lagoa Alegre"},
                  {113, "Lagoa do Barro do Piauí"},
                  {114, "Lagoa de São Francisco"},
                  {116, "Lagoa do Sítio"},
                  {141, "Olho d'Água do Piauí"},
                  {155, "Pedro Laurentino"},
                  {156, "Nova Santa Rita"},
                  {157, "Picos"},
                  {176, "Santana do Piauí"},
                  {177, "Santa Rosa do Piauí"},
                  {221, "Wall Ferraz"}},
        .main = {{82, "Floriano", 7, "FHIJK"},
                 {149, "Parnaíba", 8, "FIJ"},
                 {152, "Paulistana", 7, "DFHIJ"},
                 {157, "Picos", 7, "DFHIJ"},
                 {213, "Teresina", 7, "FHIJK"}},
        .rows = {{1, "Acauã", -8.21f, 41.08f, 374, 7},
                 {5, "Alegrete do Piauí", -7.24f, 40.85f, 0, 7},
                 {32, "Bonfim do Piauí", -9.16f, 42.87f, 0, 7},
                 {38, "Cabeceiras do Piauí", -4.47f, 42.31f, 0, 7},
                 {41, "Caldeirão Grande do Piauí", -7.33f, 40.64f, 0, 7},
                 {61, "Colônia do Piauí", -7.23f, 42.17f, 0, 7},
                 {63, "Coronel José Dias", -8.81f, 42.51f, 0, 7},
                 {72, "Dirceu Arcoverde", -9.34f, 42.42f, 740, 7},
                 {79, "Fartura do Piauí", -9.01f, 42.69f, 0, 7},
                 {93, "Ilha Grande", -2.86f, 41.82f, 10, 8},
                 {99, "Jacobina do Piauí", -7.93f, 41.21f, 0, 7},
                 {101, "Jardim do Mulato", -6.09f, 42.62f, 0, 7},
                 {112, "Lagoa Alegre", -4.51f, 42.62f, 0, 7},
                 {113, "Lagoa do Barro do Piauí", -8.47f, 41.52f, 0, 7},
                 {122, "Marcolândia", -7.44f, 40.66f, 0, 7},
                 {149, "Parnaíba", -2.9f, 41.77f, 5, 8},
                 {151, "Patos do Piauí", -7.67f, 41.24f, 0, 7},
                 {159, "Pio IX", -6.84f, 40.57f, 495, 7},
                 {174, "Santa Filomena", -9.11f, 45.92f, 277, 7},
                 {176, "Santana do Piauí", -6.94f, 41.52f, 0, 7},
                 {177, "Santa Rosa do Piauí", -6.79f, 42.29f, 0, 7},
                 {181, "São Braz do Piauí", -9.22f, 43.01f, 0, 7},
                 {197, "São Lourenço do Piauí", -9.17f, 42.54f, 0, 7},
                 {203, "São Raimundo Nonato", -9.01f, 42.69f, 332, 7},
                 {204, "Sebastião Barros", -10.82f, 44.83f, 500, 6},
                 {213, "Teresina", -5.09f, 42.8f, 72, 7},
                 {217, "Várzea Branca", -9.24f, 42.96f, 0, 7},
                 {221, "Wall Ferraz", -7.23f, 41.91f, 160, 7}},
        .zoneCounts = {0, 0, 0, 0, 0, 6, 189, 26},
        .zoneLists = {{6, {16, 64, 65, 109, 148, 204}},
                      {8, {22, 31, 36, 40, 45, 52, 55, 56, 58, 78, 93, 105, 106, 118, 119,
                            120, 125, 126, 133, 134, 137, 149, 160, 162, 191, 193}}},
        .lat = {-10.82f, -2.86f}, .lon = {40.57f, 45.92f}, .alt = {0, 740},
        .extremes = {.north = {93}, .south = {204}, .east = {159}, .west = {174}, .high = {72},
                     .low = {5, 32, 38, 41, 61, 63, 79, 99, 101, 112, 113, 122, 151, 176, 177,
                             181, 197, 217}},
        .alt0 = {5, 32, 38, 41, 61, 63, 79, 99, 101, 112, 113, 122, 151, 176, 177, 181, 197, 217},
        .alt0Complete = true,
        .sharedPositions = {{79, 203}},
    };
}

// Checks the whole fact table above against one load of AUF18.
TEST(Piaui, EveryFactHolds) { checkUnit(piaui()); }

TEST(Piaui, OrderNamesAndAltitudes)
{
    const State s = loadedUnit(AUF18);
    // Lagoinha (111) sorts after Lagoa Alegre at 'i' against 'a'. "lagoado" (113) sorts after
    // "lagoade" at 'o' against 'e'. Pedro Laurentino (155) sorts after Nova Santa Rita.
    EXPECT_EQ(orderBreaks(s, 221, false), (std::vector<int>{111, 113, 155})) << "letter by letter";
    for (int i : {69, 74, 176}) {
        // Word by word, a blank sorts before every letter. "curralinhos" > "curral novo" and
        // "santana" > "santa rosa", even though both pairs are in order letter by letter.
        EXPECT_GT(orderKey(s.Munic[i], true), orderKey(s.Munic[i + 1], true)) << "blanks count at " << i;
    }
    EXPECT_TRUE(namesUnique(s, 221));
    // Besides letters only blanks, and apostrophes in entries 18 and 141.
    for (int i = 1; i <= 221; ++i) {
        const std::string& name = s.Munic[i];
        for (char c : name) {
            const auto b = static_cast<unsigned char>(c);
            // Every byte of 0x80 or above passes, so this constrains only the ASCII part of each
            // name.
            EXPECT_TRUE(b >= 0x80 || std::isalpha(b) || c == ' ' || c == '\'') << name;
        }
        // Comparing the two booleans also fails when entry 18 or 141 loses its apostrophe.
        EXPECT_EQ(name.find('\'') != std::string::npos, i == 18 || i == 141) << name;
    }
    // Parnaíba's 5 is below Ilha Grande's 10 and every other altitude above 0.
    EXPECT_EQ(lowestAbove0(s, 221), 5.0f) << "entry 149 holds the lowest altitude above 0";
}

}  // namespace
