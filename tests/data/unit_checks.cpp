/*
 * Checks one loader's output against a UnitFacts record. marked fills every table slot with a
 * sentinel; checkUnit then runs the loader and confirms that entry 0 and every slot past the count
 * kept their sentinels. It next checks single entries, the zone histogram and zone lists, ranges,
 * extremes, zero altitudes, positions and name order over entries 1 to count. The subset checks
 * are then repeated for each group and band. Finally it loads again into a copy and requires
 * identical tables. Facts left empty, unset or at a zero range skip their check.
 */
#include "unit_checks.h"

#include "names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

// The sentinels separate written from unwritten slots. -1 lies outside zones 1 to 8, and "old" is
// not empty, so a Clima the loader fails to clear breaks the main-city check.
State marked()
{
    State s;
    for (int i = 0; i <= kTableLast; ++i) {
        s.Munic[i] = "old";
        s.CidLat[i] = s.CidLon[i] = s.CidAlt[i] = s.Zona[i] = -1.0f;
        s.Clima[i] = "old";
    }
    return s;
}

namespace {

// A range with both bounds 0, as a defaulted Range has, counts as not given, and checkUnit skips
// that column.
bool stated(const Range& r) { return r.min != 0 || r.max != 0; }

using Column = const Table<float, kTableLast>&;

// Range of a column over the entries of a set.
void checkRange(Column c, const std::vector<int>& ids, const Range& r, const char* what)
{
    SCOPED_TRACE(what);
    // ASSERT returns only from checkRange, so a zone or group with no entries fails without
    // stopping the rest of checkUnit.
    ASSERT_FALSE(ids.empty()) << "a range over no entries";
    // Seeding from the first entry keeps lo and hi as stored values. The comparisons are exact, so
    // facts must give the same float, e.g. -23.22f.
    float lo = c[ids[0]], hi = c[ids[0]];
    for (int i : ids) lo = std::min(lo, c[i]), hi = std::max(hi, c[i]);
    EXPECT_EQ(lo, r.min);
    EXPECT_EQ(hi, r.max);
}

// The entries holding the largest (or smallest) value must be exactly `want`.
void checkExtreme(Column c, const std::vector<int>& ids, const std::vector<int>& want, bool largest,
                  const char* what)
{
    if (want.empty() || ids.empty()) return;
    SCOPED_TRACE(what);
    float best = c[ids[0]];
    // Every entry equal to the best value is collected, so all ties must be listed, e.g. entries
    // 37 and 67 both at altitude 2 in AUF19.
    for (int i : ids) best = largest ? std::max(best, c[i]) : std::min(best, c[i]);
    std::vector<int> got;
    for (int i : ids)
        if (c[i] == best) got.push_back(i);
    // got follows the order of ids, which is ascending when they come from run, so want is sorted
    // to compare however the facts list it.
    std::vector<int> w = want;
    std::sort(w.begin(), w.end());
    EXPECT_EQ(got, w);
}

void checkExtremes(const State& s, const std::vector<int>& ids, const Extremes& e)
{
    // Southern latitudes are negative, so north is the largest. East is taken as the smallest
    // longitude and west as the largest, e.g. entry 70 at 40.96 is the east of AUF19.
    checkExtreme(s.CidLat, ids, e.north, true, "north");
    checkExtreme(s.CidLat, ids, e.south, false, "south");
    checkExtreme(s.CidLon, ids, e.east, false, "east");
    checkExtreme(s.CidLon, ids, e.west, true, "west");
    checkExtreme(s.CidAlt, ids, e.high, true, "high");
    checkExtreme(s.CidAlt, ids, e.low, false, "low");
}

std::vector<int> run(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

void checkZoneRanges(const State& s, const std::vector<int>& ids, const std::map<int, Range>& lat,
                     const std::map<int, Range>& lon, const std::map<int, Range>& alt)
{
    // Collects the entries whose zone equals z exactly. A zone named in the facts with no entries
    // makes checkRange fail on the empty list.
    auto inZone = [&](int z) {
        std::vector<int> v;
        for (int i : ids)
            if (s.Zona[i] == static_cast<float>(z)) v.push_back(i);
        return v;
    };
    for (auto [z, r] : lat) {
        SCOPED_TRACE(::testing::Message() << "zone " << z);
        checkRange(s.CidLat, inZone(z), r, "latitude");
    }
    for (auto [z, r] : lon) {
        SCOPED_TRACE(::testing::Message() << "zone " << z);
        checkRange(s.CidLon, inZone(z), r, "longitude");
    }
    for (auto [z, r] : alt) {
        SCOPED_TRACE(::testing::Message() << "zone " << z);
        checkRange(s.CidAlt, inZone(z), r, "altitude");
    }
}

std::array<int, 8> zoneHistogram(const State& s, const std::vector<int>& ids)
{
    std::array<int, 8> h{};
    for (int i : ids) {
        const float z = s.Zona[i];
        // Only whole zones 1 to 8 count, with zone 8 landing in h[7]. The sentinel -1 and
        // fractional values are skipped, so the total can be less than ids.size().
        if (z >= 1 && z <= 8 && z == std::floor(z)) ++h[static_cast<size_t>(z) - 1];
    }
    return h;
}

void checkAlt0(const State& s, const std::vector<int>& ids, const std::vector<int>& alt0, bool complete)
{
    for (int i : alt0) {
        EXPECT_EQ(s.CidAlt[i], 0.0f) << "altitude 0 at entry " << i;
    }
    // Listed entries are checked even outside ids, but only a complete list forbids altitude 0 on
    // the other entries of ids.
    if (!complete) return;
    for (int i : ids)
        if (std::find(alt0.begin(), alt0.end(), i) == alt0.end()) {
            EXPECT_NE(s.CidAlt[i], 0.0f) << "altitude 0 at entry " << i << " " << s.Munic[i];
        }
}

void checkGroup(const State& s, const GroupFacts& g)
{
    SCOPED_TRACE(::testing::Message() << "entries " << g.first << " to " << g.last);
    // A group is a contiguous run of entries; its optional zone counts and ranges are checked only
    // when set.
    const auto ids = run(g.first, g.last);
    if (g.zoneCounts) {
        EXPECT_EQ(zoneHistogram(s, ids), *g.zoneCounts);
    }
    if (g.lat) checkRange(s.CidLat, ids, *g.lat, "latitude");
    if (g.lon) checkRange(s.CidLon, ids, *g.lon, "longitude");
    if (g.alt) checkRange(s.CidAlt, ids, *g.alt, "altitude");
    checkExtremes(s, ids, g.extremes);
    checkZoneRanges(s, ids, g.zoneLat, g.zoneLon, g.zoneAlt);
    checkAlt0(s, ids, g.alt0, g.alt0Complete);
}

void checkPositions(const State& s, const UnitFacts& f)
{
    // Listed pairs must match exactly in both coordinates, whether or not uniqueness is asked for.
    for (auto [a, b] : f.sharedPositions) {
        EXPECT_EQ(s.CidLat[a], s.CidLat[b]) << a << " and " << b;
        EXPECT_EQ(s.CidLon[a], s.CidLon[b]) << a << " and " << b;
    }
    if (!f.uniquePositions) return;
    std::set<std::pair<int, int>> allowed;
    // Pairs are stored smaller first because the loops below visit only i < j. The loops compare
    // every pair, so the cost grows with the square of the count.
    for (auto [a, b] : f.sharedPositions) allowed.insert({std::min(a, b), std::max(a, b)});
    for (int i = 1; i <= f.count; ++i)
        for (int j = i + 1; j <= f.count; ++j)
            if (s.CidLat[i] == s.CidLat[j] && s.CidLon[i] == s.CidLon[j]) {
                EXPECT_TRUE(allowed.count({i, j})) << "entries " << i << " and " << j << " share a position";
            }
}

const Table<float, kTableLast>& column(const State& s, Col c)
{
    // Any column other than lat and lon reads altitude.
    return c == Col::lat ? s.CidLat : c == Col::lon ? s.CidLon : s.CidAlt;
}

void checkBand(const State& s, int count, const Band& b)
{
    Column c = column(s, b.col);
    std::vector<int> in;
    for (int i = 1; i <= count; ++i) {
        const float v = c[i];
        // Unset bounds pass. min and max are inclusive; above and below are strict.
        if ((!b.min || v >= *b.min) && (!b.max || v <= *b.max) && (!b.above || v > *b.above) &&
            (!b.below || v < *b.below))
            in.push_back(i);
    }
    // An entries list that is set but empty requires that no entry falls in the band, as in the
    // AUF27 altitude band between 0 and 103.
    if (b.entries) {
        std::vector<int> w = *b.entries;
        std::sort(w.begin(), w.end());
        EXPECT_EQ(in, w);
    }
    if (b.count) {
        EXPECT_EQ(static_cast<int>(in.size()), *b.count);
    }
    if (b.zoneCounts) {
        EXPECT_EQ(zoneHistogram(s, in), *b.zoneCounts);
    }
}

void checkEntries(const State& s, const UnitFacts& f)
{
    std::set<int> mains;
    for (const MainFact& m : f.main) {
        SCOPED_TRACE(m.name);
        mains.insert(m.entry);
        EXPECT_EQ(s.Munic[m.entry], m.name);
        EXPECT_EQ(s.Zona[m.entry], m.zone);
        EXPECT_EQ(s.Clima[m.entry], m.letters);
    }
    for (const NameFact& n : f.names) {
        EXPECT_EQ(s.Munic[n.entry], n.name) << "entry " << n.entry;
    }
    for (const RowFact& r : f.rows) {
        SCOPED_TRACE(::testing::Message() << "entry " << r.entry << " " << r.name);
        EXPECT_EQ(s.Munic[r.entry], r.name);
        if (r.lat) {
            EXPECT_EQ(s.CidLat[r.entry], *r.lat);
        }
        if (r.lon) {
            EXPECT_EQ(s.CidLon[r.entry], *r.lon);
        }
        if (r.alt) {
            EXPECT_EQ(s.CidAlt[r.entry], *r.alt);
        }
        if (r.zone) {
            EXPECT_EQ(s.Zona[r.entry], *r.zone);
        }
    }
    for (int i = 1; i <= f.count; ++i) {
        SCOPED_TRACE(::testing::Message() << "entry " << i << " " << s.Munic[i]);
        EXPECT_NE(s.Munic[i], "old");
        // Clima must be empty exactly for entries not listed as main, so the loader has to clear
        // the "old" sentinel elsewhere.
        EXPECT_EQ(s.Clima[i].empty(), !mains.count(i));
        const float z = s.Zona[i];
        EXPECT_TRUE(z >= 1 && z <= 8 && z == std::floor(z)) << "zone " << z;
        // Altitudes must be whole, and latitudes and longitudes must fall within the broad bounds
        // below.
        EXPECT_EQ(s.CidAlt[i], std::floor(s.CidAlt[i]));
        EXPECT_TRUE(s.CidLat[i] >= -34 && s.CidLat[i] <= 6) << "latitude " << s.CidLat[i];
        EXPECT_TRUE(s.CidLon[i] >= 28 && s.CidLon[i] <= 74) << "longitude " << s.CidLon[i];
    }
}

bool inOrder(const std::string& a, const std::string& b)
{
    // A pair is in order if either key puts it so; it counts as out of order only when both keys
    // disagree.
    return letterKey(a) <= letterKey(b) || wordKey(a) <= wordKey(b);
}

void checkOrder(const State& s, const UnitFacts& f)
{
    std::set<std::pair<int, int>> stated(f.outOfOrder.begin(), f.outOfOrder.end());
    for (auto [a, b] : f.outOfOrder) {
        // Each listed pair must be out of order. Inside this function the local set named stated
        // hides the range helper.
        EXPECT_FALSE(inOrder(s.Munic[a], s.Munic[b])) << a << " and " << b << " are in order";
    }
    if (!f.alphabetical) return;
    // Only neighbours are compared, and a listed pair exempts just that neighbour pair.
    for (int i = 1; i < f.count; ++i) {
        if (!stated.count({i, i + 1})) {
            EXPECT_TRUE(inOrder(s.Munic[i], s.Munic[i + 1])) << s.Munic[i] << " before " << s.Munic[i + 1];
        }
    }
}

}  // namespace

std::string letterKey(const std::string& name)
{
    std::string out;
    // The cast keeps bytes above 127 from reaching isalnum as negative values where char is
    // signed. Only alphanumeric characters are kept, so spaces, hyphens and apostrophes drop out.
    for (char c : foldAccents(name))
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
}

// Keeps spaces and punctuation, so word breaks take part in the comparison.
std::string wordKey(const std::string& name) { return foldAccents(name); }

void checkUnit(const UnitFacts& f)
{
    State s = marked();
    // Cont starts at 500, far from any contAfter, so matching contAfter shows the loader sets Cont
    // itself.
    s.Cont = 500;
    f.load(s);
    SCOPED_TRACE(s.Munic[1]);
    // ASSERT stops here because every later check loops up to the count.
    ASSERT_EQ(s.NCid, f.count);
    EXPECT_EQ(int{s.Cont}, f.contAfter);
    EXPECT_EQ(s.Munic[0], "old");
    // Slots above the count must keep their sentinels, so a loader may not write past its own
    // entries.
    for (int i = f.count + 1; i <= kTableLast; ++i) {
        ASSERT_EQ(s.Munic[i], "old") << i;
        ASSERT_EQ(s.Clima[i], "old") << i;
        ASSERT_EQ(s.CidLat[i], -1.0f) << i;
        ASSERT_EQ(s.Zona[i], -1.0f) << i;
    }
    checkEntries(s, f);

    const auto all = run(1, f.count);
    EXPECT_EQ(zoneHistogram(s, all), f.zoneCounts) << "zone histogram";
    for (const auto& [z, want] : f.zoneLists) {
        std::vector<int> got;
        for (int i : all)
            if (s.Zona[i] == static_cast<float>(z)) got.push_back(i);
        std::vector<int> w = want;
        std::sort(w.begin(), w.end());
        EXPECT_EQ(got, w) << "entries of zone " << z;
    }
    checkZoneRanges(s, all, f.zoneLat, f.zoneLon, f.zoneAlt);
    if (stated(f.lat)) checkRange(s.CidLat, all, f.lat, "latitude");
    if (stated(f.lon)) checkRange(s.CidLon, all, f.lon, "longitude");
    if (stated(f.alt)) checkRange(s.CidAlt, all, f.alt, "altitude");
    checkExtremes(s, all, f.extremes);
    checkAlt0(s, all, f.alt0, f.alt0Complete);
    checkPositions(s, f);
    checkOrder(s, f);
    for (const GroupFacts& g : f.groups) checkGroup(s, g);
    for (size_t k = 0; k < f.bands.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "band " << k);
        checkBand(s, f.count, f.bands[k]);
    }

    // Loading again over the finished state must leave every column, NCid and Cont unchanged.
    State again = s;
    f.load(again);
    EXPECT_TRUE(again.Munic == s.Munic && again.CidLat == s.CidLat && again.CidLon == s.CidLon &&
                again.CidAlt == s.CidAlt && again.Zona == s.Zona && again.Clima == s.Clima)
        << "a second load changes the table";
    EXPECT_EQ(again.NCid, s.NCid);
    EXPECT_EQ(int{again.Cont}, int{s.Cont});
}
