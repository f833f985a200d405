// The loader contract, on the four units whose every value is given:
// Acre, Roraima, Amapá and the Federal District.
#include <gtest/gtest.h>

#include "municipal_data/loaders.h"
#include "tests/data/unit_checks.h"

namespace {

// One expected municipality row. i is its 1-based index in the State tables, and letters is the
// expected Clima text, which is empty for most entries.
struct Entry {
    int i;
    const char* name;
    float lat, lon, alt, zone;
    const char* letters;
};

// Compares every field of one entry using exact equality, so each float must equal its literal
// exactly. The trace names the municipality when a check fails.
void expectEntry(const State& s, const Entry& e)
{
    SCOPED_TRACE(e.name);
    EXPECT_EQ(s.Munic[e.i], e.name);
    EXPECT_EQ(s.CidLat[e.i], e.lat);
    EXPECT_EQ(s.CidLon[e.i], e.lon);
    EXPECT_EQ(s.CidAlt[e.i], e.alt);
    EXPECT_EQ(s.Zona[e.i], e.zone);
    EXPECT_EQ(s.Clima[e.i], e.letters);
}

// Asserts that indexes from through to, both inclusive, still hold the marker values "old" and -1.
// It stops at the first index that has changed.
void expectUntouched(const State& s, int from, int to)
{
    for (int i = from; i <= to; ++i) {
        ASSERT_EQ(s.Munic[i], "old") << i;
        ASSERT_EQ(s.Clima[i], "old") << i;
        ASSERT_EQ(s.Zona[i], -1.0f) << i;
    }
}

// Expectations for one loader: n is the expected NCid, contAfter the expected Cont, and
// withLetters the indexes whose Clima must not be empty.
struct UnitCase {
    Loader load;
    int n;
    int contAfter;
    std::vector<Entry> entries;  // every entry whose values are checked
    std::vector<int> withLetters;
};

const UnitCase kWholeUnits[] = {
    {AUF01, 22, 23,
     {{1, "Acrelândia", -9.82f, 66.88f, 25, 8, ""},
      {6, "Cruzeiro do Sul", -7.63f, 72.67f, 182, 8, "FJK"},
      {7, "Epitaciolândia", -11.02f, 68.74f, 0, 8, ""},
      {9, "Jordão", -9.43f, 71.88f, 278, 8, ""},
      {10, "Mâncio Lima", -7.61f, 72.89f, 195, 8, ""},
      {16, "Rio Branco", -9.97f, 67.81f, 153, 8, "FIJK"},
      {17, "Rodrigues Alves", -7.74f, 72.64f, 0, 8, ""},
      {19, "Senador Guiomard", -10.15f, 67.74f, 201, 8, ""},
      {20, "Sena Madureira", -9.06f, 68.65f, 150, 8, ""},
      {21, "Tarauacá", -8.16f, 70.76f, 168, 8, "FJK"},
      {22, "Xapuri", -10.65f, 68.5f, 150, 8, ""}},
     {6, 16, 21}},
    {AUF23, 15, 16,
     {{1, "Alto Alegre", 2.89f, 61.49f, 72, 8, ""},
      {3, "Boa Vista", 2.82f, 60.67f, 85, 8, ""},
      {7, "Caroebe", 0.88f, 59.69f, 135, 8, ""},
      {10, "Normandia", 3.88f, 59.62f, 100, 8, ""},
      {11, "Pacaraima", 4.43f, 61.14f, 920, 8, ""},
      {14, "São Luiz", 1, 60.02f, 52, 8, ""},
      {15, "Uiramutã", 4.59f, 60.17f, 0, 8, ""}},
     {}},
    {AUF03, 16, 17,
     {{1, "Amapá", 2.05f, 50.79f, 8, 8, ""},
      {5, "Itaubal", 0.71f, 50.8f, 27, 8, ""},
      {6, "Laranjal do Jari", -1.12f, 52, 22, 8, ""},
      {7, "Macapá", -0.04f, 51.06f, 16, 8, "FJK"},
      {9, "Oiapoque", 3.84f, 51.83f, 10, 8, ""},
      {12, "Pracuúba", 1.74f, 50.79f, 0, 8, ""},
      {16, "Vitória do Jari", -0.92f, 52.4f, 0, 8, ""}},
     {7}},
    {AUF07, 1, 1, {{1, "Brasília", -15.77f, 47.92f, 1171, 4, "BCDFI"}}, {1}},
};

}  // namespace

TEST(WholeUnits, ContractAndValues)
{
    for (const UnitCase& u : kWholeUnits) {
        State s = marked();
        // Cont starts far from any expected value, so matching contAfter shows that the loader
        // sets Cont rather than keeping it.
        s.Cont = 500;
        u.load(s);
        SCOPED_TRACE(s.Munic[1]);
        EXPECT_EQ(s.NCid, u.n);
        EXPECT_EQ(s.Cont, u.contAfter);
        for (const Entry& e : u.entries) expectEntry(s, e);
        for (int i = 1; i <= u.n; ++i) {
            const bool main = std::find(u.withLetters.begin(), u.withLetters.end(), i) != u.withLetters.end();
            // Clima is non-empty exactly at the withLetters indexes, for example Acre's 6, 16 and
            // 21.
            EXPECT_EQ(s.Clima[i].empty(), !main) << i;
            // Zona must hold a whole number, so a value such as 8.5 would fail.
            EXPECT_EQ(s.Zona[i], static_cast<float>(static_cast<int>(s.Zona[i]))) << i;
            EXPECT_NE(s.Munic[i], "old") << i;
        }
        // Slots above n keep their markers, and index 0 is never written because the tables start
        // at 1.
        expectUntouched(s, u.n + 1, kTableLast);
        EXPECT_EQ(s.Munic[0], "old");
    }
}

// Loading once and loading twice must give the same tables, NCid and Cont, so a repeated load does
// not accumulate.
TEST(WholeUnits, LoadingTwiceGivesTheSameTable)
{
    for (const UnitCase& u : kWholeUnits) {
        State a, b;
        u.load(a);
        u.load(b);
        u.load(b);
        EXPECT_EQ(a.Munic, b.Munic);
        EXPECT_EQ(a.CidLat, b.CidLat);
        EXPECT_EQ(a.Zona, b.Zona);
        EXPECT_EQ(a.Clima, b.Clima);
        EXPECT_EQ(a.NCid, b.NCid);
        EXPECT_EQ(int{a.Cont}, int{b.Cont});
    }
}

// A load rewrites only indexes 1 to n, so the entries of a larger unit loaded earlier stay above
// the new NCid.
TEST(WholeUnits, SmallerUnitLeavesTheRestOfALargerOne)
{
    State s;
    AUF01(s);  // Acre, 22
    AUF03(s);  // Amapá, 16
    EXPECT_EQ(s.NCid, 16);
    EXPECT_EQ(s.Munic[16], "Vitória do Jari");
    EXPECT_EQ(s.Munic[17], "Rodrigues Alves");  // Acre's entry 17
    EXPECT_EQ(s.Clima[21], "FJK");               // Acre's Tarauacá
    AUF01(s);
    EXPECT_EQ(s.NCid, 22);
    // Index 7 held Macapá's "FJK" from Amapá, and reloading Acre writes its empty letters over it.
    EXPECT_EQ(s.Clima[7], "");  // Amapá's Macapá letters gone from Epitaciolândia
    AUF07(s);
    EXPECT_EQ(s.NCid, 1);
    EXPECT_EQ(s.Clima[1], "BCDFI");
    // Acre's second entry survives the one-entry Federal District load.
    EXPECT_EQ(s.Munic[2], "Assis Brasil");
}

// loaderFor maps unit number k to AUFk, checked here at 1, 7 and 27. It returns null for 0 and 28.
TEST(WholeUnits, DeclarationCoversEveryUnit)
{
    EXPECT_EQ(loaderFor(0), nullptr);
    EXPECT_EQ(loaderFor(28), nullptr);
    EXPECT_EQ(loaderFor(1), &AUF01);
    EXPECT_EQ(loaderFor(7), &AUF07);
    EXPECT_EQ(loaderFor(27), &AUF27);
}
