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

// Creates a new file for writing that its owner alone may read; fails with
// errc::file_exists when the name is taken.
bool create(const std::string& path, Handle& h, Failure& f);
// Gives the new file the access it is to have under the target's name, so
// that a save never widens who may read it. Replacing a plain file: its
// permission bits, its owner and group where the process may set them (where
// the group cannot be kept, its members lose the rights the old group had)
// and its access list (where that cannot be copied, the group gets no
// rights). Otherwise (a new file, or a link or anything else that is not a
// plain file, which is replaced, never followed): what the folder gives a new
// file, 0666 less the umask, or as its default access list says.
bool keepAccess(Handle h, const std::string& target, bool replacing, Failure& f);
// Writes some of the n bytes and returns how many (at least one), or 0 on failure.
size_t writeSome(Handle h, const char* p, size_t n, Failure& f);
// Puts the file's data on the disk.
bool flush(Handle h, Failure& f);
// Releases the handle, even when it fails.
bool close(Handle h, Failure& f);
// Gives a file of the same folder the target's name. With mayReplace what
// stands there is replaced; without it nothing is, and the move fails with
// errc::file_exists where something stands there.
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
