// Rio de Janeiro: 91 municipalities, 16 of them main cities.
#include <gtest/gtest.h>

#include "unit_checks.h"

namespace {

// Builds the facts inline and hands them to checkUnit. That function sets Cont to 500 before
// running AUF19, so the expected 92, one past the 91 entries, shows that the loader assigns Cont
// rather than keeping or adding to it.
TEST(RioDeJaneiro, EveryFactHolds)
{
    // The zone counts 4 + 48 + 32 + 7 add up to the 91 entries. Entries 37 and 67 both have
    // altitude 2, so both are listed as lowest. With alt0 empty and marked complete, no entry may
    // have altitude 0. Each outOfOrder pair must fail both sort keys, e.g. Comendador Levy
    // Gasparian standing before Campos dos Goytacazes.
    checkUnit({
        .load = AUF19, .count = 91, .contAfter = 92,
        .names = {{1, "Angra dos Reis"},
                  {2, "Aperibé"},
                  {16, "Comendador Levy Gasparian"},
                  {17, "Campos dos Goytacazes"},
                  {70, "São Francisco de Itabapoana"},
                  {71, "São Fidélis"},
                  {91, "Volta Redonda"}},
        .main = {{1, "Angra dos Reis", 8, "FIJ"},
                 {11, "Bom Jesus do Itabapoana", 5, "CFIJ"},
                 {12, "Cabo Frio", 8, "FIJ"},
                 {17, "Campos dos Goytacazes", 5, "CFIJ"},
                 {20, "Carmo", 3, "BCFIJ"},
                 {23, "Cordeiro", 3, "BCFIJ"},
                 {33, "Itaperuna", 5, "CFIJ"},
                 {37, "Macaé", 5, "CFIJ"},
                 {47, "Niterói", 5, "CFIJ"},
                 {48, "Nova Friburgo", 2, "ABCFI"},
                 {54, "Petrópolis", 3, "BCF"},
                 {56, "Piraí", 3, "BCFIJ"},
                 {62, "Resende", 3, "BCFIJ"},
                 {67, "Rio de Janeiro", 8, "FIJ"},
                 {85, "Teresópolis", 2, "ABCFI"},
                 {90, "Vassouras", 3, "BCFIJ"}},
        .rows = {{1, "Angra dos Reis", -23, 44.32f, 6, 8},
                 {37, "Macaé", -22.37f, 41.79f, 2, 5},
                 {52, "Parati", -23.22f, 44.71f, 5, 3},
                 {67, "Rio de Janeiro", -22.9f, 43.2f, 2, 8},
                 {70, "São Francisco de Itabapoana", -21.3f, 40.96f, 8, 5},
                 {85, "Teresópolis", -22.41f, 42.96f, 871, 2},
                 {89, "Varre-Sai", -20.93f, 41.87f, 680, 3},
                 {91, "Volta Redonda", -22.52f, 44.1f, 390, 3}},
        .zoneCounts = {0, 4, 48, 0, 32, 0, 0, 7},
        .lat = {-23.22f, -20.93f}, .lon = {40.96f, 44.71f}, .alt = {2, 871},
        .extremes = {.north = {89}, .south = {52}, .east = {70}, .west = {52}, .high = {85}, .low = {37, 67}},
        .alt0 = {}, .alt0Complete = true,
        .uniquePositions = true,
        .alphabetical = true, .outOfOrder = {{16, 17}, {70, 71}},
    });
}

}  // namespace
