// The units loaded in two routines: the first hands its continuation the last
// entry it wrote in Cont, and the continuation goes on from the entry after it.
#include <gtest/gtest.h>

#include "municipal_data/loaders.h"

namespace {

struct TwoRoutines {
    const char* unit;
    Loader first, continuation;
    int handed;  // Cont when the continuation is entered: the first routine's last entry
    int count;
    int mainBefore;  // a main city among the first routine's entries
};

const TwoRoutines kUnits[] = {
    {"Minas Gerais", AUF13, AUF13a, 423, 853, 11},
    {"São Paulo", AUF25, AUF25a, 362, 645, 111},
};

// Run alone from Cont = handed, the continuation writes exactly what the whole
// load writes above the handed entry, leaves that entry and everything above
// the count alone, and still gives the first routine's main cities their letters.
TEST(Continuation, GoesOnAfterTheHandedEntry)
{
    for (const TwoRoutines& u : kUnits) {
        SCOPED_TRACE(u.unit);
        State whole;
        u.first(whole);

        State s;
        for (int i = 0; i <= kTableLast; ++i) s.Munic[i] = "old";
        s.Cont = static_cast<int16_t>(u.handed);
        u.continuation(s);

        EXPECT_EQ(s.Munic[u.handed], "old");
        EXPECT_EQ(s.Munic[u.count + 1], "old");
        EXPECT_EQ(s.NCid, u.count);
        EXPECT_EQ(int{s.Cont}, u.count + 1);
        for (int i = u.handed + 1; i <= u.count; ++i) {
            ASSERT_EQ(s.Munic[i], whole.Munic[i]) << i;
            ASSERT_EQ(s.CidLat[i], whole.CidLat[i]) << i;
            ASSERT_EQ(s.CidLon[i], whole.CidLon[i]) << i;
            ASSERT_EQ(s.CidAlt[i], whole.CidAlt[i]) << i;
            ASSERT_EQ(s.Zona[i], whole.Zona[i]) << i;
            ASSERT_EQ(s.Clima[i], whole.Clima[i]) << i;
        }
        EXPECT_FALSE(whole.Clima[u.mainBefore].empty());
        EXPECT_EQ(s.Clima[u.mainBefore], whole.Clima[u.mainBefore]);
        EXPECT_EQ(s.Zona[u.mainBefore], whole.Zona[u.mainBefore]);
    }
}

}  // namespace
