/*
 * Checks the State tables and the Counter type. A fresh State reads as zero or empty. An index
 * outside the tables throws std::out_of_range: that is below 0 or above 860, or 28 for SiglaUF.
 * Counter refuses to step past 32767 and keeps its value. fillUnitTables supplies the "Name (XX)"
 * labels that unitItem returns.
 */
#include <gtest/gtest.h>

#include "mainwindow/state.h"

TEST(State, StartsEmpty)
{
    State s;
    EXPECT_EQ(s.NCid, 0);
    EXPECT_EQ(s.UF, 0);
    EXPECT_EQ(s.UFGrava, 0);
    EXPECT_EQ(s.Cid, 0);
    EXPECT_EQ(s.Munic[1], "");
    EXPECT_EQ(s.CidLat[860], 0.0f);
}

TEST(State, IndexOutsideTableRaisesRangeErrorWithoutWriting)
{
    State s;
    // The bad indexes lie on both sides of the table: one below 0, one just past the last entry
    // 860, and the largest int16 value.
    for (int bad : {-1, 861, 32767}) {
        EXPECT_THROW(s.Munic[bad] = "x", std::out_of_range) << bad;
        EXPECT_THROW(s.Zona[bad] = 1.0f, std::out_of_range) << bad;
    }
    EXPECT_THROW(s.SiglaUF[28] = "XX", std::out_of_range);
    EXPECT_NO_THROW(s.Munic[0] = "");
    EXPECT_NO_THROW(s.Munic[860] = "");
    EXPECT_EQ(s.Munic[860], "");
}

TEST(State, RunningIndexOverflowLeavesItUnchanged)
{
    Counter c;
    // From 32766 one step reaches 32767, the int16 maximum, so the next step must throw and leave
    // the counter as it was.
    c = 32766;
    c.step();
    EXPECT_EQ(c, 32767);
    EXPECT_THROW(c.step(), std::overflow_error);
    EXPECT_EQ(c, 32767);
}

TEST(State, UnitListItems)
{
    State s;
    fillUnitTables(s);
    const std::pair<int, const char*> cases[] = {
        {1, "Acre (AC)"},  {3, "Amapá (AP)"}, {4, "Amazonas (AM)"}, {7, "Distrito Federal (DF)"},
        {11, "Mato Grosso (MT)"}, {12, "Mato Grosso do Sul (MS)"}, {25, "São Paulo (SP)"}, {27, "Tocantins (TO)"},
    };
    for (auto [k, text] : cases) EXPECT_EQ(unitItem(s, k), text);
    // Units are numbered from 1, so slot 0 of the name table stays empty after filling.
    EXPECT_EQ(s.NomeUF[0], "");
}
