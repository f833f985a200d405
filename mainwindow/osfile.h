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

// Creates a new file for writing; fails with errc::file_exists when the name
// is taken. Where it is to replace the plain file at replacing, only its
// owner may read it until keepAccess gives it that file's access; any other
// new file gets what every new file gets there (POSIX: 0666, less the umask
// or as the folder's default access list says). replacing is empty for a
// save that replaces nothing.
bool create(const std::string& path, const std::string& replacing, Handle& h, Failure& f);
// Gives the new file as much of the access of the plain file at target as
// the file system lets it copy: its owner and group, permission bits and
// access list. It never gets more than that file had: where the group is not
// kept, or an access list not copied or removed, the group's rights go. A
// step that the file system refuses or lacks is left out, never an error.
void keepAccess(Handle h, const std::string& target);
// Writes some of the n bytes and returns how many (at least one), or 0 on failure.
size_t writeSome(Handle h, const char* p, size_t n, Failure& f);
// Puts the file's data on the disk.
bool flush(Handle h, Failure& f);
// Releases the handle, even when it fails.
bool close(Handle h, Failure& f);
// Gives a file of the same folder the target's name. With mayReplace what
// stands there is replaced; without it nothing is, and the move fails with
// errc::file_exists where something stands there (on a file system that can
// neither refuse to replace in a move nor give a file a second name, where
// something stands there just before the move).
bool move(const std::string& from, const std::string& to, bool mayReplace, Failure& f);
// Puts the folder's new name on the disk, so that the move survives a power cut.
bool syncFolder(const std::string& to, Failure& f);
void remove(const std::string& path);

#ifdef _WIN32
// A Windows error number as the error code the writer reports: the common
// cases as the same std::errc as on POSIX systems.
std::error_code codeOf(unsigned long err);
#endif

}  // namespace osfile
