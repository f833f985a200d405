/*
 * Checks the climate-zone recommendation tables. fillRecommendations fills a Recommendations, and
 * lookup(r, zone) then returns an Advice with seven texts and a marked flag for each cell. Zones 0
 * to 8 are compared cell by cell against kZones. A zone outside the tables must throw
 * std::out_of_range.
 */
#include <gtest/gtest.h>

#include <set>

#include "mainwindow/recommendations.h"

namespace {

struct ZoneCase {
    int zone;
    std::array<const char*, 7> texts;  // wall U, roof U, wall lag, roof lag, wall FS, roof FS, openings
    std::set<int> rows;                // marked strategy rows, 1 to 11 top to bottom
};

// Zone 0 gives seven empty texts and no marked row.
const ZoneCase kZones[] = {
    {0, {"", "", "", "", "", "", ""}, {}},
    {1, {"< 3,0", "< 2,0", "< 4,3", "< 3,3", "< 5,0", "< 6,5", "15 a 25"}, {1, 2, 3, 4}},
    {2, {"< 3,0", "< 2,0", "< 4,3", "< 3,3", "< 5,0", "< 6,5", "15 a 25"}, {1, 2, 3, 4, 7}},
    {3, {"< 3,6", "< 2,0", "< 4,3", "< 3,3", "< 4,0", "< 6,5", "15 a 25"}, {1, 2, 4, 7}},
    {4, {"< 2,2", "< 2,0", "> 6,5", "< 3,3", "< 3,5", "< 6,5", "15 a 25"}, {1, 2, 5, 6, 8, 11}},
    {5, {"< 3,6", "< 2,0", "< 4,3", "< 3,3", "< 4,0", "< 6,5", "15 a 25"}, {2, 7, 11}},
    {6, {"< 2,2", "< 2,0", "> 6,5", "< 3,3", "< 3,5", "< 6,5", "15 a 25"}, {2, 5, 6, 8, 11}},
    {7, {"< 2,2", "< 2,0", "> 6,5", "> 6,5", "< 3,5", "< 6,5", "10 a 15"}, {5, 6, 8, 10, 11}},
    {8, {"< 3,6", "< 2,3", "< 4,3", "< 3,3", "< 4,0", "< 6,5", "> 40"}, {9, 10, 11}},
};

}  // namespace

TEST(Recommendations, LookupOfEveryZone)
{
    Recommendations r;
    fillRecommendations(r);
    for (const ZoneCase& c : kZones) {
        const Advice a = lookup(r, c.zone);
        for (size_t k = 0; k < 7; ++k) EXPECT_EQ(a.texts[k], c.texts[k]) << "zone " << c.zone << " cell " << kAdviceCells[k];
        // Each row's flag is read at that row's own cell index, not at its position. It must be
        // set exactly when the row's 1-based number is in rows.
        for (size_t row = 0; row < kStrategyRows.size(); ++row)
            EXPECT_EQ(a.marked[static_cast<size_t>(kStrategyRows[row].cell)], c.rows.count(static_cast<int>(row) + 1) == 1)
                << "zone " << c.zone << " row " << row + 1;
    }
}

TEST(Recommendations, StrategyCellsFollowTheirRowsNotTheirIndexes)
{
    // Row 4 uses cell 10, rows 10 and 11 use cells 9 and 8.
    EXPECT_EQ(kStrategyRows[3].cell, 10);
    EXPECT_EQ(kStrategyRows[9].cell, 9);
    EXPECT_EQ(kStrategyRows[10].cell, 8);
    Recommendations r;
    fillRecommendations(r);
    EXPECT_TRUE(lookup(r, 8).marked[8]);  // zone 8 shades openings
    // Row 4 lives in cell 10, and zone 8 marks only rows 9 to 11, so cell 10 stays clear.
    EXPECT_FALSE(lookup(r, 8).marked[10]);
}

TEST(Recommendations, ZoneOutsideTablesIsRangeError)
{
    Recommendations r;
    fillRecommendations(r);
    // Only zones 0 to 8 have tables, so 9 and -1, just outside that range, must throw.
    EXPECT_THROW(lookup(r, 9), std::out_of_range);
    EXPECT_THROW(lookup(r, -1), std::out_of_range);
}
