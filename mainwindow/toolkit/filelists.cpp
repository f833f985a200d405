/*
 * Implements the save panel's three lists on top of the fs helpers. DriveList keeps each root,
 * with '/' separators, as item data and shows its native spelling. FolderList rebuilds itself from
 * a path as the chain of ancestors plus the subfolders, storing each item's depth and full path in
 * item roles that the Indent delegate and folderAt read. FileList keeps each file's system name
 * beside the shown text. Only user actions (activated, double click, Enter) and a changed path
 * reach the change handlers.
 */
#include "mainwindow/toolkit/filelists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include "mainwindow/toolkit/folders.h"

namespace tk {

namespace {
constexpr int kLevelRole = Qt::UserRole;
constexpr int kPathRole = Qt::UserRole + 1;
constexpr int kNameRole = Qt::UserRole + 2;

// Folder items indented by their depth, as a classic folder list shows them.
class Indent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        // Eight pixels a level: the folder at depth 2 starts 16 pixels in.
        o.rect.setLeft(o.rect.left() + 8 * index.data(kLevelRole).toInt());
        QStyledItemDelegate::paint(p, o, index);
    }
};

#ifdef Q_OS_WIN
// Windows paths match and sort without regard to case.
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif
}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    setSource(fs::drives);
    setDriveOf(fs::currentFolder());
    // activated comes only from the user, so the setCurrentIndex calls of refresh and setDriveOf
    // never run the handler.
    connect(this, &QComboBox::activated, this, [this] {
        if (onChange_) onChange_();
    });
}

void DriveList::setSource(Source drives)
{
    source_ = std::move(drives);
    refresh();
}

void DriveList::refresh()
{
    const QString shown = drive();
    QStringList roots = source_();
    roots.sort(kPathCase);
    clear();
    for (const QString& root : roots) addItem(fs::shown(QDir::toNativeSeparators(root)), root);
    // When the old root is gone, the longest remaining root that holds it is shown, else the first
    // row.
    setCurrentIndex(std::max(0, driveIndexOf(shown)));
}

void DriveList::showPopup()
{
    refresh();
    QComboBox::showPopup();
}

void DriveList::setDriveOf(const QString& path)
{
    if (const int i = driveIndexOf(path); i >= 0) setCurrentIndex(i);
}

int DriveList::driveIndexOf(const QString& path) const
{
    // The drive is the longest root that holds the path.
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        // '/' holds every path; any other root holds itself and paths under it after a slash, so
        // "/media/usb" does not hold "/media/usb2".
        const bool holds = root == "/" || path.compare(root, kPathCase) == 0 ||
                           path.startsWith(root.endsWith('/') ? root : root + '/', kPathCase);
        // For "/media/usb/docs", both "/" and "/media/usb" hold it and the longer wins.
        if (holds && (best < 0 || root.size() > itemData(best).toString().size())) best = i;
    }
    return best;
}

QString DriveList::folderOn(const QString& drive) const
{
    const QString here = fs::currentFolder();
    const int i = driveIndexOf(here);
    return i >= 0 && itemData(i).toString() == drive ? here : drive;
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new Indent(this));
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* i) { setPath(folderAt(row(i))); });
}

QString FolderList::folderAt(int row) const
{
    return item(row)->data(kPathRole).toString();
}

bool FolderList::setPath(const QString& folder)
{
    if (!fs::canOpen(folder)) return false;
    const QString path = QDir::cleanPath(QDir::isAbsolutePath(folder) ? folder : QDir::current().absoluteFilePath(folder));
    // Taken before path_ is replaced; the list is rebuilt even when the path is the same.
    const bool changed = path != path_;
    path_ = path;

    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    auto add = [this](const QString& name, const QString& p, int level, const QIcon& icon) {
        auto* it = new QListWidgetItem(icon, name, this);
        it->setData(kLevelRole, level);
        it->setData(kPathRole, p);
        return it;
    };
    // The folder's ancestors from its drive's root down, then the folder.
    QStringList chain{path_};
    // For "/srv/data/docs" the chain becomes "/", "/srv", "/srv/data", "/srv/data/docs" at levels
    // 0 to 3, and its subfolders go at level 4.
    for (QString up = path_; !QDir(up).isRoot() && QFileInfo(up).path() != up;) chain.prepend(up = QFileInfo(up).path());
    for (int i = 0; i < chain.size(); ++i) {
        const bool root = QDir(chain[i]).isRoot();
        add(fs::shown(root ? QDir::toNativeSeparators(chain[i]) : QFileInfo(chain[i]).fileName()), chain[i], i, open);
    }
    // Selects the folder itself before its subfolders are appended below it.
    setCurrentRow(count() - 1);
    const QDir dir(path_);
    for (const QString& sub : fs::subfolders(path_)) add(fs::shown(sub), dir.filePath(sub), static_cast<int>(chain.size()), closed);

    if (changed && onChange_) onChange_();
    return true;
}

void FolderList::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentRow() >= 0) {
        setPath(folderAt(currentRow()));
        return;
    }
    QListWidget::keyPressEvent(e);
}

FileList::FileList(QWidget* parent, const QString& pattern) : QListWidget(parent), pattern_(pattern) {}

void FileList::setPath(const QString& folder)
{
    path_ = folder;
    clear();
    for (const QString& name : fs::files(folder, pattern_)) {
        auto* it = new QListWidgetItem(fs::shown(name), this);
        it->setData(kNameRole, name);
    }
}

QString FileList::name(int i) const { return item(i)->data(kNameRole).toString(); }

}  // namespace tk
