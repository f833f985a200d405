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
    enum class Step { create, write, move, syncFolder };
    WriteError(const std::string& what, std::error_code c, Step s) : std::runtime_error(what), code(c), step(s) {}
    // The target holds the new bytes: only the folder's sync failed, so a
    // power cut may still bring back what was there before.
    bool written() const { return step == Step::syncFolder; }
    // Something took the target's name during a save that was to replace nothing.
    bool nameTaken() const { return step == Step::move && code == std::errc::file_exists; }
    std::error_code code;
    Step step;
};

// Writes the bytes to a temporary file beside the target and gives it the
// target's name only when complete: over whatever stands there where
// mayReplace, otherwise never over anything. A file that replaces a plain
// file is private until it has as much of that file's access as the file
// system lets it copy, never more; any other is created as every new file
// there. On failure a WriteError names the path and the system's reason and
// no temporary file is left; the target is as it was, except where written()
// (the move done, its sync failed). The path is in the system's encoding
// (UTF-8 on Windows).
void writeWhole(const std::string& path, const std::string& bytes, bool mayReplace);

// Why a save failed, in Portuguese (UTF-8): a sentence for each common cause,
// the number of any other ("erro do sistema número 22").
std::string reasonText(std::error_code code);
