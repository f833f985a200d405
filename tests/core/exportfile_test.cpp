#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>
#ifndef _WIN32
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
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

// Saves; returns the error's text, empty when saved.
std::string save(const fs::path& p, const std::string& bytes, std::error_code* code = nullptr)
{
    try {
        writeWhole(utf8(p), bytes);
    } catch (const WriteError& e) {
        if (code) *code = e.code;
        return e.what();
    }
    return {};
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
        Outcome posix, windows;
    };
    const Case cases[] = {
        {"new file", Before::Nothing, kSaved, kSaved},
        {"replaces a longer file", Before::File, kSaved, kSaved},
        // Windows keeps a file that is open elsewhere from being replaced.
        {"file open for reading", Before::OpenFile, kSaved, {"cannot replace", std::errc::device_or_resource_busy}},
        {"folder of that name", Before::Folder, {"cannot replace", std::errc::is_a_directory},
         {"cannot replace", std::errc::is_a_directory}},
        {"missing folder", Before::NoFolder, {"cannot create", std::errc::no_such_file_or_directory},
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
        std::error_code code;
        const std::string error = save(p, bytes, &code);
        if (!want.step) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(readAll(p), bytes);
        } else {
            expectNamed(error, p, want.step);
            EXPECT_EQ(code, want.code) << code.message();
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
// The writer's fsync, close and umask as the test sees them: fsync or close can
// be made to fail with EIO, as on a failing disk (each still does its work),
// and the calls to umask are counted.
// The fsync of a folder can be made to fail alone ("folder fsync"), and the
// order of the syncs and the rename is logged.
namespace spy {
const char* failing = "";
int umaskCalls = 0;
std::vector<std::string> log;
}  // namespace spy

extern "C" int fsync(int fd)
{
    const long r = syscall(SYS_fsync, fd);
    struct stat st {};
    const bool folder = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    spy::log.push_back(folder ? "fsync folder" : "fsync file");
    if (std::strcmp(spy::failing, folder ? "folder fsync" : "fsync") != 0) return static_cast<int>(r);
    errno = EIO;
    return -1;
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    spy::log.push_back("rename");
    return static_cast<int>(syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int close(int fd)
{
    const long r = syscall(SYS_close, fd);
    if (std::strcmp(spy::failing, "close") != 0) return static_cast<int>(r);
    errno = EIO;
    return -1;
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
    };
    const Case cases[] = {
        {"fsync", "cannot write", "earlier\r\n"},
        {"close", "cannot write", "earlier\r\n"},
        // After the rename: told, since the save may not survive a power cut.
        {"folder fsync", "cannot replace", "later\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        TempDir d;
        const fs::path p = d.path / "ZB-AC.TXT";
        ASSERT_EQ(save(p, "earlier\r\n"), "");
        const int free = lowestFreeDescriptor();
        spy::failing = c.call;
        std::error_code code;
        const std::string error = save(p, "later\r\n", &code);
        spy::failing = "";
        EXPECT_EQ(error, utf8(p) + ": " + c.step + ": Input/output error");
        EXPECT_EQ(code, std::errc::io_error);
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

TEST(ExportFile, ModeFollowsUmaskWhichTheSaveLeavesAlone)
{
#ifdef _WIN32
    GTEST_SKIP() << "no umask on Windows";
#else
    TempDir d;
    const fs::path p = d.path / "ZB-AC.TXT";
    const mode_t old = umask(027);
    spy::umaskCalls = 0;
    const std::string error = save(p, "x\r\n");
    const int calls = spy::umaskCalls;
    umask(old);
    EXPECT_EQ(error, "");
    EXPECT_EQ(calls, 0);
    struct stat st {};
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
#endif
}

TEST(ExportFile, AReportedSaveIsOnTheDiskFolderIncluded)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows writes the move through (MOVEFILE_WRITE_THROUGH)";
#else
    TempDir d;
    const fs::path p = d.path / "ZB-AC.TXT";
    ASSERT_EQ(save(p, "earlier\r\n"), "");
    spy::log.clear();
    ASSERT_EQ(save(p, "later\r\n"), "");
    EXPECT_EQ(spy::log, (std::vector<std::string>{"fsync file", "rename", "fsync folder"}));
#endif
}

TEST(ExportFile, ReplacingNeverWidensWhoMayReadTheFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "permission bits and owners are POSIX";
#else
    const bool root = geteuid() == 0;
    constexpr uid_t kOther = 4321, kNobody = 65534;
    struct Case {
        const char* name;
        mode_t mode;            // the earlier file's permission bits
        uid_t owner, group;     // and its owner and group (root only)
        bool asNobody;          // saved by another user, outside the file's group
        mode_t wantMode;
        uid_t wantOwner, wantGroup;
    };
    const Case cases[] = {
        {"private", 0600, 0, 0, false, 0600, 0, 0},
        {"group may read", 0640, 0, 0, false, 0640, 0, 0},
        {"everybody may write", 0666, 0, 0, false, 0666, 0, 0},
        {"another user's", 0604, kOther, kOther, false, 0604, kOther, kOther},
        // The group cannot be kept: its rights go rather than pass to another group.
        {"saved by a user outside its group", 0664, 0, kOther, true, 0604, kNobody, kNobody},
    };
    const mode_t oldMask = umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.owner != 0 || c.group != 0 || c.asNobody) && !root) continue;  // only root may give files away
        TempDir d;
        const fs::path p = d.path / "ZB-AC.TXT";
        std::ofstream(p) << "earlier\r\n";
        ASSERT_EQ(chmod(p.c_str(), c.mode), 0);
        if (root) {
            ASSERT_EQ(chown(p.c_str(), c.owner, c.group), 0);
        }
        if (c.asNobody) {
            ASSERT_EQ(chmod(d.path.c_str(), 0777), 0);
            ASSERT_EQ(setegid(kNobody), 0);
            ASSERT_EQ(seteuid(kNobody), 0);
        }
        const std::string error = save(p, "later\r\n");
        if (c.asNobody) {
            ASSERT_EQ(seteuid(0), 0);
            ASSERT_EQ(setegid(0), 0);
        }
        EXPECT_EQ(error, "");
        struct stat st {};
        ASSERT_EQ(lstat(p.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.wantMode);
        if (root) {
            EXPECT_EQ(st.st_uid, c.wantOwner);
            EXPECT_EQ(st.st_gid, c.wantGroup);
        }
        EXPECT_EQ(readAll(p), "later\r\n");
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
#endif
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
