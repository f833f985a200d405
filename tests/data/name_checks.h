#pragma once
// Facts about a unit's names taken together: the letters outside ASCII that
// they use and whether a name occurs twice.
#include <string>
#include <vector>

#include "municipal_data/loaders.h"

// Munic of entries 1 to NCid after one load of the unit.
std::vector<std::string> loadedNames(Loader load);

// The distinct characters outside ASCII in the names, in code-point order, as UTF-8.
std::string accentedLetters(const std::vector<std::string>& names);

// True when no name occurs twice.
bool namesDistinct(const std::vector<std::string>& names);
