#pragma once
// The save panel's view of the file system, by the names the system gives.
// On POSIX systems a name is bytes; bytes that are not UTF-8 are kept, each
// as the code point U+DC00 + byte, so that every folder and file can be
// listed, opened and written into. On Windows names are UTF-16 and Qt's own
// calls serve.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace tk::fs {

// A path as the system names it (the bytes of a POSIX system, UTF-8 on
// Windows), and back.
std::string systemPath(const QString& path);
QString fromSystem(const std::string& name);

// A name or path as the lists and labels show it. Two different names never
// look alike: on POSIX systems a byte that is not UTF-8 shows as \xHH (its
// value in hexadecimal) and a backslash as \\.
QString shown(const QString& name);

// The current folder and the user's home folder; empty where there is none.
QString currentFolder();
QString homeFolder();
// The folder of the program's file.
QString programFolder();
// The roots of the drives: the drive letters on Windows ("C:/"); elsewhere
// "/" and the mounted file systems ("/media/usb").
QStringList drives();
#ifndef Q_OS_WIN
// The mount points of a mount table (the text of /proc/self/mountinfo), by
// their bytes, that may be drives: the system's own mounts (under /dev,
// /proc, /sys, /var/run and /var/lock) and the file systems that hold no
// files of their own (proc, sysfs, cgroup...) left out.
std::vector<std::string> drivesIn(const std::string& mountTable);
#endif

// A folder that exists and can be read and searched.
bool canOpen(const QString& folder);
// What stands at a path, a broken link too. A link to a folder counts as a
// folder.
enum class Kind { nothing, folder, file, link, brokenLink, fifo, socket, device };
Kind kindAt(const QString& path);
// The folder's subfolders, hidden ones left out, sorted without regard to
// letter case.
QStringList subfolders(const QString& folder);
// The folder's files, hidden ones too, whose names match a pattern ('*' and
// '?') in any letter case, sorted by name.
QStringList files(const QString& folder, const QString& pattern);

}  // namespace tk::fs
