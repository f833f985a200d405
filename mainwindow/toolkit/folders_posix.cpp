// The save panel's file system on POSIX systems: names as bytes, those that
// are not UTF-8 kept one code point a byte.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStorageInfo>
#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "mainwindow/toolkit/folders.h"

namespace tk::fs {

namespace {
constexpr char16_t kKept = 0xDC00;  // U+DC80 to U+DCFF: the bytes 0x80 to 0xFF not in UTF-8

// UTF-16 low and high surrogate ranges; a lone low surrogate in the kept range stands for one
// byte.
bool lowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }
bool highSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }

// The length of the UTF-8 sequence at s[i], or 0 where none starts there.
size_t sequence(const std::string& s, size_t i)
{
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = at(i);
    // The lead byte sets the length as UTF-8 does: 0xC0, 0xC1 and 0xF5 upward start nothing. "é"
    // is 0xC3 0xA9, length 2.
    const size_t n = b < 0x80 ? 1 : (b >= 0xC2 && b <= 0xDF) ? 2 : (b >= 0xE0 && b <= 0xEF) ? 3 : (b >= 0xF0 && b <= 0xF4) ? 4 : 0;
    // A sequence cut short by the end of the name is no sequence.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((at(i + k) & 0xC0) != 0x80) return 0;
    // No overlong forms, no surrogates, nothing beyond U+10FFFF.
    const unsigned char c = n > 2 ? at(i + 1) : 0x80;
    // For example 0xED 0xA0 0x80 would encode a surrogate and is rejected, so its bytes are kept
    // one by one.
    if ((b == 0xE0 && c < 0xA0) || (b == 0xED && c > 0x9F) || (b == 0xF0 && c < 0x90) || (b == 0xF4 && c > 0x8F)) return 0;
    return n;
}

template <class Keep>
QStringList entries(const QString& folder, Keep keep)
{
    QStringList names;
    // Opened by its bytes, so a folder whose name is not UTF-8 is still read.
    const std::string dir = systemPath(folder);
    DIR* d = ::opendir(dir.c_str());
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        // stat follows links, so a link to a folder counts as a folder; entries that cannot be
        // stat'ed are left out.
        if (::stat((dir + '/' + name).c_str(), &st) == 0 && keep(name, st)) names << fromSystem(name);
    }
    ::closedir(d);
    return names;
}
}  // namespace

std::string systemPath(const QString& path)
{
    std::string out;
    const auto n = path.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = path[i].unicode();
        // A kept code point turns back into its byte: U+DCE9 becomes 0xE9.
        if (lowSurrogate(u) && u >= kKept + 0x80 && u <= kKept + 0xFF) {
            out += static_cast<char>(u - kKept);
        } else {
            // A surrogate pair is converted as one character, so it becomes one four-byte UTF-8
            // sequence rather than two halves.
            const qsizetype len = highSurrogate(u) && i + 1 < n && lowSurrogate(path[i + 1].unicode()) ? 2 : 1;
            out += path.mid(i, len).toStdString();
            i += len - 1;
        }
    }
    return out;
}

QString fromSystem(const std::string& name)
{
    QString out;
    for (size_t i = 0; i < name.size();) {
        // Valid UTF-8 is decoded and any other byte kept as kKept plus its value, so systemPath
        // returns the exact bytes of every name.
        if (const size_t n = sequence(name, i)) {
            out += QString::fromUtf8(name.data() + i, static_cast<qsizetype>(n));
            i += n;
        } else {
            out += QChar(static_cast<char16_t>(kKept + static_cast<unsigned char>(name[i++])));
        }
    }
    return out;
}

QString shown(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        // U+DCE9 shows as \xE9; a real backslash is doubled, so a name typed as \xE9 shows as
        // \\xE9 and stays distinct.
        if (u >= kKept + 0x80 && u <= kKept + 0xFF)
            out += "\\x" + QString::number(u - kKept, 16).toUpper();
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

QString currentFolder()
{
    std::string buf(256, '\0');
    // The buffer doubles while the path is too long; any other failure gives an empty result.
    while (!::getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE) return {};
        buf.resize(buf.size() * 2);
    }
    return fromSystem(buf.c_str());
}

QString homeFolder()
{
    // HOME is used when set and not empty; otherwise the password entry's home folder.
    if (const char* home = std::getenv("HOME"); home && *home) return fromSystem(home);
    const passwd* pw = ::getpwuid(::getuid());
    return pw && pw->pw_dir ? fromSystem(pw->pw_dir) : QString();
}

QString programFolder()
{
    // Linux names the program's file by its bytes; Qt's own name for its
    // folder loses those that are not UTF-8.
    std::string exe(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size());
    const size_t slash = n > 0 ? exe.rfind('/', static_cast<size_t>(n)) : std::string::npos;
    // readlink adds no terminating zero; a result that fills the buffer may be cut, so Qt's answer
    // is used.
    if (n <= 0 || static_cast<size_t>(n) == exe.size() || slash == std::string::npos)
        return QCoreApplication::applicationDirPath();
    // A program directly in the root folder gives "/".
    return fromSystem(slash == 0 ? "/" : exe.substr(0, slash));
}

std::vector<std::string> drivesIn(const std::string& mountTable)
{
    static const char* const systemMounts[] = {"/dev", "/proc", "/sys", "/var/run", "/var/lock"};
    static const char* const noFiles[] = {"rootfs", "proc", "sysfs", "devpts", "cgroup", "cgroup2", "securityfs",
                                          "debugfs", "tracefs", "configfs", "fusectl", "binfmt_misc", "mqueue",
                                          "autofs", "nsfs", "bpf", "pstore", "rpc_pipefs"};
    std::vector<std::string> points;
    std::istringstream lines(mountTable);
    for (std::string line; std::getline(lines, line);) {
        // Id, parent, device, root, mount point, options, optional fields,
        // "-", type, source, superblock options.
        std::istringstream in(line);
        // Fields split at white space; the '-' is searched from field 6 on because the optional
        // fields vary in number, and a type must follow it.
        const std::vector<std::string> f{std::istream_iterator<std::string>(in), {}};
        const auto dash = f.size() > 6 ? std::find(f.begin() + 6, f.end(), "-") : f.end();
        if (dash == f.end() || dash + 1 == f.end()) continue;
        // Blanks, tabs, line ends and backslashes stand as \ and three octal digits.
        const std::string& at = f[4];
        std::string point;
        for (size_t i = 0; i < at.size(); ++i) {
            // Only a backslash followed by three octal digits is decoded: "/media/my\040disk"
            // becomes "/media/my disk".
            const bool escaped = at[i] == '\\' && i + 3 < at.size() && at.find_first_not_of("01234567", i + 1) >= i + 4;
            point += escaped ? static_cast<char>(std::stoi(at.substr(i + 1, 3), nullptr, 8)) : at[i];
            if (escaped) i += 3;
        }
        // Matches the system folder itself or anything below it, but not "/devices".
        const auto under = [&](const std::string& top) { return point == top || point.starts_with(top + '/'); };
        if (std::none_of(std::begin(systemMounts), std::end(systemMounts), under) &&
            std::find(std::begin(noFiles), std::end(noFiles), dash[1]) == std::end(noFiles))
            points.push_back(point);
    }
    return points;
}

QStringList drives()
{
    QStringList roots{"/"};
    std::ifstream table("/proc/self/mountinfo");
    if (!table.is_open()) {
        // Without a readable mount table, Qt's volume list is used.
        for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
            if (v.isValid() && !roots.contains(v.rootPath())) roots << v.rootPath();
        return roots;
    }
    std::stringstream text;
    text << table.rdbuf();
    // By the mount points' bytes; as Qt counts them, a volume of no size is
    // no drive.
    for (const std::string& point : drivesIn(text.str())) {
        struct statvfs v {};
        const QString root = fromSystem(point);
        // Mount points with no blocks, and roots already listed such as a second mount of the same
        // point, are skipped.
        if (::statvfs(point.c_str(), &v) == 0 && v.f_blocks > 0 && !roots.contains(root)) roots << root;
    }
    return roots;
}

bool canOpen(const QString& folder)
{
    const std::string p = systemPath(folder);
    struct stat st {};
    // AT_EACCESS checks with the effective ids; a folder needs read to list it and search to enter
    // it.
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::faccessat(AT_FDCWD, p.c_str(), R_OK | X_OK, AT_EACCESS) == 0;
}

Kind kindAt(const QString& path)
{
    const std::string p = systemPath(path);
    struct stat here {}, there {};
    // lstat finds a link itself, so a broken link is still something.
    if (::lstat(p.c_str(), &here) != 0) return Kind::nothing;
    const bool reached = ::stat(p.c_str(), &there) == 0;
    // stat follows links, so a link to a folder is reported as a folder before the link test.
    if (reached && S_ISDIR(there.st_mode)) return Kind::folder;
    if (S_ISLNK(here.st_mode)) return reached ? Kind::link : Kind::brokenLink;
    if (S_ISREG(here.st_mode)) return Kind::file;
    if (S_ISFIFO(here.st_mode)) return Kind::fifo;
    if (S_ISSOCK(here.st_mode)) return Kind::socket;
    return Kind::device;
}

QStringList subfolders(const QString& folder)
{
    QStringList names = entries(folder, [](const std::string& name, const struct stat& st) {
        return name[0] != '.' && S_ISDIR(st.st_mode);
    });
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

QStringList files(const QString& folder, const QString& pattern)
{
    // The pattern's '*' and '?' become a case-insensitive expression: "*.txt" matches "NOTES.TXT".
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(pattern),
                                   QRegularExpression::CaseInsensitiveOption);
    QStringList names = entries(folder, [&](const std::string& name, const struct stat& st) {
        // Bytes that are not UTF-8 match no letter of the pattern.
        return S_ISREG(st.st_mode) && match.match(QString::fromUtf8(name)).hasMatch();
    });
    // Sorted by code units, with letter case counting.
    names.sort();
    return names;
}

}  // namespace tk::fs
