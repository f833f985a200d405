// The export writer's file calls on POSIX systems.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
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

}  // namespace

size_t nameStart(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? 0 : slash + 1;
}

bool create(const std::string& path, Handle& h, Failure& f)
{
    ignoreFileSizeSignal();
    // The system applies the umask to 0666 itself.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return failed(f);
    h = fd;
    return true;
}

bool keepAccess(Handle h, const std::string& target, Failure& f)
{
    struct stat old {};
    if (::lstat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return true;
    const int fd = static_cast<int>(h);
    mode_t mode = old.st_mode & 0777;
    // Owner and group first: a change of owner may clear permission bits.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) mode &= ~070;
    return ::fchmod(fd, mode) == 0 || failed(f);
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

bool replace(const std::string& from, const std::string& to, Failure& f)
{
    if (std::rename(from.c_str(), to.c_str()) != 0) return failed(f);
    // The folder holds the new name: synced, the save survives a power cut.
    // A folder that cannot be opened for reading is left to the system, and so
    // is one whose file system cannot sync folders (EINVAL).
    const size_t at = nameStart(to);
    const std::string folder = at == 0 ? "." : to.substr(0, at);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return true;
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL || failed(f);
    ::close(dir);
    return synced;
}

void remove(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace osfile
