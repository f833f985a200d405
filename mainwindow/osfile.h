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
// Writes some of the n bytes and returns how many (at least one), or 0 on failure.
size_t writeSome(Handle h, const char* p, size_t n, Failure& f);
// Puts the file's data on the disk.
bool flush(Handle h, Failure& f);
// Releases the handle, even when it fails.
bool close(Handle h, Failure& f);
// Moves a file over another one of the same folder, which may exist.
bool replace(const std::string& from, const std::string& to, Failure& f);
void remove(const std::string& path);

}  // namespace osfile
