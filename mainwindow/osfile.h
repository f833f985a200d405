#pragma once
// The export writer's platform seam: the few file calls that differ between
// POSIX and Windows. Paths are UTF-8 (turned into UTF-16 on Windows).
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

namespace osfile {

// Why a call failed: the error, with the common cases as std::errc on both
// platforms, and the system's own text for it.
struct Failure {
    std::error_code code;
    std::string reason;
};

using Handle = std::intptr_t;  // a descriptor, or a Windows HANDLE

// Where the file name starts in path: after its last separator.
size_t nameStart(const std::string& path);

// Creates a new file for writing, readable and writable by all as the umask
// allows; fails with errc::file_exists when the name is taken.
bool create(const std::string& path, Handle& h, Failure& f);
// Gives a new file the access of the file it is to replace, so that a save
// never widens who may read it: its permission bits, and its owner and group
// where the process may set them (where the group cannot be kept, its members
// lose the rights the old group had). Nothing for a missing target, nor for a
// link or anything else that is not a plain file: that is replaced, never
// followed.
bool keepAccess(Handle h, const std::string& target, Failure& f);
// Writes some of the n bytes and returns how many (at least one), or 0 on failure.
size_t writeSome(Handle h, const char* p, size_t n, Failure& f);
// Puts the file's data on the disk.
bool flush(Handle h, Failure& f);
// Releases the handle, even when it fails.
bool close(Handle h, Failure& f);
// Moves a file over another one of the same folder, which may exist, and puts
// the move on the disk.
bool replace(const std::string& from, const std::string& to, Failure& f);
void remove(const std::string& path);

#ifdef _WIN32
// A Windows error number as the error code the writer reports: the common
// cases as the same std::errc as on POSIX systems.
std::error_code codeOf(unsigned long err);
#endif

}  // namespace osfile
