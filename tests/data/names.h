#pragma once
// Facts about a unit's names taken together: their alphabetical order, the
// letters outside ASCII they use, whether a name occurs twice; and a few
// other checks of a loaded unit beyond the unit check.
#include <string>
#include <vector>

#include "municipal_data/loaders.h"

// A loaded unit (a fresh table), and its names Munic 1 to NCid.
State loadedUnit(Loader load);
std::vector<std::string> loadedNames(Loader load);

// The name in lower case with the accented letters of U+00C0..U+00FF turned
// into their base letters; every other character stays as it is.
std::string foldAccents(const std::string& name);

// The sort key of a name: its folded letters a to z; blanks stay (before any
// letter) when wordByWord, and every other character is dropped.
std::string orderKey(const std::string& name, bool wordByWord);

// The entries i of 1..count-1 whose name sorts after the name of entry i + 1.
std::vector<int> orderBreaks(const State& s, int count, bool wordByWord);

// The distinct characters outside ASCII in the names, in code-point order, as UTF-8.
std::string accentedLetters(const std::vector<std::string>& names);

// True when no name occurs twice.
bool namesDistinct(const std::vector<std::string>& names);
bool namesUnique(const State& s, int count);

// The smallest altitude above 0 over entries 1..count.
float lowestAbove0(const State& s, int count);
