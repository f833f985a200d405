// A unit's capital, as its loader stores it, stands where the window's own
// capitals table marks it and in the same zone.
#include <gtest/gtest.h>

#include "mainwindow/capitals.h"
#include "municipal_data/loaders.h"

namespace {

TEST(CapitalRows, AgreeWithTheCapitalsTable)
{
    struct Case {
        Loader load;
        int uf, entry;
        const char* name;
    };
    const Case cases[] = {
        {AUF08, 8, 77, "Vitória"},
        {AUF19, 19, 67, "Rio de Janeiro"},
    };
    Capitals cap;
    fillCapitals(cap);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        State s;
        c.load(s);
        EXPECT_EQ(s.Munic[c.entry], c.name);
        EXPECT_EQ(cap.CapNome[c.uf], std::string(" ") + c.name + " ");
        EXPECT_EQ(s.CidLat[c.entry], cap.CapLat[c.uf]);
        EXPECT_EQ(s.CidLon[c.entry], cap.CapLon[c.uf]);
        EXPECT_EQ(s.Zona[c.entry], static_cast<float>(cap.CapZona[c.uf]));
    }
}

}  // namespace
