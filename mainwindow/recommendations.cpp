/*
 * Fills the wall, roof and zone tables once at start-up, then answers a zone with its seven value
 * texts and the strategy cells to mark. The zone picks a wall type and a roof type, and those pick
 * the limit texts. Each letter of the zone's strategy string is matched against the letters of
 * kStrategyRows.
 */
#include "mainwindow/recommendations.h"

const std::array<StrategyRow, 11> kStrategyRows = {{
    {" Aquecimento solar da edificação", 22, 0, 'A'},
    {" Paredes internas pesadas", 23, 1, 'B'},
    {" Aquecimento artificial necessário", 24, 2, 'I'},
    {" Permitir a insolação dos ambientes", 32, 10, 'J'},
    {" Refrigeração evaporativa", 25, 3, 'C'},
    {" Inércia térmica para resfriamento", 26, 4, 'D'},
    {" Ventilação cruzada", 27, 5, 'E'},
    {" Ventilação seletriva (alguns horários)", 28, 6, 'F'},
    {" Ventilação cruzada permanente", 29, 7, 'G'},
    {" Refrigeração artificial necessária", 31, 9, 'H'},
    {" Sombrear aberturas (proteção solar)", 30, 8, 'K'},
}};

void fillRecommendations(Recommendations& r)
{
    const char* wall[3][3] = {{"< 3,0", "< 4,3", "< 5,0"}, {"< 3,6", "< 4,3", "< 4,0"}, {"< 2,2", "> 6,5", "< 3,5"}};
    const char* roof[3][3] = {{"< 2,3", "< 3,3", "< 6,5"}, {"< 2,0", "< 3,3", "< 6,5"}, {"< 2,0", "> 6,5", "< 6,5"}};
    // Row t-1 of each array is type t; its columns are the U limit, the lag and the solar factor.
    for (int t = 1; t <= 3; ++t) {
        r.ParU[t] = wall[t - 1][0];
        r.ParAtraso[t] = wall[t - 1][1];
        r.ParFS[t] = wall[t - 1][2];
    }
    for (int t = 1; t <= 3; ++t) {
        r.CobU[t] = roof[t - 1][0];
        r.CobAtraso[t] = roof[t - 1][1];
        r.CobFS[t] = roof[t - 1][2];
    }
    struct Zone {
        const char* estrat;
        const char* aberturas;
        int16_t par, cob;
    };
    const Zone zones[8] = {
        {"ABIJ", "15 a 25", 1, 2},   {"ABIJE", "15 a 25", 1, 2}, {"ABEJ", "15 a 25", 2, 2},
        {"ABCDFK", "15 a 25", 3, 2}, {"BEK", "15 a 25", 2, 2},   {"BCDFK", "15 a 25", 3, 2},
        {"CDFHK", "10 a 15", 3, 3},  {"GHK", "> 40", 2, 1},
    };
    for (int z = 1; z <= 8; ++z) {
        r.Estrat[z] = zones[z - 1].estrat;
        r.Aberturas[z] = zones[z - 1].aberturas;
        r.TipoPar[z] = zones[z - 1].par;
        r.TipoCob[z] = zones[z - 1].cob;
    }
}

Advice lookup(const Recommendations& r, int z)
{
    const int w = r.TipoPar[z];
    const int c = r.TipoCob[z];
    Advice a;
    // For zone 8 (wall type 2, roof type 1) this gives "< 3,6", "< 2,3", "< 4,3", "< 3,3", "<
    // 4,0", "< 6,5" and "> 40".
    a.texts = {r.ParU[w], r.CobU[c], r.ParAtraso[w], r.CobAtraso[c], r.ParFS[w], r.CobFS[c], r.Aberturas[z]};
    // Zone 1's "ABIJ" marks cells 0, 1, 2 and 10.
    for (char letter : r.Estrat[z])
        for (const StrategyRow& row : kStrategyRows)
            if (letter == row.letter) a.marked[static_cast<size_t>(row.cell)] = true;
    return a;
}
