#pragma once
// Number texts of the window and of the export file.
#include <string>

// The picture "00.00": at least two digits before the separator, exactly two
// after it, a minus sign when negative. -0.04 with ',' gives "-00,04".
std::string picture0000(float v, char sep);

// The plain text of a single-precision number: the fewest digits that read
// back as the same value, no exponent, and no separator for whole values.
std::string plainNumber(float v, char sep);
