// Amapá, given whole: its facts pass the unit check, and a wrong fact of each
// kind makes the check fail.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "unit_checks.h"

namespace {

UnitFacts amapa()
{
    // All 16 entries are given as full rows, so every stored value is checked. Entries 6 to 8 form
    // a group whose latitudes span -1.12 (entry 6) to -0.04 (entry 7). The first band lists the
    // five entries with latitude below 0: 6, 7, 8, 13 and 16. The second counts entries above -1
    // and below 1. That is 10, since entry 6 at -1.12 is left out while 16 at -0.92 is kept.
    // Entries 1 and 12 tie at longitude 50.79, and 8 and 11 tie at altitude 60.
    return {
        .load = AUF03, .count = 16, .contAfter = 17,
        .names = {{1, "Amapá"}, {16, "Vitória do Jari"}},
        .main = {{7, "Macapá", 8, "FJK"}},
        .rows = {{1, "Amapá", 2.05f, 50.79f, 8, 8},
                 {2, "Calçoene", 2.49f, 50.94f, 12, 8},
                 {3, "Cutias", 0.99f, 50.8f, 0, 8},
                 {4, "Ferreira Gomes", 0.86f, 51.17f, 50, 8},
                 {5, "Itaubal", 0.71f, 50.8f, 27, 8},
                 {6, "Laranjal do Jari", -1.12f, 52, 22, 8},
                 {7, "Macapá", -0.04f, 51.06f, 16, 8},
                 {8, "Mazagão", -0.11f, 51.29f, 60, 8},
                 {9, "Oiapoque", 3.84f, 51.83f, 10, 8},
                 {10, "Pedra Branca do Amapari", 0.77f, 51.94f, 0, 8},
                 {11, "Porto Grande", 0.71f, 51.41f, 60, 8},
                 {12, "Pracuúba", 1.74f, 50.79f, 0, 8},
                 {13, "Santana", -0.06f, 51.18f, 15, 8},
                 {14, "Serra do Navio", 0.89f, 52, 0, 8},
                 {15, "Tartarugalzinho", 1.5f, 50.91f, 13, 8},
                 {16, "Vitória do Jari", -0.92f, 52.4f, 0, 8}},
        .zoneCounts = {0, 0, 0, 0, 0, 0, 0, 16},
        .lat = {-1.12f, 3.84f}, .lon = {50.79f, 52.4f}, .alt = {0, 60},
        .extremes = {.north = {9}, .south = {6}, .east = {1, 12}, .west = {16}, .high = {8, 11},
                     .low = {3, 10, 12, 14, 16}},
        .alt0 = {3, 10, 12, 14, 16}, .alt0Complete = true,
        .uniquePositions = true,
        .groups = {{.first = 6, .last = 8, .lat = Range{-1.12f, -0.04f}}},
        .bands = {{.col = Col::lat, .below = 0, .entries = std::vector<int>{6, 7, 8, 13, 16}},
                  {.col = Col::lat, .above = -1, .below = 1, .count = 10}},
        .alphabetical = true,
    };
}

// checkUnit must pass on the true facts before the spoiled copies below mean anything.
TEST(Amapa, EveryFactHolds) { checkUnit(amapa()); }

// Each wrong fact is one failure of the check.
TEST(UnitCheck, CatchesEachWrongFact)
{
    // Each case pairs a label for the trace with a function that makes one fact of the true set
    // wrong.
    struct Case {
        const char* what;
        void (*spoil)(UnitFacts&);
    };
    // Each spoil is a worked mismatch. Cont 16 is one short of 17. rows[4] is entry 5, whose
    // latitude 0.71 becomes 0.72. The altitude maximum 60 becomes 61. East keeps only entry 1,
    // though entry 12 ties it. The band count is 11 instead of 10. The shared, order and zone-list
    // spoils add facts that Amapá's true set does not claim.
    const Case cases[] = {
        {"Cont", [](UnitFacts& f) { f.contAfter = 16; }},
        {"name", [](UnitFacts& f) { f.names[1].name = "Vitoria do Jari"; }},
        {"letters", [](UnitFacts& f) { f.main[0].letters = "FIJK"; }},
        {"row value", [](UnitFacts& f) { f.rows[4].lat = 0.72f; }},
        {"histogram", [](UnitFacts& f) { f.zoneCounts = {0, 0, 0, 0, 0, 0, 1, 15}; }},
        {"zone list", [](UnitFacts& f) { f.zoneLists[8] = {1, 2}; }},
        {"range", [](UnitFacts& f) { f.alt = {0, 61}; }},
        {"zone range", [](UnitFacts& f) { f.zoneLat[8] = {-1.12f, 3.85f}; }},
        {"extreme", [](UnitFacts& f) { f.extremes.east = {1}; }},
        {"altitude 0", [](UnitFacts& f) { f.alt0.pop_back(); }},
        {"not main", [](UnitFacts& f) { f.main.clear(); }},
        {"shared", [](UnitFacts& f) { f.sharedPositions = {{5, 11}}; }},
        {"band", [](UnitFacts& f) { f.bands[1].count = 11; }},
        {"order", [](UnitFacts& f) { f.outOfOrder = {{1, 2}}; }},
        {"group", [](UnitFacts& f) { f.groups[0].zoneCounts = std::array<int, 8>{0, 0, 0, 0, 0, 0, 0, 2}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so one spoil never carries into the next.
        UnitFacts f = amapa();
        c.spoil(f);
        // The empty substring matches any message. The case passes only if checkUnit reports at
        // least one nonfatal failure.
        EXPECT_NONFATAL_FAILURE(checkUnit(f), "");
    }
}

TEST(UnitCheck, SortKeys)
{
    // letterKey lowercases, drops accents and removes spaces and apostrophes. wordKey also
    // lowercases and drops accents but keeps the spaces.
    EXPECT_EQ(letterKey("Água Azul do Norte"), "aguaazuldonorte");
    EXPECT_EQ(letterKey("Pau d'Arco"), "paudarco");
    EXPECT_EQ(wordKey("Mãe do Rio"), "mae do rio");
    EXPECT_EQ(wordKey("Óbidos"), "obidos");
}

}  // namespace
