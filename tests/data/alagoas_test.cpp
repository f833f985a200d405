// Alagoas: the loader against every fact known of the unit.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Facts for unit 2: 101 entries, with Cont left at 102. The zone histogram puts 3 entries in zone
// 5 (entries 1, 26 and 68) and 98 in zone 8, which adds up to the count. Entries 14 and 38 share
// the northernmost latitude -8.84, so both are listed as north. Four entries are at altitude 0,
// and alt0Complete claims no other entry is.
UnitFacts alagoas()
{
    return {
        .load = AUF02, .count = 101, .contAfter = 102,
        .names = {{1, "Água Branca"},
                  {48, "Maragogi"},
                  {51, "Maribondo"},
                  {52, "Mar Vermelho"},
                  {60, "Olho d'Água das Flores"},
                  {61, "Olho d'Água do Casado"},
                  {62, "Olho d'Água Grande"},
                  {96, "Tanque d'Arca"},
                  {101, "Viçosa"}},
        .main = {{1, "Água Branca", 5, "CFI"},
                 {2, "Anadia", 8, "FIJ"},
                 {24, "Coruripe", 8, "FIJ"},
                 {46, "Maceió", 8, "FIJ"},
                 {66, "Palmeira dos Índios", 8, "FIJ"},
                 {67, "Pão de Açúcar", 8, "FIJK"},
                 {74, "Pilar", 8, "FIJ"},
                 {79, "Porto de Pedras", 8, "FIJ"}},
        .rows = {{1, "Água Branca", -9.26f, 37.94f, 570, 5},
                 {14, "Campestre", -8.84f, 35.57f, 0, 8},
                 {28, "Estrela de Alagoas", -9.39f, 36.76f, 0, 8},
                 {38, "Jacuípe", -8.84f, 35.46f, 74, 8},
                 {46, "Maceió", -9.66f, 35.73f, 16, 8},
                 {48, "Maragogi", -9.01f, 35.22f, 5, 8},
                 {52, "Mar Vermelho", -9.44f, 36.39f, 542, 8},
                 {53, "Mata Grande", -9.12f, 37.73f, 633, 8},
                 {68, "Pariconha", -9.25f, 38, 0, 5},
                 {69, "Paripueira", -9.46f, 35.55f, 0, 8},
                 {73, "Piaçabuçu", -10.4f, 36.43f, 3, 8},
                 {101, "Viçosa", -9.37f, 36.24f, 210, 8}},
        .zoneCounts = {0, 0, 0, 0, 3, 0, 0, 98},
        .zoneLists = {{5, {1, 26, 68}}},
        .zoneLat = {{5, {-9.39f, -9.25f}}, {8, {-10.4f, -8.84f}}},
        .zoneLon = {{5, {37.94f, 38}}, {8, {35.22f, 37.83f}}},
        .zoneAlt = {{5, {0, 570}}, {8, {0, 633}}},
        .lat = {-10.4f, -8.84f}, .lon = {35.22f, 38}, .alt = {0, 633},
        .extremes = {.north = {14, 38}, .south = {73}, .east = {48}, .west = {68}, .high = {53},
                     .low = {14, 28, 68, 69}},
        .alt0 = {14, 28, 68, 69},
        .alt0Complete = true,
        .uniquePositions = true,
    };
}

// A fact that checkUnit finds false is reported as a nonfatal failure, as the Amapá spoil cases
// show, so the test goes on to the other facts.
TEST(Alagoas, EveryFactHolds) { checkUnit(alagoas()); }

TEST(Alagoas, OrderAndNames)
{
    const State s = loadedUnit(AUF02);
    // letterKey drops spaces and apostrophes, and by that key the whole table is in order.
    EXPECT_TRUE(orderBreaks(s, 101, false).empty()) << "letter by letter";
    // By wordKey the space sorts before any letter. So "mar vermelho" (52) sorts before
    // "maribondo" (51), and the only break shows at 51.
    EXPECT_EQ(orderBreaks(s, 101, true), (std::vector<int>{51})) << "word by word";
    EXPECT_TRUE(namesUnique(s, 101));
    // The plain apostrophe, in four names.
    std::vector<int> apostrophes;
    for (int i = 1; i <= 101; ++i)
        if (s.Munic[i].find('\'') != std::string::npos) apostrophes.push_back(i);
    // The apostrophe list is exact, so a name with an apostrophe added or lost at any of the 101
    // entries fails here.
    EXPECT_EQ(apostrophes, (std::vector<int>{60, 61, 62, 96}));
}

}  // namespace
