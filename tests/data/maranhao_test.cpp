// Maranhão: the loader against every fact known of the unit.
#include <gtest/gtest.h>

#include "names.h"
#include "unit_checks.h"

namespace {

// Facts for unit 10: 217 entries, all in zone 7 (53 entries) or zone 8 (164). The zone 7 list is
// given in full, so the zone 8 entries are all the others. The altitude-0 list names 35 entries
// and is declared complete. Each of those entries therefore also appears among the lowest, since
// the unit minimum is 0.
UnitFacts maranhao()
{
    return {
        .load = AUF10, .count = 217, .contAfter = 218,
        .names = {{1, "Açailândia"},
                  {28, "Belágua"},
                  {29, "Bela Vista do Maranhão"},
                  {101, "Lago Verde"},
                  {102, "Lagoa do Mato"},
                  {103, "Lago dos Rodrigues"},
                  {104, "Lagoa Grande do Maranhão"},
                  {167, "Santa Rita"},
                  {168, "Santana do Maranhão"},
                  {217, "Zé Doca"}},
        .main = {{26, "Barra do Corda", 7, "FHIJK"},
                 {50, "Carolina", 7, "FHIJ"},
                 {52, "Caxias", 7, "FHIJK"},
                 {63, "Coroatá", 8, "FIJK"},
                 {84, "Grajaú", 7, "FHIJK"},
                 {90, "Imperatriz", 7, "FHIJK"},
                 {172, "São Bento", 8, "FIJK"},
                 {186, "São Luís", 8, "JK"},
                 {208, "Turiaçu", 8, "FIJ"},
                 {217, "Zé Doca", 8, "FIJK"}},
        .rows = {{1, "Açailândia", -4.94f, 47.5f, 240, 8},
                 {5, "Aldeias Altas", -4.62f, 43.47f, 94, 7},
                 {6, "Altamira do Maranhão", -4.06f, 45.49f, 0, 8},
                 {8, "Alto Alegre do Pindaré", -3.69f, 45.9f, 0, 8},
                 {9, "Alto Parnaíba", -9.11f, 45.92f, 282, 7},
                 {10, "Amapá do Maranhão", -1.57f, 45.92f, 0, 8},
                 {14, "Apicum-Açu", -1.46f, 45.1f, 0, 8},
                 {15, "Araguanã", -2.95f, 45.66f, 0, 8},
                 {16, "Araioses", -2.89f, 41.9f, 6, 8},
                 {29, "Bela Vista do Maranhão", -3.73f, 45.31f, 0, 8},
                 {32, "Bernardo do Mearim", -4.58f, 44.76f, 0, 8},
                 {33, "Boa Vista do Gurupi", -1.79f, 46.3f, 0, 8},
                 {35, "Bom Jesus das Selvas", -4.42f, 46.76f, 0, 8},
                 {36, "Bom Lugar", -4.22f, 45.04f, 0, 8},
                 {38, "Brejo de Areia", -4.11f, 45.49f, 0, 8},
                 {41, "Buriticupu", -4.34f, 46.4f, 0, 8},
                 {51, "Carutapera", -1.19f, 46.02f, 26, 8},
                 {55, "Centro do Guilherme", -2.37f, 46, 0, 8},
                 {56, "Centro Novo do Maranhão", -2.1f, 46.12f, 0, 8},
                 {78, "Governador Edison Lobão", -5.74f, 47.36f, 208, 8},
                 {81, "Governador Newton Bello", -3.42f, 45.67f, 0, 8},
                 {82, "Governador Nunes Freire", -2.12f, 45.88f, 0, 8},
                 {88, "Igarapé do Meio", -3.66f, 45.22f, 0, 8},
                 {90, "Imperatriz", -5.52f, 47.49f, 116, 7},
                 {98, "Junco do Maranhão", -1.84f, 46.09f, 0, 8},
                 {103, "Lago dos Rodrigues", -4.49f, 44.89f, 0, 8},
                 {104, "Lagoa Grande do Maranhão", -4.81f, 45.32f, 0, 8},
                 {110, "Maracaçumé", -2.04f, 45.96f, 0, 8},
                 {111, "Marajá do Sena", -4.59f, 45.57f, 0, 8},
                 {112, "Maranhãozinho", -2.31f, 45.84f, 0, 8},
                 {127, "Nova Olinda do Maranhão", -2.84f, 45.69f, 0, 8},
                 {138, "Pedreiras", -4.57f, 44.59f, 0, 8},
                 {145, "Pio XII", -3.83f, 45.15f, 0, 8},
                 {149, "Porto Rico do Maranhão", -1.89f, 44.6f, 0, 8},
                 {152, "Presidente Médici", -2.39f, 45.82f, 0, 8},
                 {165, "Santa Luzia do Paruá", -2.5f, 45.77f, 0, 8},
                 {186, "São Luís", -2.52f, 44.3f, 24, 8},
                 {189, "São Pedro da Água Branca", -5.08f, 48.42f, 171, 8},
                 {195, "Satubinha", -3.84f, 45.27f, 0, 8},
                 {198, "Serrano do Maranhão", -1.85f, 45.12f, 0, 8},
                 {200, "Sucupira do Norte", -6.47f, 44.19f, 485, 7},
                 {205, "Trizidela do Vale", -4.57f, 44.62f, 0, 8},
                 {206, "Tufilândia", -3.72f, 45.55f, 0, 8},
                 {209, "Turilândia", -2.2f, 45.34f, 0, 8},
                 {217, "Zé Doca", -3.27f, 45.66f, 0, 8}},
        .zoneCounts = {0, 0, 0, 0, 0, 0, 53, 164},
        .zoneLists = {{7, {5, 9, 11, 24, 25, 26, 30, 40, 46, 50, 52, 61, 69, 70, 71, 72, 73,
                            74, 80, 84, 90, 94, 102, 105, 107, 115, 118, 122, 125, 126, 132, 133,
                            134, 135, 148, 157, 158, 160, 174, 175, 176, 178, 181, 182, 183, 190,
                            191, 196, 199, 200, 201, 202, 204}}},
        .zoneLat = {{7, {-9.11f, -4.62f}}, {8, {-5.74f, -1.19f}}},
        .zoneAlt = {{7, {38, 485}}, {8, {0, 320}}},
        .lat = {-9.11f, -1.19f}, .lon = {41.9f, 48.42f}, .alt = {0, 485},
        .extremes = {.north = {51}, .south = {9}, .east = {16}, .west = {189}, .high = {200},
                     .low = {6, 8, 10, 14, 15, 29, 32, 33, 35, 36, 38, 41, 55, 56, 81, 82, 88, 98,
                             103, 104, 110, 111, 112, 127, 138, 145, 149, 152, 165, 195, 198, 205,
                             206, 209, 217}},
        .alt0 = {6, 8, 10, 14, 15, 29, 32, 33, 35, 36, 38, 41, 55, 56, 81, 82, 88, 98, 103, 104,
                 110, 111, 112, 127, 138, 145, 149, 152, 165, 195, 198, 205, 206, 209, 217},
        .alt0Complete = true,
        .uniquePositions = true,
    };
}

// Every fact of the set must hold on the loaded table.
TEST(Maranhao, EveryFactHolds) { checkUnit(maranhao()); }

// Checks, on the loaded table, the order breaks by each key and the smallest altitude other than
// 0. It also checks that entry 5 is the northernmost of zone 7 and entry 78 the southernmost of
// zone 8.
TEST(Maranhao, OrderAltitudesAndZoneEdges)
{
    const State s = loadedUnit(AUF10);
    // Letter by letter, "lagoverde" (101) precedes "lagoadomato" and "lagodosrodrigues" (103)
    // precedes "lagoagrande", since v and d both come after a. "santarita" (167) precedes
    // "santanadomaranhao", since r comes after n.
    EXPECT_EQ(orderBreaks(s, 217, false), (std::vector<int>{101, 103, 167})) << "letter by letter";
    // With spaces kept, the breaks move. "belagua" (28) precedes "bela vista", and "lagoa" (102)
    // precedes "lago dos", because the space sorts before any letter. Meanwhile 101 and 167 fall
    // back into order.
    EXPECT_EQ(orderBreaks(s, 217, true), (std::vector<int>{28, 102})) << "word by word";
    // Apart from the 35 entries at 0, no altitude may lie below 2.
    EXPECT_GE(lowestAbove0(s, 217), 2.0f) << "every altitude but 0 is 2 or more";
    // Entry 5 alone is the northernmost of zone 7, entry 78 alone the southernmost of zone 8.
    for (int i = 1; i <= 217; ++i) {
        // Entry 5 at -4.62 is zone 7's latitude maximum. The strict comparison also rules out any
        // tie with it.
        if (i != 5 && s.Zona[i] == 7) {
            EXPECT_LT(s.CidLat[i], s.CidLat[5]) << i;
        }
        // Entry 78 at -5.74 is zone 8's latitude minimum. A second zone 8 entry at -5.74 would
        // fail here.
        if (i != 78 && s.Zona[i] == 8) {
            EXPECT_GT(s.CidLat[i], s.CidLat[78]) << i;
        }
    }
}

}  // namespace
