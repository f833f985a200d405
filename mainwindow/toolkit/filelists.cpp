#include "mainwindow/toolkit/filelists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

#include "mainwindow/toolkit/folders.h"

namespace tk {

namespace {
constexpr int kLevelRole = Qt::UserRole;
constexpr int kPathRole = Qt::UserRole + 1;

// Folder items indented by their depth, as a classic folder list shows them.
class Indent : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o = option;
        o.rect.setLeft(o.rect.left() + 8 * index.data(kLevelRole).toInt());
        QStyledItemDelegate::paint(p, o, index);
    }
};

// The drives: the drive letters on Windows; elsewhere "/" and the mounted
// file systems, by their root paths ("C:/", "/media/usb").
QStringList systemDrives()
{
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo& d : QDir::drives()) roots << d.absoluteFilePath();
#else
    roots << "/";
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && !roots.contains(v.rootPath())) roots << v.rootPath();
#endif
    return roots;
}

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif
}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    setDrives(systemDrives());
    setDriveOf(QDir::currentPath());
    connect(this, &QComboBox::activated, this, [this] {
        if (onChange_) onChange_();
    });
}

void DriveList::setDrives(const QStringList& roots)
{
    const QString shown = drive();
    QStringList sorted = roots;
    sorted.sort(kPathCase);
    clear();
    for (const QString& root : sorted) addItem(QDir::toNativeSeparators(root), root);
    setCurrentIndex(std::max(0, findData(shown)));
}

void DriveList::setDriveOf(const QString& path)
{
    // The drive is the longest root that holds the path.
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        const bool holds = root == "/" || path.compare(root, kPathCase) == 0 ||
                           path.startsWith(root.endsWith('/') ? root : root + '/', kPathCase);
        if (holds && (best < 0 || root.size() > itemData(best).toString().size())) best = i;
    }
    if (best >= 0) setCurrentIndex(best);
}

QString DriveList::currentFolderOf(const QString& drive)
{
    const QString here = QDir::currentPath();
    return QStorageInfo(here).rootPath().compare(drive, kPathCase) == 0 ? here : drive;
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
    for (QString up = path_; !QDir(up).isRoot() && QFileInfo(up).path() != up;) chain.prepend(up = QFileInfo(up).path());
    for (int i = 0; i < chain.size(); ++i) {
        const bool root = QDir(chain[i]).isRoot();
        add(root ? QDir::toNativeSeparators(chain[i]) : QFileInfo(chain[i]).fileName(), chain[i], i, open);
    }
    setCurrentRow(count() - 1);
    const QDir dir(path_);
    for (const QString& sub : fs::subfolders(path_)) add(sub, dir.filePath(sub), static_cast<int>(chain.size()), closed);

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
    addItems(fs::files(folder, pattern_));
}

}  // namespace tk
