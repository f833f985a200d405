#include "mainwindow/exportfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "mainwindow/numbers.h"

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

void writeWhole(const std::string& path, const std::string& bytes)
{
    auto fail = [&](const std::string& what, int err) {
        throw WriteError(path + ": " + what + ": " + std::strerror(err));
    };
    std::string tmp = path + ".XXXXXX";
    const int fd = mkstemp(tmp.data());
    if (fd < 0) fail("cannot create", errno);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            fail("cannot write", err);
        }
        done += static_cast<size_t>(w);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        fail("cannot write", err);
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        fail("cannot replace", err);
    }
}
