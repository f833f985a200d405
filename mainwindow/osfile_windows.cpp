// The export writer's file calls on Windows: UTF-16 paths, FlushFileBuffers
// and MoveFileExW.
#include <cerrno>
#include <windows.h>

#include "mainwindow/osfile.h"

namespace osfile {

namespace {

std::wstring wide(const std::string& utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}

// The system's text for the error, in UTF-8, without its final point and line end.
std::string textOf(DWORD err)
{
    wchar_t* buf = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, err, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
    std::string s;
    if (n > 0) {
        const int len = WideCharToMultiByte(CP_UTF8, 0, buf, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
        s.resize(static_cast<size_t>(len));
        WideCharToMultiByte(CP_UTF8, 0, buf, static_cast<int>(n), s.data(), len, nullptr, nullptr);
    }
    LocalFree(buf);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '.')) s.pop_back();
    return s.empty() ? "error " + std::to_string(err) : s;
}

bool failed(Failure& f)
{
    const DWORD err = GetLastError();
    f = {codeOf(err), textOf(err)};
    return false;
}

HANDLE handleOf(Handle h) { return reinterpret_cast<HANDLE>(h); }

// What stands behind ERROR_ACCESS_DENIED, which Windows gives for several
// causes: a read-only medium, a folder at the name, a file in use.
std::errc causeOfDenial(const std::wstring& path, bool replacing)
{
    wchar_t volume[MAX_PATH + 1];
    DWORD flags = 0;
    if (GetVolumePathNameW(path.c_str(), volume, MAX_PATH + 1) &&
        GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0) &&
        (flags & FILE_READ_ONLY_VOLUME))
        return std::errc::read_only_file_system;
    if (!replacing) return std::errc::permission_denied;
    const DWORD attrs = GetFileAttributesW(path.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY)) return std::errc::is_a_directory;
    // Open elsewhere without leave to be deleted: the file is in use.
    const HANDLE probe = CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        CloseHandle(probe);
        return std::errc::permission_denied;
    }
    const DWORD why = GetLastError();
    return why == ERROR_SHARING_VIOLATION || why == ERROR_LOCK_VIOLATION ? std::errc::device_or_resource_busy
                                                                         : std::errc::permission_denied;
}

// A failure of a call on the path, its denial told by its cause.
bool deniedOr(const std::wstring& path, bool replacing, Failure& f)
{
    const bool denied = GetLastError() == ERROR_ACCESS_DENIED;
    failed(f);
    if (denied) f.code = std::make_error_code(causeOfDenial(path, replacing));
    return false;
}

}  // namespace

std::error_code codeOf(unsigned long err)
{
    switch (err) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
    case ERROR_ACCESS_DENIED: return std::make_error_code(std::errc::permission_denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(std::errc::filename_too_long);
    case ERROR_FILE_TOO_LARGE: return std::make_error_code(std::errc::file_too_large);
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE: return std::make_error_code(std::errc::io_error);
    default: return {static_cast<int>(err), std::system_category()};
    }
}

size_t nameStart(const std::string& path)
{
    const size_t sep = path.find_last_of("\\/");
    return sep == std::string::npos ? 0 : sep + 1;
}

// The new file takes the folder's inherited access, as the file it replaces did.
bool create(const std::string& path, const std::string&, Handle& h, Failure& f)
{
    const std::wstring w = wide(path);  // empty when path is not UTF-8
    if (w.empty()) return failed(f);
    const HANDLE file = CreateFileW(w.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return deniedOr(w, false, f);
    h = reinterpret_cast<Handle>(file);
    return true;
}

size_t writeSome(Handle h, const char* p, size_t n, Failure& f)
{
    DWORD done = 0;
    const DWORD ask = n > 0x40000000 ? 0x40000000 : static_cast<DWORD>(n);
    if (!WriteFile(handleOf(h), p, ask, &done, nullptr)) return failed(f);
    if (done == 0) {
        SetLastError(ERROR_WRITE_FAULT);
        return failed(f);
    }
    return done;
}

// Nothing to copy: see create.
void keepAccess(Handle, const std::string&) {}

bool flush(Handle h, Failure& f) { return FlushFileBuffers(handleOf(h)) || failed(f); }

bool close(Handle h, Failure& f) { return CloseHandle(handleOf(h)) || failed(f); }

bool move(const std::string& from, const std::string& to, bool mayReplace, Failure& f)
{
    // Without MOVEFILE_REPLACE_EXISTING a name that is taken fails with ERROR_ALREADY_EXISTS.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (mayReplace ? MOVEFILE_REPLACE_EXISTING : 0);
    const std::wstring target = wide(to);
    return MoveFileExW(wide(from).c_str(), target.c_str(), flags) || deniedOr(target, true, f);
}

// MOVEFILE_WRITE_THROUGH has put the move on the disk.
bool syncFolder(const std::string&, Failure&) { return true; }

void remove(const std::string& path) { DeleteFileW(wide(path).c_str()); }

}  // namespace osfile
