// Every unit of the unit list loads: 5525 municipalities, 304 main cities.
#include <gtest/gtest.h>

#include "municipal_data/loaders.h"

TEST(AllUnits, EveryUnitLoadsInTurn)
{
    // Entries per unit, indexed by unit number with slot 0 unused. Adding them from 22 up to 139
    // gives 5525.
    const int counts[kUnits + 1] = {0,  22, 101, 16,  62, 415, 184, 1,  77, 242, 217, 126, 77, 853,
                                    143, 223, 399, 185, 221, 91, 166, 486, 51, 15, 293, 645, 75, 139};
    // One State serves every unit in turn, so each loader must set NCid itself. Only entries
    // 1..NCid are read.
    State s;
    fillUnitTables(s);
    int entries = 0, main = 0;
    for (int uf = 1; uf <= kUnits; ++uf) {
        SCOPED_TRACE(s.NomeUF[uf]);
        ASSERT_NO_THROW(loaderFor(uf)(s));
        EXPECT_EQ(s.NCid, counts[uf]);
        entries += s.NCid;
        for (int i = 1; i <= s.NCid; ++i) {
            main += !s.Clima[i].empty();
            EXPECT_FALSE(s.Munic[i].empty()) << i;
            const float z = s.Zona[i];
            // The zone is stored as a float but must be a whole number from 1 to 8.
            EXPECT_TRUE(z >= 1 && z <= 8 && z == static_cast<float>(static_cast<int>(z))) << i;
        }
    }
    EXPECT_EQ(entries, 5525);
    EXPECT_EQ(main, 304);
}
