/*
 * Checks a loaded unit's names for alphabetical order and repeats, and finds its lowest altitude
 * above 0. orderKey reads UTF-8 by hand and reduces a name to unaccented lower-case letters, plus
 * blanks when wordByWord. It maps U+00C0..U+00FF through a base-letter table. orderBreaks compares
 * neighbouring keys over entries 1..count of a State that loadedUnit fills from one loader call.
 * Every loop here starts at entry 1.
 */
#include "name_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>

State loadedUnit(Loader load)
{
    State s;
    load(s);
    return s;
}

namespace {

// Base letters of U+00C0..U+00FF ('.' for the signs × and ÷).
constexpr char kLatin1Base[] = "aaaaaaaceeeeiiiidnooooo.ouuuuytsaaaaaaaceeeeiiiidnooooo.ouuuuyty";

}  // namespace

std::string orderKey(const std::string& name, bool wordByWord)
{
    std::string key;
    for (size_t i = 0; i < name.size();) {
        const auto b = static_cast<unsigned char>(name[i]);
        uint32_t cp = b;
        size_t len = 1;
        // Only two-byte sequences are decoded. Longer ones set cp to 0 and are skipped whole by
        // len.
        if (b >= 0xC0 && b < 0xE0 && i + 1 < name.size()) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
            len = 2;
        } else if (b >= 0xE0) {
            len = b >= 0xF0 ? 4 : 3;
            cp = 0;  // nothing beyond Latin-1 counts as a letter here
        }
        i += len;
        char c = 0;
        if (cp >= 'A' && cp <= 'Z') c = static_cast<char>(cp - 'A' + 'a');
        else if (cp >= 'a' && cp <= 'z') c = static_cast<char>(cp);
        else if (cp >= 0xC0 && cp <= 0xFF) c = kLatin1Base[cp - 0xC0];
        else if (cp == ' ' && wordByWord) c = ' ';
        // The table's '.' marks × and ÷, and c == 0 marks anything unmapped; neither enters the
        // key.
        if (c && c != '.') key += c;
    }
    return key;
}

std::vector<int> orderBreaks(const State& s, int count, bool wordByWord)
{
    std::vector<int> breaks;
    for (int i = 1; i < count; ++i)
        if (orderKey(s.Munic[i], wordByWord) > orderKey(s.Munic[i + 1], wordByWord)) breaks.push_back(i);
    return breaks;
}

bool namesUnique(const State& s, int count)
{
    std::set<std::string> seen;
    for (int i = 1; i <= count; ++i)
        if (!seen.insert(s.Munic[i]).second) return false;
    return true;
}

float lowestAbove0(const State& s, int count)
{
    float low = std::numeric_limits<float>::max();
    for (int i = 1; i <= count; ++i)
        if (s.CidAlt[i] > 0) low = std::min(low, s.CidAlt[i]);
    // When no altitude is above 0, the result stays at float max.
    return low;
}
