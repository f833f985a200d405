#include "mainwindow/toolkit/filelists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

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
}  // namespace

DriveList::DriveList(QWidget* parent) : QComboBox(parent)
{
    QStringList roots{"/"};
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && !roots.contains(v.rootPath())) roots << v.rootPath();
    setDrives(roots);
    setDriveOf(QDir::currentPath());
    connect(this, &QComboBox::activated, this, [this] {
        if (onChange_) onChange_();
    });
}

void DriveList::setDrives(const QStringList& roots)
{
    const QString shown = drive();
    QStringList sorted = roots;
    sorted.sort();
    clear();
    addItems(sorted);
    setCurrentIndex(std::max(0, findText(shown)));
}

void DriveList::setDriveOf(const QString& path)
{
    // The drive is the longest root that holds the path.
    int best = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemText(i);
        const bool holds = root == "/" || path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
        if (holds && (best < 0 || root.size() > itemText(best).size())) best = i;
    }
    if (best >= 0) setCurrentIndex(best);
}

QString DriveList::currentFolderOf(const QString& drive)
{
    const QString here = QDir::currentPath();
    return QStorageInfo(here).rootPath() == drive ? here : drive;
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
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isExecutable() || !QDir(folder).isReadable()) return false;
    const QString path = QDir::cleanPath(info.absoluteFilePath());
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
    QStringList parts = path_.split('/', Qt::SkipEmptyParts);
    QString walked = "/";
    add("/", walked, 0, open);
    for (int i = 0; i < parts.size(); ++i) {
        walked = QDir::cleanPath(walked + '/' + parts[i]);
        add(parts[i], walked, i + 1, open);
    }
    setCurrentRow(count() - 1);
    const QDir dir(path_);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(sub, dir.filePath(sub), static_cast<int>(parts.size()) + 1, closed);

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
    // QDir's name filters ignore letter case unless told otherwise.
    addItems(QDir(folder).entryList({pattern_}, QDir::Files | QDir::Hidden, QDir::Name));
}

}  // namespace tk
