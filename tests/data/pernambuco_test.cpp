// Pernambuco: the loader against every fact known of the unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mainwindow/mapframe.h"
#include "names.h"
#include "unit_checks.h"

namespace {

// Facts for the unit loaded by AUF17. The zone counts 1 + 17 + 34 + 133 add up to 185, and the
// lists for zones 5 and 6 hold 1 and 17 entries. Sirinhaém (161) before Moreilândia (162) is the
// single letter-by-letter break tested below.
UnitFacts pernambuco()
{
    // Fernando de Noronha (61) is both north at -3.84 and east at 32.41. It also sets zone 8's
    // latitude maximum and longitude minimum. Afrânio (3) at 41 is west and also the zone 7
    // longitude maximum. Triunfo (176) at 1004 is the highest and also zone 6's altitude maximum.
    return {
        .load = AUF17, .count = 185, .contAfter = 186,
        .names = {{1, "Abreu e Lima"},
                  {61, "Fernando de Noronha"},
                  {161, "Sirinhaém"},
                  {162, "Moreilândia"},
                  {163, "Solidão"},
                  {185, "Xexéu"}},
        .main = {{14, "Arcoverde", 7, "FHI"},
                 {16, "Barreiros", 8, "FJK"},
                 {32, "Cabrobó", 7, "DFHI"},
                 {52, "Correntes", 8, "FIJ"},
                 {61, "Fernando de Noronha", 8, "FIJ"},
                 {64, "Floresta", 7, "FHIK"},
                 {67, "Garanhuns", 5, "CFI"},
                 {69, "Goiana", 8, "FIJ"},
                 {110, "Nazaré da Mata", 8, "FIJ"},
                 {124, "Pesqueira", 8, "FI"},
                 {126, "Petrolina", 7, "DFHI"},
                 {132, "Recife", 8, "FIJ"},
                 {150, "São Caetano", 8, "FIJ"},
                 {164, "Surubim", 8, "FIJ"},
                 {176, "Triunfo", 6, "CFHI"}},
        .rows = {{1, "Abreu e Lima", -7.91f, 34.9f, 19, 8},
                 {3, "Afrânio", -8.51f, 41, 522, 7},
                 {27, "Brejinho", -7.34f, 37.29f, 737, 7},
                 {46, "Casinhas", -7.74f, 35.72f, 0, 8},
                 {61, "Fernando de Noronha", -3.84f, 32.41f, 38, 8},
                 {67, "Garanhuns", -8.89f, 36.49f, 842, 5},
                 {83, "Itamaracá", -7.74f, 34.82f, 3, 8},
                 {89, "Jaqueira", -8.72f, 35.79f, 0, 8},
                 {107, "Maraial", -8.78f, 35.81f, 0, 8},
                 {126, "Petrolina", -9.39f, 40.5f, 376, 7},
                 {132, "Recife", -8.05f, 34.88f, 4, 8},
                 {162, "Moreilândia", -7.63f, 39.55f, 502, 7},
                 {164, "Surubim", -7.83f, 35.75f, 0, 8},
                 {176, "Triunfo", -7.84f, 38.1f, 1004, 6},
                 {185, "Xexéu", -8.8f, 35.62f, 200, 8}},
        .zoneCounts = {0, 0, 0, 0, 1, 17, 34, 133},
        .zoneLists = {{5, {67}},
                      {6, {2, 20, 36, 42, 56, 63, 76, 78, 131, 142, 155, 158, 160, 163, 165,
                            176, 178}},
                      {7, {3, 13, 14, 18, 22, 27, 32, 43, 48, 57, 59, 64, 70, 80, 81, 85, 91,
                            101, 108, 113, 114, 119, 126, 138, 141, 144, 145, 147, 154, 159, 162,
                            171, 175, 180}}},
        .zoneLat = {{6, {-8.27f, -7.47f}}, {7, {-9.39f, -7.34f}}, {8, {-9.17f, -3.84f}}},
        .zoneLon = {{6, {37.26f, 38.29f}}, {7, {37.05f, 41}}, {8, {32.41f, 38.22f}}},
        .zoneAlt = {{6, {429, 1004}}, {7, {280, 813}}, {8, {0, 1000}}},
        .lat = {-9.39f, -3.84f}, .lon = {32.41f, 41}, .alt = {0, 1004},
        .extremes = {.north = {61}, .south = {126}, .east = {61}, .west = {3}, .high = {176},
                     .low = {46, 89, 107, 164}},
        .alt0 = {46, 89, 107, 164},
        .alt0Complete = true,
    };
}

// Checks the whole fact table above against one load of AUF17.
TEST(Pernambuco, EveryFactHolds) { checkUnit(pernambuco()); }

TEST(Pernambuco, OrderNamesAndAltitudes)
{
    const State s = loadedUnit(AUF17);
    // "sirinhaem" sorts after "moreilandia", while Moreilândia before Solidão (163) is in order
    // again.
    EXPECT_EQ(orderBreaks(s, 185, false), (std::vector<int>{161})) << "letter by letter";
    EXPECT_TRUE(namesUnique(s, 185));
    // Itamaracá's 3 and Recife's 4 are the lowest altitudes shown above 0.
    EXPECT_GE(lowestAbove0(s, 185), 2.0f) << "every altitude but 0 is 2 or more";
}

// Without Fernando de Noronha (entry 61) the unit and its zone 8 have ranges of
// their own, held at the north by entry 27 and at the east by entry 83.
TEST(Pernambuco, MainlandWithoutNoronha)
{
    const State s = loadedUnit(AUF17);
    std::vector<int> all, zone8;
    // Builds the entry lists with 61 dropped. Zone 8 membership is read from Zona in the loaded
    // table rather than from zoneLists.
    for (int i = 1; i <= 185; ++i) {
        if (i == 61) continue;
        all.push_back(i);
        if (s.Zona[i] == 8) zone8.push_back(i);
    }
    struct Case {
        const char* what;
        // A reference is fine here because both vectors outlive the cases array and the loop.
        const std::vector<int>& ids;
        Range lat, lon;
        std::vector<int> north, east;  // the entries holding the largest latitude, smallest longitude
    };
    // Without 61, the north moves to Brejinho (27) at -7.34 and the east to Itamaracá (83) at
    // 34.82; the other ends stay at Petrolina's -9.39 and Afrânio's 41. Zone 8 gets -7.4 as its
    // north, with no holder named.
    const Case cases[] = {{"all", all, {-9.39f, -7.34f}, {34.82f, 41}, {27}, {83}},
                          {"zone 8", zone8, {-9.17f, -7.4f}, {34.82f, 38.22f}, {}, {83}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> north, east;
        // The start values lie outside every possible latitude and longitude, so the first entry
        // always replaces them.
        float latLo = 90, latHi = -90, lonLo = 180, lonHi = -180;
        for (int i : c.ids) {
            latLo = std::min(latLo, s.CidLat[i]), latHi = std::max(latHi, s.CidLat[i]);
            lonLo = std::min(lonLo, s.CidLon[i]), lonHi = std::max(lonHi, s.CidLon[i]);
        }
        for (int i : c.ids) {
            if (s.CidLat[i] == latHi) north.push_back(i);
            if (s.CidLon[i] == lonLo) east.push_back(i);
        }
        // EXPECT_EQ compares floats exactly, so each expected value must equal the loaded float
        // literal bit for bit.
        EXPECT_EQ(latLo, c.lat.min);
        EXPECT_EQ(latHi, c.lat.max);
        EXPECT_EQ(lonLo, c.lon.min);
        EXPECT_EQ(lonHi, c.lon.max);
        // An empty north list leaves the northern holders unchecked, as for zone 8.
        if (!c.north.empty()) {
            EXPECT_EQ(north, c.north);
        }
        EXPECT_EQ(east, c.east);
    }
}

// Fernando de Noronha keeps its position east of the map frame: its marker
// (half-side 90 twips) falls wholly beyond the map box, 5880 twips wide.
TEST(Pernambuco, NoronhaMarkerBeyondTheMap)
{
    const State s = loadedUnit(AUF17);
    // The marker's left edge is its centre minus the 90-twip half-side. Only x is tested for 61,
    // and no entry's y is checked.
    EXPECT_GT(PosMapa(s.CidLat[61], s.CidLon[61]).x - 90, 5880.0f);
    for (int i = 1; i <= 185; ++i) {
        if (i == 61) continue;
        const MapPos p = PosMapa(s.CidLat[i], s.CidLon[i]);
        // Every other entry's centre must fall strictly inside 0 .. kMapPixels * kTwipsPerPixel on
        // x.
        EXPECT_TRUE(p.x > 0 && p.x < kMapPixels * kTwipsPerPixel) << s.Munic[i];
    }
}

}  // namespace
