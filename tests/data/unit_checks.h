#pragma once
// A table-driven check of one unit's loader against everything known of the
// unit: every unit test fills a UnitFacts and calls checkUnit. Values are given
// as float literals (the float nearest the decimal) and compared exactly.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "municipal_data/loaders.h"

struct NameFact { int entry; const char* name; };
struct MainFact { int entry; const char* name; float zone; const char* letters; };
// zone is the zone that holds after the load.
struct RowFact { int entry; const char* name; std::optional<float> lat{}, lon{}, alt{}, zone{}; };
// Smallest and largest value; {0, 0} in a UnitFacts range means "not stated".
struct Range { float min, max; };
// The entries holding each extreme (no other entry reaches it); empty = not stated.
// East is the smallest longitude west, west the largest.
struct Extremes { std::vector<int> north{}, south{}, east{}, west{}, high{}, low{}; };

// The entries whose latitude, longitude or altitude lies in an interval (min and
// max inclusive, above and below strict): their complete list, count or zones.
enum class Col { lat, lon, alt };
struct Band {
    Col col{};
    std::optional<float> min{}, max{}, above{}, below{};
    std::optional<std::vector<int>> entries{};
    std::optional<int> count{};
    std::optional<std::array<int, 8>> zoneCounts{};
};

// Facts of a run of entries first..last (a routine's half, or a described run).
struct GroupFacts {
    int first{}, last{};
    std::optional<std::array<int, 8>> zoneCounts{};
    std::optional<Range> lat{}, lon{}, alt{};
    Extremes extremes{};
    std::map<int, Range> zoneLat{}, zoneLon{}, zoneAlt{};  // per-zone ranges within the run
    std::vector<int> alt0{};  // entries of the run with altitude 0
    bool alt0Complete = false;  // no other entry of the run has altitude 0
};

struct UnitFacts {
    Loader load{};
    int count{};
    int contAfter{};
    std::vector<NameFact> names{};  // first, last, out-of-order pairs, damaged names...
    std::vector<MainFact> main{};  // every main city; all other entries must have empty Clima
    std::vector<RowFact> rows{};  // every row or value given
    std::array<int, 8> zoneCounts{};  // final zones 1..8
    std::map<int, std::vector<int>> zoneLists{};  // zone -> complete list of entries
    std::map<int, Range> zoneLat{}, zoneLon{}, zoneAlt{};  // per-zone ranges
    Range lat{}, lon{}, alt{};
    Extremes extremes{};
    std::vector<int> alt0{};
    bool alt0Complete{};
    std::vector<std::pair<int, int>> sharedPositions{};
    bool uniquePositions{};  // no two entries share a position but the pairs above
    std::vector<GroupFacts> groups{};  // halves / runs of entries
    std::vector<Band> bands{};
    // Names in alphabetical order, accents and letter case disregarded, letter by
    // letter or word by word, but for the pairs stated out of order (which must be).
    bool alphabetical{};
    std::vector<std::pair<int, int>> outOfOrder{};
};

// A name's sort keys: accents and letter case disregarded; letter by letter keeps
// only letters and digits, word by word keeps everything else as it is.
std::string letterKey(const std::string& name);
std::string wordKey(const std::string& name);

// A table whose every entry holds "old" and -1, to see what a load leaves untouched.
State marked();

// Loads the unit into a marked table (Cont at 500 before) and checks NCid, Cont,
// every fact, that entry 0 and the entries above the count are untouched, that
// a second load over the first gives the same table, and that every zone is a
// whole number 1 to 8, every altitude whole and every position inside Brazil.
void checkUnit(const UnitFacts& f);
