#pragma once
// The export file: one unit's municipalities as comma-separated text in
// code page 1252 with CRLF line ends, written whole or not at all.
#include <stdexcept>
#include <string>
#include <system_error>

#include "mainwindow/state.h"

// "ZB-" + the unit's abbreviation + ".TXT".
std::string exportFileName(const std::string& abbrev);

// UTF-8 to code page 1252. The five bytes that code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same
// number; any other character it lacks becomes '?'.
std::string toCp1252(const std::string& utf8);

// The file's bytes: the header line, then entries 1 to NCid in table order
// (counted with Cont).
std::string exportText(State& s);

// A failed save: the text names the path, the step and the system's reason;
// code is the reason, with the common cases as std::errc on every platform.
struct WriteError : std::runtime_error {
    WriteError(const std::string& what, std::error_code c) : std::runtime_error(what), code(c) {}
    std::error_code code;
};

// Writes the bytes to a temporary file beside the target and moves it over the
// target only when complete; the new file keeps the access rights of the one
// it replaces. On failure the target is as it was, no temporary file is left
// and a WriteError names the path and the system's reason. The path is in the
// system's encoding (UTF-8 on Windows).
void writeWhole(const std::string& path, const std::string& bytes);
