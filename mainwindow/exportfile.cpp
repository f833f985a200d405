#include "mainwindow/exportfile.h"

#include <algorithm>
#include <random>

#include "mainwindow/numbers.h"
#include "mainwindow/osfile.h"

std::string exportFileName(const std::string& abbrev)
{
    return "ZB-" + abbrev + ".TXT";
}

namespace {

// Code points of bytes 0x80 to 0x9F in code page 1252; 0 where undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    if (c <= 0x9F && kHigh[c - 0x80] == 0) return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

}  // namespace

std::string toCp1252(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<size_t>(len) > utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        char32_t c = len == 1 ? b : b & (0x7F >> len);
        for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        out += cp1252Byte(c);
        i += static_cast<size_t>(len);
    }
    return out;
}

std::string exportText(State& s)
{
    std::string t = toCp1252("\"Município\",\"Lat\",\"Lon\",\"Alt\",\"ZB\"") + "\r\n";
    const int16_t n = s.NCid;
    for (s.Cont = 1; s.Cont <= n; s.Cont.step()) {
        const int i = s.Cont;
        t += '"' + toCp1252(s.Munic[i]) + '"';
        for (float v : {s.CidLat[i], s.CidLon[i], s.CidAlt[i], s.Zona[i]}) t += ',' + plainNumber(v, '.');
        t += "\r\n";
    }
    return t;
}

namespace {

// A free name for the temporary file: as long as the target's name (at least 7
// characters), so that it fits wherever the target's path fits.
std::string tempName(size_t length)
{
    static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::minstd_rand gen{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, 35);
    std::string name = "~";
    while (name.size() < std::max<size_t>(length, 7)) name += kChars[pick(gen)];
    return name;
}

}  // namespace

void writeWhole(const std::string& path, const std::string& bytes)
{
    osfile::Failure f;
    auto fail = [&](const char* what) { throw WriteError(path + ": " + what + ": " + f.reason, f.code); };
    const size_t at = osfile::nameStart(path);
    std::string tmp;
    osfile::Handle h{};
    for (int tries = 0;; ++tries) {
        tmp = path.substr(0, at) + tempName(path.size() - at);
        if (osfile::create(tmp, h, f)) break;
        if (f.code != std::errc::file_exists || tries == 99) fail("cannot create");
    }
    bool ok = osfile::keepAccess(h, path, f);
    for (size_t done = 0; ok && done < bytes.size();) {
        const size_t w = osfile::writeSome(h, bytes.data() + done, bytes.size() - done, f);
        ok = w > 0;
        done += w;
    }
    ok = ok && osfile::flush(h, f);
    osfile::Failure closing;
    if (!osfile::close(h, closing) && ok) {
        ok = false;
        f = closing;
    }
    if (!ok) {
        osfile::remove(tmp);
        fail("cannot write");
    }
    if (!osfile::replace(tmp, path, f)) {
        osfile::remove(tmp);
        fail("cannot replace");
    }
}
