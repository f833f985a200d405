/*
 * Gathers the name checks and the order checks over one UTF-8 decoder that keeps each code point's
 * original bytes. foldAccents lower-cases ASCII and maps U+00C0..U+00FF to base letters. orderKey
 * filters that result down to a to z, plus blanks when wordByWord, and orderBreaks compares these
 * keys between neighbours. accentedLetters collects distinct non-ASCII code points, and
 * namesUnique reuses namesDistinct on Munic 1..count.
 */
#include "names.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

namespace {

// Code points of a UTF-8 text, each with its bytes.
struct CodePoint {
    char32_t cp;
    std::string bytes;
};

std::vector<CodePoint> decode(const std::string& s)
{
    std::vector<CodePoint> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The length is clamped to the bytes left, so a cut-off sequence at the end decodes as a
        // shorter one and still keeps its bytes.
        const size_t len = std::min<size_t>(c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4, s.size() - i);
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
        out.push_back({cp, s.substr(i, len)});
        i += len;
    }
    return out;
}

// Base letters of U+00C0..U+00FF, lower case ('*' for the signs × and ÷).
constexpr char kLatin1Base[] = "aaaaaaaceeeeiiiidnooooo*ouuuuytsaaaaaaaceeeeiiiidnooooo*ouuuuyty";

}  // namespace

State loadedUnit(Loader load)
{
    State s;
    load(s);
    return s;
}

std::vector<std::string> loadedNames(Loader load)
{
    const State s = loadedUnit(load);
    std::vector<std::string> names;
    for (int i = 1; i <= s.NCid; ++i) names.push_back(s.Munic[i]);
    return names;
}

std::string foldAccents(const std::string& name)
{
    std::string out;
    for (const CodePoint& c : decode(name)) {
        // ASCII is lower-cased. Latin-1 letters become their base letter, with '*' for × and ÷.
        // Anything else, such as U+0080..U+00BF or characters above U+00FF, is copied as its
        // original bytes.
        if (c.cp < 0x80) out += static_cast<char>(std::tolower(static_cast<int>(c.cp)));
        else if (c.cp >= 0xC0 && c.cp <= 0xFF) out += kLatin1Base[c.cp - 0xC0];
        else out += c.bytes;
    }
    return out;
}

std::string orderKey(const std::string& name, bool wordByWord)
{
    std::string key;
    for (char c : foldAccents(name))
        if ((c >= 'a' && c <= 'z') || (c == ' ' && wordByWord)) key += c;
    return key;
}

std::vector<int> orderBreaks(const State& s, int count, bool wordByWord)
{
    std::vector<int> breaks;
    for (int i = 1; i < count; ++i)
        if (orderKey(s.Munic[i], wordByWord) > orderKey(s.Munic[i + 1], wordByWord)) breaks.push_back(i);
    return breaks;
}

std::string accentedLetters(const std::vector<std::string>& names)
{
    // The pair is ordered by code point first, so the output is in code-point order while reusing
    // each character's own bytes instead of re-encoding it.
    std::set<std::pair<char32_t, std::string>> seen;
    for (const auto& n : names)
        for (const CodePoint& c : decode(n))
            if (c.cp >= 0x80) seen.insert({c.cp, c.bytes});
    std::string out;
    for (const auto& c : seen) out += c.second;
    return out;
}

bool namesDistinct(const std::vector<std::string>& names)
{
    return std::set<std::string>(names.begin(), names.end()).size() == names.size();
}

bool namesUnique(const State& s, int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) names.push_back(s.Munic[i]);
    // Names are copied into a list so the same set-size test applies to entries 1..count.
    return namesDistinct(names);
}

float lowestAbove0(const State& s, int count)
{
    float low = std::numeric_limits<float>::max();
    for (int i = 1; i <= count; ++i)
        if (s.CidAlt[i] > 0) low = std::min(low, s.CidAlt[i]);
    // When no altitude is above 0, the result stays at float max.
    return low;
}
