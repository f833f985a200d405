#pragma once
// The drive, folder and file lists of the save panel.
#include <QComboBox>
#include <QListWidget>
#include <QStringList>
#include <functional>

namespace tk {

// The drives, shown with the platform's separator: the drive letters on
// Windows ("C:\"), elsewhere "/" and the mounted file systems. drive() and
// the roots read use "/"; names are kept as the system gives them. The
// drives are read again each time the list is opened, so that a drive
// mounted meanwhile can be chosen. Only a choice of the user runs the change
// handler.
class DriveList : public QComboBox {
public:
    using Source = std::function<QStringList()>;
    explicit DriveList(QWidget* parent);
    void onChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    // Where the drives are read from (the mounted ones, fs::drives, at
    // start); reads them at once.
    void setSource(Source drives);
    // Reads the drives again, keeping the one shown; where that one is gone,
    // the drive that now holds its path is shown.
    void refresh();
    QString drive() const { return currentData().toString(); }
    // Selects the drive that holds the path, without running the handler.
    void setDriveOf(const QString& path);
    // The folder that a drive opens at: the current folder when it lies on
    // that drive, otherwise the drive's root.
    QString folderOn(const QString& drive) const;

    void showPopup() override;

private:
    // The row of the drive that holds the path; -1 when none does.
    int driveIndexOf(const QString& path) const;

    Source source_;
    std::function<void()> onChange_;
};

// The folder list: the folder's ancestors and the folder itself, open, then
// its subfolders. A double click (or Enter) opens the folder of an item.
class FolderList : public QListWidget {
public:
    explicit FolderList(QWidget* parent);
    void onChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    QString path() const { return path_; }
    // Shows the folder and runs the change handler when the path changed;
    // false, with nothing changed, for a folder that cannot be opened.
    bool setPath(const QString& folder);
    // The folder of the item at a row.
    QString folderAt(int row) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void()> onChange_;
    QString path_;
};

// The files of a folder whose names match a pattern in any letter case, as
// stored, sorted by name.
class FileList : public QListWidget {
public:
    FileList(QWidget* parent, const QString& pattern);
    // Reads the folder again, even when it is the same.
    void setPath(const QString& folder);
    QString path() const { return path_; }
    // The file's name as the system gives it (the item shows it as fs::shown).
    QString name(int i) const;

private:
    QString pattern_;
    QString path_;
};

}  // namespace tk
