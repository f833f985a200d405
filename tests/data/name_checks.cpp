/*
 * Derives facts about a unit's names taken together. A small UTF-8 decoder and encoder turn each
 * name into code points, so the distinct non-ASCII characters can be collected in code-point order
 * and written back as UTF-8. A set comparison tells whether any name repeats. loadedNames runs a
 * loader once on a fresh State and copies Munic 1 to NCid, the list the other two functions take.
 */
#include "name_checks.h"

#include <set>

namespace {

// Code points of a UTF-8 text.
std::u32string decode(const std::string& s)
{
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The sequence length comes from the lead byte, and the mask 0xFF >> (len + 1) keeps its
        // payload bits. For example, á is C3 A1: 0xC3 & 0x1F = 3, then (3 << 6) | 0x21 = 0xE1.
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        // A sequence cut short at the end keeps only the bits read so far, and i then passes the
        // end, which stops the loop.
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string encode(char32_t cp)
{
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace

std::vector<std::string> loadedNames(Loader load)
{
    State s;
    load(s);
    std::vector<std::string> names;
    for (int i = 1; i <= s.NCid; ++i) names.push_back(s.Munic[i]);
    return names;
}

std::string accentedLetters(const std::vector<std::string>& names)
{
    // std::set keeps code points ordered and unique, so the output order follows the code points
    // and not the order of the names.
    std::set<char32_t> seen;
    for (const auto& n : names)
        for (char32_t cp : decode(n))
            if (cp >= 0x80) seen.insert(cp);
    std::string out;
    for (char32_t cp : seen) out += encode(cp);
    return out;
}

bool namesDistinct(const std::vector<std::string>& names)
{
    // Any duplicate shrinks the set below the list size. An empty list counts as distinct.
    return std::set<std::string>(names.begin(), names.end()).size() == names.size();
}
