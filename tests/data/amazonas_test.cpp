// Amazonas: every fact known of its 62 entries, checked on its loader.
#include <gtest/gtest.h>

#include "unit_checks.h"

namespace {

// Unit 4 is held as a constant rather than built by a function. All 62 entries are in zone 8, and
// entry 25 is both the westernmost (72.58) and the only one at altitude 0.
const UnitFacts kAmazonas = {
    .load = AUF04, .count = 62, .contAfter = 63,
    .names = {{1, "Alvarães"},
              {62, "Urucurituba"}},
    .main = {{8, "Barcelos", 8, "FJK"},
             {20, "Coari", 8, "FJK"},
             {24, "Fonte Boa", 8, "FJK"},
             {26, "Humaitá", 8, "FIJK"},
             {29, "Itacoatiara", 8, "FJK"},
             {38, "Manaus", 8, "FJK"},
             {46, "Parintins", 8, "JK"},
             {58, "Tefé", 8, "FJK"}},
    .rows = {{1, "Alvarães", -3.22f, 64.8f, 75, 8},
             {8, "Barcelos", -0.97f, 62.92f, 47, 8},
             {13, "Boca do Acre", -8.75f, 67.39f, 116, 8},
             {25, "Guajará", -7.54f, 72.58f, 0, 8},
             {27, "Ipixuna", -7.05f, 71.69f, 190, 8},
             {38, "Manaus", -3.1f, 60.02f, 92, 8},
             {42, "Nhamundá", -2.19f, 56.71f, 25, 8},
             {46, "Parintins", -2.62f, 56.73f, 27, 8},
             {50, "Santa Isabel do Rio Negro", -0.41f, 65.02f, 60, 8},
             {52, "São Gabriel da Cachoeira", -0.12f, 67.09f, 132, 8},
             {62, "Urucurituba", -3.13f, 58.15f, 40, 8}},
    .zoneCounts = {0, 0, 0, 0, 0, 0, 0, 62},
    .lat = {-8.75f, -0.12f}, .lon = {56.71f, 72.58f}, .alt = {0, 190},
    .extremes = {.north = {52},
                  .south = {13},
                  .east = {42},
                  .west = {25},
                  .high = {27},
                  .low = {25}},
    .alt0 = {25},
    .alt0Complete = true,
    .uniquePositions = true,
    .bands = {{.col = Col::lat, .above = -1, .below = 0, .entries = std::vector<int>{8, 50, 52}}},
    .alphabetical = true,
};

}  // namespace

// The band fact says only entries 8, 50 and 52, at latitudes -0.97, -0.41 and -0.12, lie above -1
// and below 0. Every other entry must fall outside that strip.
TEST(Amazonas, EveryFactHolds) { checkUnit(kAmazonas); }
