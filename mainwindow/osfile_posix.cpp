// The export writer's file calls on POSIX systems.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "mainwindow/osfile.h"

namespace osfile {

namespace {

bool failed(Failure& f)
{
    const int err = errno;
    f = {std::error_code(err, std::generic_category()), std::strerror(err)};
    return false;
}

// Past a file-size limit the system sends SIGXFSZ, whose default ends the
// program; ignored, the write fails with EFBIG instead. Once, for the whole
// process, and only where nobody else has taken the signal.
void ignoreFileSizeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction now {};
        if (sigaction(SIGXFSZ, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
    });
}

std::string folderOf(const std::string& path)
{
    const size_t at = nameStart(path);
    return at == 0 ? "." : path.substr(0, at);
}

// Access lists as Linux stores them in extended attributes: a 4-byte version,
// then 8-byte entries (tag, permissions, id), little-endian.
constexpr const char* kAccessList = "system.posix_acl_access";
constexpr unsigned kOwningGroup = 0x04;  // the tag of the owning group's entry

// The access list of a path (not followed where it is a link); empty where
// it has none, or where it cannot be read.
std::string accessList(const std::string& path)
{
    for (;;) {
        const ssize_t n = ::lgetxattr(path.c_str(), kAccessList, nullptr, 0);
        if (n <= 0) return {};
        std::string list(static_cast<size_t>(n), '\0');
        const ssize_t got = ::lgetxattr(path.c_str(), kAccessList, list.data(), list.size());
        if (got >= 0) return list.substr(0, static_cast<size_t>(got));
        if (errno != ERANGE) return {};  // ERANGE: it grew meanwhile
    }
}

// Where the list's entry with the tag starts; npos where it has none.
size_t entry(const std::string& list, unsigned tag)
{
    for (size_t at = 4; at + 8 <= list.size(); at += 8)
        if ((static_cast<unsigned char>(list[at]) | static_cast<unsigned char>(list[at + 1]) << 8) == static_cast<int>(tag)) return at;
    return std::string::npos;
}

}  // namespace

size_t nameStart(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

bool create(const std::string& path, const std::string& replacing, Handle& h, Failure& f)
{
    ignoreFileSizeSignal();
    struct stat old {};
    const bool isPrivate = !replacing.empty() && ::lstat(replacing.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, isPrivate ? 0600 : 0666);
    if (fd < 0) return failed(f);
    h = fd;
    return true;
}

void keepAccess(Handle h, const std::string& target)
{
    // Each step may be refused or missing (FAT and exFAT, FUSE mounts, a
    // partition shared between users); the file then keeps the narrower
    // access it has at that point.
    const int fd = static_cast<int>(h);
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
    mode_t mode = old.st_mode & 0777;
    // Owner and group first: a change of owner may clear permission bits.
    struct stat now {};
    const bool groupKept = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0 ||
                           (::fstat(fd, &now) == 0 && now.st_gid == old.st_gid);
    std::string list = accessList(target);
    if (!groupKept) {
        mode &= ~070;
        if (const size_t at = entry(list, kOwningGroup); at != std::string::npos) list[at + 2] = list[at + 3] = '\0';
    }
    // A list that the new file took from its folder's default goes: it gets
    // the old file's access, no more.
    if (list.empty() && ::fgetxattr(fd, kAccessList, nullptr, 0) > 0 && ::fremovexattr(fd, kAccessList) != 0) mode &= ~070;
    // A list gives the group its rights (setting it sets the mode): none
    // before, and none should it not be copied.
    if (!list.empty()) mode &= ~070;
    ::fchmod(fd, mode);
    if (!list.empty()) ::fsetxattr(fd, kAccessList, list.data(), list.size(), 0);
}

size_t writeSome(Handle h, const char* p, size_t n, Failure& f)
{
    for (;;) {
        const ssize_t w = ::write(static_cast<int>(h), p, n);
        if (w > 0) return static_cast<size_t>(w);
        if (w < 0 && errno == EINTR) continue;
        if (w == 0) errno = EIO;
        failed(f);
        return 0;
    }
}

bool flush(Handle h, Failure& f) { return ::fsync(static_cast<int>(h)) == 0 || failed(f); }

// On Linux the descriptor is released even when close reports an error.
bool close(Handle h, Failure& f) { return ::close(static_cast<int>(h)) == 0 || failed(f); }

bool move(const std::string& from, const std::string& to, bool mayReplace, Failure& f)
{
    if (mayReplace) return std::rename(from.c_str(), to.c_str()) == 0 || failed(f);
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return failed(f);
    // A file system that cannot move without replacing: a second name, which
    // never lands on another, then the first goes (should that fail, the file
    // is saved all the same).
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return failed(f);
    // Nor a second name (FAT, exFAT, some FUSE and network mounts): the name
    // is looked at just before a plain move. Only on such file systems can
    // something that takes the name in that short while be replaced.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return failed(f);
    }
    if (errno != ENOENT) return failed(f);
    return std::rename(from.c_str(), to.c_str()) == 0 || failed(f);
}

bool syncFolder(const std::string& to, Failure& f)
{
    // A folder that cannot be opened for reading is left to the system, and
    // so is one whose file system cannot sync folders (EINVAL).
    const int dir = ::open(folderOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return true;
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL || failed(f);
    ::close(dir);
    return synced;
}

void remove(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace osfile
