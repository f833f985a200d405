#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <vector>
#ifndef _WIN32
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

#include "mainwindow/exportfile.h"
#include "mainwindow/osfile.h"
#include "municipal_data/loaders.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeader = "\"Munic\xEDpio\",\"Lat\",\"Lon\",\"Alt\",\"ZB\"\r\n";

std::string readAll(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::string utf8(const fs::path& p)
{
    const std::u8string s = p.u8string();
    return {s.begin(), s.end()};
}

// The names in a folder, sorted.
std::vector<std::string> names(const fs::path& dir)
{
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(dir)) v.push_back(utf8(e.path().filename()));
    std::sort(v.begin(), v.end());
    return v;
}

// A fresh folder with a name outside ASCII, so that every save also goes
// through the platform's conversion of the path.
struct TempDir {
    fs::path top, path;
    TempDir()
    {
        std::random_device r;
        do top = fs::temp_directory_path() / ("klimara-" + std::to_string(r()));
        while (!fs::create_directory(top));
        path = top / u8"Área";
        fs::create_directory(path);
    }
    ~TempDir() { fs::remove_all(top); }
};

// A save's result: the error's text (empty when saved), its code and step.
struct Saved {
    std::string error;
    std::error_code code;
    WriteError::Step step{};
    bool written = false, nameTaken = false;
};

Saved saveAs(const fs::path& p, const std::string& bytes, bool mayReplace)
{
    try {
        writeWhole(utf8(p), bytes, mayReplace);
    } catch (const WriteError& e) {
        return {e.what(), e.code, e.step, e.written(), e.nameTaken()};
    }
    return {};
}

// Saves over whatever stands there; returns the error's text, empty when saved.
std::string save(const fs::path& p, const std::string& bytes, std::error_code* code = nullptr)
{
    const Saved r = saveAs(p, bytes, true);
    if (code) *code = r.code;
    return r.error;
}

// The text of a failed step: the path, the step, and then the system's reason.
void expectNamed(const std::string& error, const fs::path& p, const std::string& step)
{
    const std::string start = utf8(p) + ": " + step + ": ";
    EXPECT_TRUE(error.starts_with(start) && error.size() > start.size()) << error;
}

}  // namespace

TEST(ExportFile, Name)
{
    EXPECT_EQ(exportFileName("DF"), "ZB-DF.TXT");
}

TEST(ExportFile, HeaderIs36BytesOfCodePage1252)
{
    State s;
    const std::string t = exportText(s);
    EXPECT_EQ(t, kHeader);
    ASSERT_EQ(t.size(), 36u);
    EXPECT_EQ(static_cast<unsigned char>(t[6]), 237);  // the í of Município
}

TEST(ExportFile, FederalDistrict)
{
    State s;
    AUF07(s);
    EXPECT_EQ(exportText(s), kHeader + "\"Bras\xEDlia\",-15.77,47.92,1171,4\r\n");
}

TEST(ExportFile, AcreInTableOrder)
{
    State s;
    AUF01(s);
    const std::string t = exportText(s);
    const std::string start =
        kHeader + "\"Acrel\xE2ndia\",-9.82,66.88,25,8\r\n\"Assis Brasil\",-10.94,69.57,239,8\r\n";
    EXPECT_EQ(t.substr(0, start.size()), start);
    EXPECT_NE(t.find("\"Senador Guiomard\",-10.15,67.74,201,8\r\n\"Sena Madureira\",-9.06,68.65,150,8\r\n"),
              std::string::npos);
    EXPECT_TRUE(t.ends_with("\"Xapuri\",-10.65,68.5,150,8\r\n"));
    EXPECT_EQ(s.Cont, 23);
}

TEST(ExportFile, ValuesBetweenMinusOneAndOneKeepTheirZero)
{
    State s;
    AUF03(s);
    const std::string t = exportText(s);
    EXPECT_NE(t.find("\"Macap\xE1\",-0.04,51.06,16,8\r\n"), std::string::npos);
    EXPECT_NE(t.find("\"Itaubal\",0.71,50.8,27,8\r\n"), std::string::npos);
}

TEST(ExportFile, Cp1252KeepsControlCharacterAsItsByte)
{
    EXPECT_EQ(toCp1252("A\xC2\x81" "B"), std::string("A\x81" "B"));
    EXPECT_EQ(toCp1252("ç€—"), std::string("\xE7\x80\x97"));
    EXPECT_EQ(toCp1252("Ω"), "?");
    State s;
    s.Munic[1] = "Ba\xC2\x81nia";
    s.NCid = 1;
    EXPECT_NE(exportText(s).find(std::string("\"Ba\x81nia\",0,0,0,0\r\n")), std::string::npos);
}

// What stands at the target's path before a save.
enum class Before { Nothing, File, OpenFile, Folder, NoFolder };

// A save's outcome: saved (no step), or the failed step and its reason.
struct Outcome {
    const char* step;
    std::errc code;
};
constexpr Outcome kSaved{nullptr, {}};

TEST(ExportFile, WriteIsWholeOrNothingOnEveryPlatform)
{
    struct Case {
        const char* name;
        Before before;
        bool mayReplace;
        Outcome posix, windows;
    };
    const Case cases[] = {
        {"new file", Before::Nothing, true, kSaved, kSaved},
        {"new file, replacing nothing", Before::Nothing, false, kSaved, kSaved},
        {"replaces a longer file", Before::File, true, kSaved, kSaved},
        // Nothing was there to replace when the save began: what stands there now stays.
        {"a file that appeared", Before::File, false, {"cannot take the name", std::errc::file_exists},
         {"cannot take the name", std::errc::file_exists}},
        {"a folder that appeared", Before::Folder, false, {"cannot take the name", std::errc::file_exists},
         {"cannot take the name", std::errc::file_exists}},
        // Windows keeps a file that is open elsewhere from being replaced.
        {"file open for reading", Before::OpenFile, true, kSaved, {"cannot replace", std::errc::device_or_resource_busy}},
        {"folder of that name", Before::Folder, true, {"cannot replace", std::errc::is_a_directory},
         {"cannot replace", std::errc::is_a_directory}},
        {"missing folder", Before::NoFolder, true, {"cannot create", std::errc::no_such_file_or_directory},
         {"cannot create", std::errc::no_such_file_or_directory}},
    };
    const std::string earlier = "first, longer content\r\n", bytes = "second\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const fs::path dir = c.before == Before::NoFolder ? d.path / "gone" : d.path;
        const fs::path p = dir / "ZB-AC.TXT";
        if (c.before == Before::File || c.before == Before::OpenFile) std::ofstream(p, std::ios::binary) << earlier;
        if (c.before == Before::Folder) fs::create_directories(p / "inside");
        std::ifstream reader;
        if (c.before == Before::OpenFile) reader.open(p, std::ios::binary);
#ifdef _WIN32
        const Outcome& want = c.windows;
#else
        const Outcome& want = c.posix;
#endif
        const Saved r = saveAs(p, bytes, c.mayReplace);
        if (!want.step) {
            EXPECT_EQ(r.error, "");
            EXPECT_EQ(readAll(p), bytes);
        } else {
            expectNamed(r.error, p, want.step);
            EXPECT_EQ(r.code, want.code) << r.code.message();
            EXPECT_EQ(r.nameTaken, !c.mayReplace);
            EXPECT_FALSE(r.written);
        }
        // Whatever stood there stays, and no temporary file is left.
        if (want.step && (c.before == Before::File || c.before == Before::OpenFile)) {
            EXPECT_EQ(readAll(p), earlier);
        }
        if (c.before == Before::Folder) {
            EXPECT_TRUE(fs::exists(p / "inside"));
        }
        if (c.before != Before::NoFolder) {
            EXPECT_EQ(names(dir), std::vector<std::string>{"ZB-AC.TXT"});
        }
    }
}

TEST(ExportFile, TemporaryNameFitsWhereTheTargetFits)
{
    // Folders whose target path is at or near the longest the system takes
    // (4095 bytes on Linux; on Windows, the longest folder it creates is 248).
#ifdef _WIN32
    const size_t shortest = 242, longest = 248;
    const char sep = '\\';
#else
    const size_t shortest = 4079, longest = 4085;
    const char sep = '/';
#endif
    TempDir d;
    for (size_t length = shortest; length <= longest; ++length) {
        SCOPED_TRACE(length);
        fs::path dir = d.path / std::to_string(length);
        // Deeper folders of at most 200 characters each, up to the length.
        while (utf8(dir).size() < length) {
            const size_t left = length - utf8(dir).size() - 1;
            dir /= std::string(left <= 200 ? left : left >= 202 ? 200 : 100, 'd');
        }
        ASSERT_EQ(utf8(dir).size(), length);
        fs::create_directories(dir);
        const fs::path p = dir / "ZB-AC.TXT";
        ASSERT_EQ(utf8(p), utf8(dir) + sep + "ZB-AC.TXT");
        const std::string error = save(p, "x\r\n");
        EXPECT_EQ(error.substr(error.size() > 60 ? error.size() - 60 : 0), "");  // the end of the message
        EXPECT_EQ(readAll(p), "x\r\n");
        EXPECT_EQ(names(dir), std::vector<std::string>{"ZB-AC.TXT"});
    }
}

#ifndef _WIN32
// The writer's file calls as the test sees them. Any of them can be made to
// fail with a chosen errno, as on a failing disk or on a file system that
// refuses or lacks the step: fsync and close still do their work (the fsync
// of a folder fails alone as "folder fsync"); every other call does nothing,
// and with errno 0 it reports success all the same (a step that a file system
// ignores). The order of the syncs and moves is logged, the calls to umask
// are counted, and the mode of each file created is kept as created.
namespace spy {
std::map<std::string, int> failing;
int umaskCalls = 0;
std::vector<std::string> log;
std::vector<mode_t> created;

// Whether the call is made to fail; sets errno to the chosen value.
bool fails(const char* call)
{
    const auto it = failing.find(call);
    if (it == failing.end()) return false;
    errno = it->second;
    return true;
}
// What a call made to fail returns: -1, or 0 where it reports success.
int failed() { return errno == 0 ? 0 : -1; }
}  // namespace spy

extern "C" int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if (flags & O_CREAT) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    const int fd = static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
    struct stat st {};
    if (fd >= 0 && (flags & O_CREAT) && fstat(fd, &st) == 0) spy::created.push_back(st.st_mode & 07777);
    return fd;
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept
{
    spy::log.push_back(flags & RENAME_NOREPLACE ? "rename, replacing nothing" : "rename");
    if (spy::fails("renameat2")) return spy::failed();
    return static_cast<int>(syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

extern "C" int link(const char* from, const char* to) noexcept
{
    spy::log.push_back("link");
    if (spy::fails("link")) return spy::failed();
    return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept
{
    if (spy::fails("fchmod")) return spy::failed();
    return static_cast<int>(syscall(SYS_fchmod, fd, mode));
}

extern "C" int fchown(int fd, uid_t owner, gid_t group) noexcept
{
    if (spy::fails("fchown")) return spy::failed();
    return static_cast<int>(syscall(SYS_fchown, fd, owner, group));
}

extern "C" ssize_t fgetxattr(int fd, const char* name, void* value, size_t size) noexcept
{
    if (spy::fails("fgetxattr")) return spy::failed();
    return syscall(SYS_fgetxattr, fd, name, value, size);
}

extern "C" int fsetxattr(int fd, const char* name, const void* value, size_t size, int flags) noexcept
{
    if (spy::fails("fsetxattr")) return spy::failed();
    return static_cast<int>(syscall(SYS_fsetxattr, fd, name, value, size, flags));
}

extern "C" int fremovexattr(int fd, const char* name) noexcept
{
    if (spy::fails("fremovexattr")) return spy::failed();
    return static_cast<int>(syscall(SYS_fremovexattr, fd, name));
}

extern "C" int fsync(int fd)
{
    const long r = syscall(SYS_fsync, fd);
    struct stat st {};
    const bool folder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    spy::log.push_back(folder ? "fsync folder" : "fsync file");
    if (spy::fails(folder ? "folder fsync" : "fsync")) return -1;
    return static_cast<int>(r);
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    spy::log.push_back("rename");
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int close(int fd)
{
    const long r = syscall(SYS_close, fd);
    if (spy::fails("close")) return -1;
    return static_cast<int>(r);
}

extern "C" mode_t umask(mode_t mask) noexcept
{
    ++spy::umaskCalls;
    return static_cast<mode_t>(syscall(SYS_umask, mask));
}

namespace {

// The lowest free descriptor: it moves up when a save leaves one open.
int lowestFreeDescriptor()
{
    const int fd = open("/dev/null", O_RDONLY);
    close(fd);
    return fd;
}

}  // namespace
#endif

TEST(ExportFile, FailingDiskIsToldAndLeavesNothingOpen)
{
#ifdef _WIN32
    GTEST_SKIP() << "failures are injected through POSIX calls";
#else
    struct Case {
        const char* call;  // the call that fails
        const char* step;
        const char* after;  // what the target then holds
        bool written;       // and the error says so
    };
    const Case cases[] = {
        {"fsync", "cannot write", "earlier\r\n", false},
        {"close", "cannot write", "earlier\r\n", false},
        // After the rename: told, since the save may not survive a power cut,
        // as a file written.
        {"folder fsync", "written, but cannot sync the folder", "later\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        TempDir d;
        const fs::path p = d.path / "ZB-AC.TXT";
        ASSERT_EQ(save(p, "earlier\r\n"), "");
        const int free = lowestFreeDescriptor();
        spy::failing = {{c.call, EIO}};
        const Saved r = saveAs(p, "later\r\n", true);
        spy::failing.clear();
        EXPECT_EQ(r.error, utf8(p) + ": " + c.step + ": Input/output error");
        EXPECT_EQ(r.code, std::errc::io_error);
        EXPECT_EQ(r.written, c.written);
        EXPECT_EQ(lowestFreeDescriptor(), free) << "a descriptor stays open";
        EXPECT_EQ(readAll(p), c.after);
        EXPECT_EQ(names(d.path), std::vector<std::string>{"ZB-AC.TXT"});
    }
#endif
}

TEST(ExportFile, FileSizeLimitIsReportedNotFatal)
{
#ifdef _WIN32
    GTEST_SKIP() << "no file-size limit signal on Windows";
#else
    TempDir d;
    const fs::path p = d.path / "ZB-AC.TXT";
    ASSERT_EQ(save(p, "earlier\r\n"), "");
    // In a child process, so that a signal that ends the program ends only the child.
    EXPECT_EXIT(
        {
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            small.rlim_cur = 16;  // the disk "fills" after 16 bytes, even for root
            setrlimit(RLIMIT_FSIZE, &small);
            std::error_code code;
            const std::string error = save(p, std::string(100, 'x'), &code);
            setrlimit(RLIMIT_FSIZE, &old);  // the child's stderr is a file too
            std::fputs(error.c_str(), stderr);
            std::_Exit(code == std::errc::file_too_large ? 0 : 1);
        },
        testing::ExitedWithCode(0), utf8(p) + ": cannot write: File too large");
    EXPECT_EQ(readAll(p), "earlier\r\n");
    EXPECT_EQ(names(d.path), std::vector<std::string>{"ZB-AC.TXT"});
#endif
}

TEST(ExportFile, AReportedSaveIsOnTheDiskFolderIncludedAndAMoveReplacesNothingUnasked)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows writes the move through (MOVEFILE_WRITE_THROUGH) and refuses to replace in the move itself";
#else
    struct Case {
        const char* name;
        const char* before;  // what stands at the name, if anything
        bool mayReplace;
        std::map<std::string, int> failing;
        std::vector<std::string> calls;
        const char* step;  // the failed step; none: saved
    };
    const std::map<std::string, int> noNoReplace = {{"renameat2", EINVAL}};
    const Case cases[] = {
        {"replacing", "earlier\r\n", true, {}, {"fsync file", "rename", "fsync folder"}, nullptr},
        {"replacing nothing", nullptr, false, {}, {"fsync file", "rename, replacing nothing", "fsync folder"}, nullptr},
        // A file system that cannot refuse to replace in a move: a second name,
        // which never lands on a file that appeared at the name.
        {"replacing nothing, by a link", nullptr, false, noNoReplace,
         {"fsync file", "rename, replacing nothing", "link", "fsync folder"}, nullptr},
        {"a file that appeared, by a link", "appeared\r\n", false, noNoReplace,
         {"fsync file", "rename, replacing nothing", "link"}, "cannot take the name"},
        // Nor a second name (FAT, exFAT, some FUSE mounts): a plain move where
        // the name is still free just before it.
        {"replacing nothing, without links", nullptr, false, {{"renameat2", EINVAL}, {"link", EPERM}},
         {"fsync file", "rename, replacing nothing", "link", "rename", "fsync folder"}, nullptr},
        {"replacing nothing, without links or the call", nullptr, false, {{"renameat2", ENOSYS}, {"link", EOPNOTSUPP}},
         {"fsync file", "rename, replacing nothing", "link", "rename", "fsync folder"}, nullptr},
        {"a file that appeared, without links", "appeared\r\n", false, {{"renameat2", EINVAL}, {"link", ENOSYS}},
         {"fsync file", "rename, replacing nothing", "link"}, "cannot take the name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        const fs::path p = d.path / "ZB-AC.TXT";
        if (c.before) std::ofstream(p, std::ios::binary) << c.before;
        spy::log.clear();
        spy::failing = c.failing;
        const Saved r = saveAs(p, "later\r\n", c.mayReplace);
        spy::failing.clear();
        EXPECT_EQ(spy::log, c.calls);
        if (c.step) {
            expectNamed(r.error, p, c.step);
            EXPECT_TRUE(r.nameTaken);
            EXPECT_EQ(readAll(p), c.before);
        } else {
            EXPECT_EQ(r.error, "");
            EXPECT_EQ(readAll(p), "later\r\n");
        }
        EXPECT_EQ(names(d.path), std::vector<std::string>{"ZB-AC.TXT"});
    }
#endif
}

#ifndef _WIN32
namespace {
// Access lists as Linux stores them: version 2, then entries of tag, rights
// and id, little-endian; entries that name nobody carry the id 0xFFFFFFFF.
enum : uint32_t { kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kMask = 0x10, kOthers = 0x20, kNoId = 0xFFFFFFFF };
const char* const kAccess = "system.posix_acl_access";
const char* const kDefault = "system.posix_acl_default";

std::string accessList(std::initializer_list<std::array<uint32_t, 3>> entries)
{
    std::string list("\x02\0\0\0", 4);
    for (const auto& [tag, rights, id] : entries)
        for (auto [value, bytes] : {std::pair{tag, 2}, {rights, 2}, {id, 4}})
            for (int i = 0; i < bytes; ++i) list += static_cast<char>(value >> (8 * i) & 0xFF);
    return list;
}

// A path's list; empty where it has none.
std::string listOf(const fs::path& p, const char* which = kAccess)
{
    std::string list(1024, '\0');
    const ssize_t n = getxattr(p.c_str(), which, list.data(), list.size());
    return n > 0 ? list.substr(0, static_cast<size_t>(n)) : std::string();
}

bool setList(const fs::path& p, const std::string& list, const char* which = kAccess)
{
    return setxattr(p.c_str(), which, list.data(), list.size(), 0) == 0;
}

mode_t modeOf(const fs::path& p)
{
    struct stat st {};
    return stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

constexpr uid_t kNobody = 65534, kOther = 4321;
}  // namespace
#endif

TEST(ExportFile, ReplacingNeverWidensWhoMayReadTheFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "permission bits, owners and access lists are POSIX";
#else
    const bool root = geteuid() == 0;
    const std::string nobodyMayRead = accessList(
        {{kOwner, 6, kNoId}, {kUser, 4, kNobody}, {kOwningGroup, 0, kNoId}, {kMask, 4, kNoId}, {kOthers, 0, kNoId}});
    const std::string groupMayWrite = accessList(
        {{kOwner, 6, kNoId}, {kUser, 4, 1234}, {kOwningGroup, 6, kNoId}, {kMask, 6, kNoId}, {kOthers, 4, kNoId}});
    const std::string groupMayNot = accessList(
        {{kOwner, 6, kNoId}, {kUser, 4, 1234}, {kOwningGroup, 0, kNoId}, {kMask, 6, kNoId}, {kOthers, 4, kNoId}});
    const std::string folderDefault = accessList(
        {{kOwner, 6, kNoId}, {kUser, 6, kNobody}, {kOwningGroup, 4, kNoId}, {kMask, 6, kNoId}, {kOthers, 0, kNoId}});
    // That list on a file made private, then given the others' bits: the mask lets nobody in.
    const std::string inheritedAndMasked = accessList(
        {{kOwner, 6, kNoId}, {kUser, 6, kNobody}, {kOwningGroup, 4, kNoId}, {kMask, 0, kNoId}, {kOthers, 4, kNoId}});
    struct Case {
        const char* name;
        mode_t mode;           // the earlier file's permission bits
        std::string list;      // or its access list
        uid_t owner, group;    // its owner and group (root only)
        bool folderDefault;    // the folder gives new files a list
        bool asNobody;         // saved by another user, outside the file's group (root only)
        std::map<std::string, int> failing;  // calls made to fail, and their errno
        mode_t wantMode;
        uid_t wantOwner, wantGroup;
        std::string wantList;  // empty: none
    };
    const Case cases[] = {
        {"private", 0600, "", 0, 0, false, false, {}, 0600, 0, 0, ""},
        {"group may read", 0640, "", 0, 0, false, false, {}, 0640, 0, 0, ""},
        {"everybody may write", 0666, "", 0, 0, false, false, {}, 0666, 0, 0, ""},
        {"another user's", 0604, "", kOther, kOther, false, false, {}, 0604, kOther, kOther, ""},
        // The group cannot be kept: its rights go rather than pass to another group.
        {"saved by a user outside its group", 0664, "", 0, kOther, false, true, {}, 0604, kNobody, kNobody, ""},
        {"owner and group refused, another group", 0664, "", 0, kOther, false, false, {{"fchown", EPERM}}, 0604, 0, 0, ""},
        // Where the new file has the group already, the group keeps its rights.
        {"owner and group refused, the same group", 0664, "", 0, 0, false, false, {{"fchown", EPERM}}, 0664, 0, 0, ""},
        {"a private file another user may read", 0, nobodyMayRead, 0, 0, false, false, {}, 0640, 0, 0, nobodyMayRead},
        // The group's entry goes with the group; the named user keeps reading.
        {"a list saved by a user outside its group", 0, groupMayWrite, 0, kOther, false, true, {}, 0664, kNobody, kNobody,
         groupMayNot},
        // The mask is the group's bits: without the list, the group gets none.
        {"a list that cannot be copied", 0, nobodyMayRead, 0, 0, false, false, {{"fsetxattr", ENOTSUP}}, 0600, 0, 0, ""},
        // The list a new file takes from its folder is not for a file that had none.
        {"no list, in a folder that gives one", 0640, "", 0, 0, true, false, {}, 0640, 0, 0, ""},
        // Where that list cannot be removed, its mask stays empty.
        {"a list from the folder that cannot be removed", 0664, "", 0, 0, true, false, {{"fremovexattr", EPERM}}, 0604, 0,
         0, inheritedAndMasked},
        // Only a list the new file has is removed (sshfs refuses to remove a missing one).
        {"no list to remove, its removal refused", 0664, "", 0, 0, false, false, {{"fremovexattr", EPERM}}, 0664, 0, 0, ""},
        // A step that the file system refuses or lacks never stops the save:
        // the file keeps what it has then, never more than the old file had.
        {"chmod missing (FAT through FUSE)", 0664, "", 0, 0, false, false, {{"fchmod", ENOSYS}}, 0600, 0, 0, ""},
        {"owner and mode refused (a partition shared by all users)", 0664, "", 0, 0, false, false,
         {{"fchown", EPERM}, {"fchmod", EPERM}}, 0600, 0, 0, ""},
        {"mode refused for want of rights", 0664, "", 0, 0, false, false, {{"fchmod", EACCES}}, 0600, 0, 0, ""},
        {"no access lists at all", 0664, "", 0, 0, false, false,
         {{"fgetxattr", EOPNOTSUPP}, {"fsetxattr", EOPNOTSUPP}, {"fremovexattr", EOPNOTSUPP}}, 0664, 0, 0, ""},
        {"a list, with mode and lists refused", 0, nobodyMayRead, 0, 0, false, false,
         {{"fchmod", EPERM}, {"fsetxattr", EPERM}}, 0600, 0, 0, ""},
    };
    TempDir probe;
    const bool lists = setList(probe.path, folderDefault, kDefault);
    const std::string noLists = std::strerror(errno);
    const mode_t oldMask = umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.owner != 0 || c.group != 0 || c.asNobody) && !root) continue;  // only root may give files away
        if ((!c.list.empty() || c.folderDefault) && !lists) continue;
        TempDir d;
        const fs::path p = d.path / "ZB-AC.TXT";
        if (c.folderDefault) {
            ASSERT_TRUE(setList(d.path, folderDefault, kDefault));
        }
        std::ofstream(p) << "earlier\r\n";
        if (root) {
            ASSERT_EQ(chown(p.c_str(), c.owner, c.group), 0);
        }
        if (c.list.empty()) {
            removexattr(p.c_str(), kAccess);  // the folder's default, if any
            ASSERT_EQ(chmod(p.c_str(), c.mode), 0);
        } else {
            ASSERT_TRUE(setList(p, c.list));
        }
        if (c.asNobody) {
            ASSERT_EQ(chmod(d.path.c_str(), 0777), 0);
            ASSERT_EQ(setegid(kNobody), 0);
            ASSERT_EQ(seteuid(kNobody), 0);
        }
        spy::created.clear();
        spy::failing = c.failing;
        const std::string error = save(p, "later\r\n");
        spy::failing.clear();
        if (c.asNobody) {
            ASSERT_EQ(seteuid(0), 0);
            ASSERT_EQ(setegid(0), 0);
        }
        EXPECT_EQ(error, "");
        EXPECT_EQ(spy::created, std::vector<mode_t>{0600}) << "the temporary file, as created";
        struct stat st {};
        ASSERT_EQ(lstat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.wantMode);
        if (root) {
            EXPECT_EQ(st.st_uid, c.wantOwner);
            EXPECT_EQ(st.st_gid, c.wantGroup);
        }
        EXPECT_EQ(listOf(p), c.wantList);
        EXPECT_EQ(readAll(p), "later\r\n");
        EXPECT_EQ(names(d.path), std::vector<std::string>{"ZB-AC.TXT"});
    }

    // A link at the target's name is replaced by a new file, never followed.
    TempDir d;
    const fs::path p = d.path / "ZB-AC.TXT", other = d.path / "other";
    std::ofstream(other) << "elsewhere\r\n";
    ASSERT_EQ(chmod(other.c_str(), 0600), 0);
    fs::create_symlink(other, p);
    EXPECT_EQ(save(p, "later\r\n"), "");
    umask(oldMask);
    struct stat st {};
    ASSERT_EQ(lstat(p.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0644u) << "a new file's mode";
    EXPECT_EQ(readAll(other), "elsewhere\r\n");
    if (!lists) GTEST_SKIP() << "access lists not tried: " << noLists;
#endif
}

TEST(ExportFile, ANewFileGetsWhatItsFolderGivesAnyNewFileAndTheUmaskIsLeftAlone)
{
#ifdef _WIN32
    GTEST_SKIP() << "POSIX modes, umask and access lists";
#else
    // Against a file that the system makes with 0666 in the same folder: the
    // new file is created as that one, with no step after that could fail.
    struct Case {
        const char* name;
        mode_t umask;
        bool folderDefault;                  // the folder gives new files a list
        std::map<std::string, int> failing;  // calls made to fail, and their errno
    };
    const std::map<std::string, int> noAccessSteps = {
        {"fchmod", EPERM}, {"fchown", EPERM}, {"fgetxattr", EPERM}, {"fsetxattr", EPERM}, {"fremovexattr", EPERM}};
    const Case cases[] = {
        {"umask 022", 022, false, {}},
        {"umask 027", 027, false, {}},
        {"a folder that gives a list", 022, true, {}},
        {"every access step refused", 022, false, noAccessSteps},
        {"every access step refused, in a folder that gives a list", 022, true, noAccessSteps},
        {"chmod missing (FAT through FUSE)", 022, false, {{"fchmod", ENOSYS}}},
        {"chmod ignored", 022, false, {{"fchmod", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        if (c.folderDefault && !setList(d.path, accessList({{kOwner, 6, kNoId}, {kUser, 6, kNobody}, {kOwningGroup, 4, kNoId},
                                                            {kMask, 6, kNoId}, {kOthers, 0, kNoId}}),
                                        kDefault))
            GTEST_SKIP() << "no access lists on this file system: " << std::strerror(errno);
        const mode_t oldMask = umask(c.umask);
        const fs::path p = d.path / "ZB-AC.TXT", made = d.path / "made";
        close(open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666));
        spy::created.clear();
        spy::umaskCalls = 0;
        spy::failing = c.failing;
        const Saved r = saveAs(p, "new\r\n", false);
        spy::failing.clear();
        const int calls = spy::umaskCalls;
        umask(oldMask);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(calls, 0) << "the save leaves the umask alone";
        EXPECT_EQ(spy::created, std::vector<mode_t>{modeOf(made)}) << "the file, as created";
        EXPECT_EQ(modeOf(p), modeOf(made));
        EXPECT_EQ(listOf(p), listOf(made));
        EXPECT_EQ(c.folderDefault, !listOf(p).empty());
        EXPECT_EQ(readAll(p), "new\r\n");
        EXPECT_EQ(names(d.path), (std::vector<std::string>{"ZB-AC.TXT", "made"}));
    }
#endif
}

TEST(ExportFile, EveryReasonIsToldInPortuguese)
{
    struct Case {
        std::error_code code;
        std::string reason;
    };
    using std::errc;
    auto generic = [](errc e) { return std::make_error_code(e); };
    const Case cases[] = {
        {generic(errc::permission_denied), "sem permissão para gravar"},
        {generic(errc::operation_not_permitted), "sem permissão para gravar"},
        {generic(errc::no_space_on_device), "não há espaço livre no disco"},
        {generic(errc::no_such_file_or_directory), "a pasta não existe"},
        {generic(errc::not_a_directory), "a pasta não existe"},
        {generic(errc::read_only_file_system), "o disco só permite leitura"},
        {generic(errc::filename_too_long), "o nome do arquivo é longo demais"},
        {generic(errc::file_too_large), "o arquivo passa do tamanho permitido"},
        {generic(errc::io_error), "erro de leitura ou gravação no disco"},
        {generic(errc::is_a_directory), "já existe uma pasta com o nome do arquivo"},
        {generic(errc::file_exists), "já existe um arquivo ou pasta com esse nome"},
        {generic(errc::too_many_files_open), "há arquivos abertos demais"},
        {generic(errc::too_many_files_open_in_system), "há arquivos abertos demais"},
        {generic(errc::cross_device_link), "o arquivo pertence a outro disco"},
        {generic(errc::device_or_resource_busy), "o arquivo está em uso por outro programa"},
        {generic(errc::text_file_busy), "o arquivo está em uso por outro programa"},
        {generic(errc::too_many_symbolic_link_levels), "há links simbólicos demais no caminho"},
        {generic(errc::invalid_argument), "o disco recusou a operação (argumento inválido)"},
        // Any other cause by its number, never in the system's English.
        {generic(errc::host_unreachable), "erro do sistema número " + std::to_string(static_cast<int>(errc::host_unreachable))},
#ifdef EDQUOT
        {generic(errc{EDQUOT}), "a cota de espaço do usuário no disco se esgotou"},
#endif
#ifdef ESTALE
        {generic(errc{ESTALE}), "a pasta ou o arquivo não existe mais no servidor"},
#endif
#ifdef _WIN32
        // Windows numbers without a text of their own: by their number, never
        // with the text of a cause that the library finds alike.
        {osfile::codeOf(ERROR_NOT_READY), "erro do sistema número 21"},
        {osfile::codeOf(ERROR_FILE_CORRUPT), "erro do sistema número 1392"},
        {osfile::codeOf(ERROR_SHARING_VIOLATION), "o arquivo está em uso por outro programa"},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reasonText(c.code), c.reason) << c.code.message();
#ifndef _WIN32
        // The same cause as the system reports it.
        EXPECT_EQ(reasonText(std::error_code(c.code.value(), std::system_category())), c.reason) << c.code.message();
#endif
    }
}

#ifdef _WIN32
TEST(ExportFile, WindowsErrorsAsTheSameCausesAsOnPosix)
{
    const std::pair<unsigned long, std::errc> cases[] = {
        {ERROR_SHARING_VIOLATION, std::errc::device_or_resource_busy},
        {ERROR_LOCK_VIOLATION, std::errc::device_or_resource_busy},
        {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
        {ERROR_ACCESS_DENIED, std::errc::permission_denied},
        {ERROR_DISK_FULL, std::errc::no_space_on_device},
    };
    for (const auto& [err, code] : cases) EXPECT_EQ(osfile::codeOf(err), code) << err;
}
#endif
