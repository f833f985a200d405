#pragma once
// Checks of a loaded unit beyond the unit check: the alphabetical order of its
// names and a few facts shared by several units.
#include <set>
#include <string>
#include <vector>

#include "municipal_data/loaders.h"

// A loaded unit (a fresh table).
State loadedUnit(Loader load);

// The sort key of a name: letters without accents in lower case; blanks stay
// (before any letter) when wordByWord, and every other character is dropped.
std::string orderKey(const std::string& name, bool wordByWord);

// The entries i of 1..count-1 whose name sorts after the name of entry i + 1.
std::vector<int> orderBreaks(const State& s, int count, bool wordByWord);

// True when no two names of entries 1..count are equal.
bool namesUnique(const State& s, int count);

// The smallest altitude above 0 over entries 1..count.
float lowestAbove0(const State& s, int count);
