// The save panel's file system on Windows: UTF-16 names through Qt.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "mainwindow/toolkit/folders.h"

namespace tk::fs {

// Qt's std::string conversions use UTF-8 in both directions, so a name survives the round trip
// through systemPath and fromSystem.
std::string systemPath(const QString& path) { return path.toStdString(); }
QString fromSystem(const std::string& name) { return QString::fromStdString(name); }

QString shown(const QString& name) { return name; }

QString currentFolder() { return QDir::currentPath(); }
QString homeFolder() { return QDir::homePath(); }
QString programFolder() { return QCoreApplication::applicationDirPath(); }

QStringList drives()
{
    QStringList roots;
    for (const QFileInfo& d : QDir::drives()) roots << d.absoluteFilePath();
    return roots;
}

bool canOpen(const QString& folder) { return QFileInfo(folder).isDir() && QDir(folder).isReadable(); }

Kind kindAt(const QString& path)
{
    const QFileInfo f(path);
    // QFileInfo follows the link for exists and isDir: a link whose target is gone is broken, and
    // a link to a folder counts as a folder.
    if (f.isSymLink()) return !f.exists() ? Kind::brokenLink : f.isDir() ? Kind::folder : Kind::link;
    if (f.isDir()) return Kind::folder;
    if (f.isFile()) return Kind::file;
    // Something that exists but is neither a folder nor a file counts as a device.
    return f.exists() ? Kind::device : Kind::nothing;
}

QStringList subfolders(const QString& folder)
{
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QStringList files(const QString& folder, const QString& pattern)
{
    // Hidden files are listed too, and the sort by name is case-sensitive, unlike the one in
    // subfolders.
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);  // filters ignore case
}

}  // namespace tk::fs
