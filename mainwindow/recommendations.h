#pragma once
// Recommendation tables of the eight bioclimatic zones and the lookup that
// turns a zone into the texts of the value cells and the strategy marks.
#include <array>
#include <string>

#include "mainwindow/state.h"

struct Recommendations {
    // Limits per wall and roof type (entries 1 to 3; entry 0 empty).
    Table<std::string, 3> ParU, ParAtraso, ParFS, CobU, CobAtraso, CobFS;
    // Per zone (entries 1 to 8; entry 0 empty or 0).
    Table<int16_t, 8> TipoPar, TipoCob;
    Table<std::string, 8> Estrat, Aberturas;
};

// Start-up: fills the tables in the order walls, roofs, then zones 1 to 8.
void fillRecommendations(Recommendations& r);

// One strategy row of the recommendations panel, top to bottom.
struct StrategyRow {
    const char* caption;
    int captionCell;  // Label3 index of the caption
    int cell;         // Label6 index of the strategy cell
    char letter;
};
extern const std::array<StrategyRow, 11> kStrategyRows;

// Label3 indexes of the seven value cells, in the order the lookup writes them:
// wall U, roof U, wall lag, roof lag, wall solar factor, roof solar factor, openings.
constexpr std::array<int, 7> kAdviceCells = {14, 8, 17, 16, 20, 19, 35};

struct Advice {
    std::array<std::string, 7> texts;  // for kAdviceCells, in that order
    std::array<bool, 11> marked{};     // by Label6 index
};

// Zone index z, 0 to 8 (0 gives empty texts and no marks); outside that a range error.
Advice lookup(const Recommendations& r, int z);
