/*
 * Formats floats for the window and the export file, with sep in place of the decimal point.
 * picture0000 pads a fixed two-decimal form, and plainNumber keeps the shortest fixed form that
 * to_chars gives.
 */
#include "mainwindow/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

std::string picture0000(float v, char sep)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%05.2f", std::fabs(static_cast<double>(v)));
    std::string s = buf;
    // "%05.2f" pads to five characters, so 0.04 gives "00.04", and the point is always third from
    // the end.
    s[s.size() - 3] = sep;
    // The minus is added only for negative non-zero values, so -0.0 prints unsigned.
    return std::signbit(v) && v != 0.0f ? "-" + s : s;
}

std::string plainNumber(float v, char sep)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    // A negative zero comes out of to_chars as "-0".
    if (s == "-0") s = "0";
    if (auto p = s.find('.'); p != std::string::npos) s[p] = sep;
    return s;
}
