// The save panel, its folder, drive and file lists, and the export file.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "mainwindow/toolkit/folders.h"
#include "tests/window/fixture.h"

namespace {
// Returns the whole file, or the marker "<missing>" when it cannot be opened. A file that was
// never written then fails an equality check with a visible value, instead of matching an expected
// empty array.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Creates or truncates the file, then writes the bytes. ASSERT_TRUE in a void helper returns only
// from this helper, so the calling test goes on after a failed open.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The line every export starts with: five quoted column names separated by commas, ended by CR LF.
const QByteArray kHeader = "\"Munic\xEDpio\",\"Lat\",\"Lon\",\"Alt\",\"ZB\"\r\n";
// The whole expected export for the federal district: the header and one line, with coordinates
// written with a dot whatever the locale.
const QByteArray kBrasilia = kHeader + "\"Bras\xEDlia\",-15.77,47.92,1171,4\r\n";

// The type of what stands at a path, links not followed; 0 for nothing.
mode_t typeAt(const QString& path)
{
    struct stat st {};
    // lstat rather than stat, so a link reports S_IFLNK and not its target's type. Masking with
    // S_IFMT drops the permission bits, so the result compares directly with S_IFREG and the other
    // type constants.
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// What happens during a save, as the test makes it: something done just
// before the file takes its name, the folder's sync failing with EIO, or a
// file system that can neither refuse to replace in a move nor give a file a
// second name (exFAT, FAT through FUSE).
namespace inject {
// Run at most once: renameat2 takes it out with std::exchange. Left empty, a move runs nothing
// first.
std::function<void()> beforeMove;
// Seen by fsync only for descriptors that are folders. The test that sets it clears it after each
// save.
bool failFolderSync = false;
// Makes renameat2 refuse RENAME_NOREPLACE with EINVAL and makes link fail with EPERM, so a save
// must take a route that uses neither.
bool noLinks = false;
}  // namespace inject

// Acts as another user while alive, so that a folder's permissions hold for
// the test even when it runs as root.
struct AsNobody {
    // Recorded once at construction: only a process that starts as root switches users, and only
    // such a process switches back.
    const bool root = geteuid() == 0;
    // seteuid changes only the effective id, so the destructor can return to 0 while the real id
    // stays root. The && form discards the result: if the switch fails, the test goes on as root.
    AsNobody() { root && seteuid(65534) == 0; }
    ~AsNobody() { root && seteuid(0) == 0; }
};
}  // namespace

// This C-linkage definition in the test program stands in for the library's renameat2. It runs the
// injected action, may refuse no-replace moves, and otherwise goes to the kernel through syscall,
// so it never calls itself.
extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept
{
    // The hook is cleared before it runs, so it runs once even if the action or the rest of the
    // save moves another file.
    if (auto act = std::exchange(inject::beforeMove, nullptr)) act();
    // Only moves that ask not to replace are refused; plain moves still go through, as on a file
    // system without that flag.
    if (inject::noLinks && (flags & RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    return static_cast<int>(syscall(SYS_renameat2, fromDir, from, toDir, to, flags));
}

// Same pattern for link. EPERM stands for a file system that cannot give a file a second name.
// Otherwise linkat with AT_FDCWD on both sides and no flags does what link does, without calling
// back into this function.
extern "C" int link(const char* from, const char* to) noexcept
{
    if (inject::noLinks) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

// Fails with EIO only while failFolderSync is set and the descriptor is a folder. Syncing the
// written file itself still succeeds, so only the save's folder step sees the error.
extern "C" int fsync(int fd)
{
    struct stat st {};
    // If fstat itself fails, the test does not inject and the real fsync runs.
    if (inject::failFolderSync && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

// Each save test gets a fresh temporary folder, removed when the fixture is destroyed, on top of
// the window fixture's form, recorded messages and queued answers.
class SaveTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // If the temporary folder could not be made, the test stops before any save could write
        // elsewhere.
        ASSERT_TRUE(dir.isValid());
    }
    // Joined with "/", so these strings match the captions and message texts that the tests
    // compare against.
    QString path(const QString& name) const { return dir.path() + "/" + name; }
    // Clicks OK on the save panel: the step that builds and writes the file.
    void ok() { QTest::mouseClick(form->Command2, Qt::LeftButton); }
    QTemporaryDir dir;
};

TEST_F(SaveTest, ExportOfTheFederalDistrictIsItsBytes)
{
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath(dir.path());  // a folder change with a unit chosen shows the panel
    // The panel's x position tells whether it is in view. It is 2250 while shown and 10000 once
    // moved away; the other tests check it the same way.
    EXPECT_EQ(form->Picture12->bounds().x(), 2250);
    // The caption is a space and then the full target path. For "(DF)" the name is ZB-DF.TXT.
    EXPECT_EQ(form->Label8[1]->caption(), " " + path("ZB-DF.TXT"));
    ok();
    EXPECT_EQ(form->Picture12->bounds().x(), 10000);
    EXPECT_EQ(read(path("ZB-DF.TXT")), kHeader + "\"Bras\xEDlia\",-15.77,47.92,1171,4\r\n");
    EXPECT_TRUE(messages.empty());
    // Only plain files are listed. Anything left under another name would lengthen the list past
    // the one expected.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ZB-DF.TXT"}) << "no temporary file stays";
}

TEST_F(SaveTest, SavingAgainAsksAndNoKeepsTheFileAndThePanel)
{
    chooseText(form->Combo1, "Acre (AC)");
    form->Dir1->setPath(dir.path());
    ok();
    const QByteArray first = read(path("ZB-AC.TXT"));
    // 23 line ends: the header plus 22 municipalities.
    EXPECT_EQ(first.count("\r\n"), 23);
    EXPECT_TRUE(first.startsWith(kHeader + "\"Acrel\xE2ndia\",-9.82,66.88,25,8\r\n\"Assis Brasil\",-10.94,69.57,239,8\r\n"));
    EXPECT_TRUE(messages.empty());

    // Shows the panel again for the same unit and folder, so the next OK meets the file just
    // written.
    form->SaveUF->trigger();
    // Queued answers go to the questions in the order they are asked. This one answers the replace
    // question with No.
    answers = {QMessageBox::No};
    ok();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, path("ZB-AC.TXT") + QString::fromUtf8("\rO arquivo já existe. Quer substituí-lo?"));
    EXPECT_EQ(messages[0].title, QString::fromUtf8("Confirmação"));
    EXPECT_EQ(messages[0].icon, QMessageBox::Question);
    EXPECT_EQ(messages[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(messages[0].defaultButton, QMessageBox::No);
    // No leaves the bytes as they were and keeps the panel in view at 2250, so another folder can
    // be picked.
    EXPECT_EQ(read(path("ZB-AC.TXT")), first);
    EXPECT_EQ(form->Picture12->bounds().x(), 2250);

    answers = {QMessageBox::Yes};
    ok();
    EXPECT_EQ(messages.size(), 2u);
    // Identical bytes after Yes show the file was replaced whole; appending would double the line
    // count.
    EXPECT_EQ(read(path("ZB-AC.TXT")), first) << "one header and 22 lines, never appended";
    EXPECT_EQ(form->Picture12->bounds().x(), 10000);
}

TEST_F(SaveTest, ReadOnlyFolderShowsWhyAndKeepsTheEarlierFile)
{
    write(path("ZB-DF.TXT"), "earlier\r\n");
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath(dir.path());
    // 0555 takes write permission away from everyone. Root would ignore it, hence AsNobody around
    // the click.
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    // The earlier file draws the replace question first. It is answered Yes, so the second message
    // is the failure.
    answers = {QMessageBox::Yes};
    {
        // Scoped so the effective id is back to root before the chmod below, which needs the
        // owner's rights to undo 0555.
        AsNobody nobody;
        ok();
    }
    // Gives write permission back so the temporary folder can be removed at the end.
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].icon, QMessageBox::Information);
    EXPECT_EQ(messages[1].title, " Klimara 1.0");
    EXPECT_EQ(messages[1].text, QString::fromUtf8(" O arquivo não foi gravado:\r ") + path("ZB-DF.TXT") +
                                    QString::fromUtf8("\r sem permissão para gravar"));
    EXPECT_EQ(read(path("ZB-DF.TXT")), "earlier\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ZB-DF.TXT"});
}

TEST_F(SaveTest, AnotherLetterCaseIsAskedAboutWhereTheFileSystemFindsIt)
{
    write(path("zb-df.txt"), "earlier\r\n");
    // Checked after only the lower-case name was written. If the upper-case name also exists, the
    // file system folds letter case and the save must ask. Otherwise a second file appears beside
    // the first.
    const bool sameFile = QFileInfo::exists(path("ZB-DF.TXT"));  // a file system that ignores letter case
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath(dir.path());
    answers = {QMessageBox::No};
    ok();
    // One question where the names meet, none where they are distinct. The answer No keeps the
    // lower-case file either way.
    EXPECT_EQ(messages.size(), sameFile ? 1u : 0u);
    EXPECT_EQ(read(path("zb-df.txt")), "earlier\r\n");
    if (!sameFile) {
        EXPECT_EQ(read(path("ZB-DF.TXT")), kHeader + "\"Bras\xEDlia\",-15.77,47.92,1171,4\r\n");
    }
}

TEST_F(SaveTest, CancelaHidesThePanelAndWritesNothing)
{
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath(dir.path());
    // Command3 is Cancela: it hides the panel and the folder stays empty.
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    EXPECT_EQ(form->Picture12->bounds().x(), 10000);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SaveTest, FolderAndFileListsFollowTheFolder)
{
    // A folder named like a text file must show among the folders and never in the file list.
    for (const char* d : {"b", "a", "zbdir.txt"}) QDir(dir.path()).mkdir(d);
    // The expected list shows which names the file list takes: other.txt, zb.csv, the folders and
    // the file in a/ are absent. The list is in byte order, upper case first.
    for (const char* f : {"ZB-DF.TXT", "zb-sp.txt", "Zb-Ac.TxT", "other.txt", "zb.csv", "a/ZB-GO.TXT"})
        write(path(f), "x");
    form->Dir1->setPath(dir.path());
    // A folder change with no unit chosen neither shows the panel nor asks anything.
    EXPECT_EQ(form->Picture12->bounds().x(), 10000) << "no unit chosen: no panel, no message";
    EXPECT_TRUE(messages.empty());
    // Pasta holds the folder with a trailing separator, ready for the file name to be appended.
    EXPECT_EQ(form->Pasta, dir.path() + "/");
    QStringList files;
    for (int i = 0; i < form->File1->count(); ++i) files << form->File1->name(i);
    EXPECT_EQ(files, (QStringList{"ZB-DF.TXT", "Zb-Ac.TxT", "zb-sp.txt"}));

    // Ancestors from the root down to the folder, then its subfolders.
    tk::FolderList* list = form->Dir1;
    // The folder's own row: rows before it are its ancestors, rows after it its subfolders.
    const int here = list->currentRow();
    EXPECT_EQ(list->folderAt(0), "/");
    EXPECT_EQ(list->folderAt(here), dir.path());
    // Three subfolders after it, in name order: a, b, zbdir.txt.
    ASSERT_EQ(list->count(), here + 4);
    EXPECT_EQ(list->item(here + 1)->text(), "a");
    EXPECT_EQ(list->item(here + 3)->text(), "zbdir.txt");

    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->SaveUF->trigger();
    openFolder(list, here + 1);
    EXPECT_EQ(list->path(), path("a"));
    // In a, only ZB-GO.TXT is listed, and the caption now points there.
    EXPECT_EQ(form->File1->count(), 1);
    EXPECT_EQ(form->Label8[1]->caption(), " " + path("a/ZB-DF.TXT"));
    EXPECT_EQ(form->Picture12->bounds().x(), 2250);

    // The row just above the current folder is its parent.
    const int parent = list->currentRow() - 1;
    openFolder(list, parent);
    EXPECT_EQ(list->path(), dir.path());
}

TEST_F(SaveTest, TheRootFolderGetsASecondSeparator)
{
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath("/");
    // The folder plus one separator: for the root this gives "//", and the caption repeats it.
    EXPECT_EQ(form->Pasta, "//");
    EXPECT_EQ(form->Label8[1]->caption(), " //ZB-DF.TXT");
}

TEST_F(SaveTest, ADriveThatCannotBeOpenedSendsTheListBack)
{
    // The drive list comes from this source. The second entry does not exist, so choosing it
    // cannot open a folder.
    form->Drive1->setSource([] { return QStringList{"/", "/no-such-volume"}; });
    form->Dir1->setPath(dir.path());
    chooseText(form->Drive1, "/no-such-volume");
    // A drive that cannot be opened sends the list back to the drive of the folder still shown,
    // with no message.
    EXPECT_EQ(form->Drive1->drive(), "/");
    EXPECT_EQ(form->Dir1->path(), dir.path());
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveTest, TheDriveListIsReadAgainEachTimeItIsOpened)
{
    // Activated so that clicks and keys reach the window and its popup lists.
    activate(form.get());
    QStringList mounted{"/"};
    // Captured by reference: each time the source is read it returns the list as changed since.
    form->Drive1->setSource([&] { return mounted; });
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->SaveUF->trigger();
    ASSERT_EQ(form->Picture12->bounds().x(), 2250);

    // A drive mounted after the panel was built: listed once the list opens.
    const QString volume = path("stick");
    ASSERT_TRUE(QDir().mkpath(volume));
    mounted << volume;
    // Not listed yet: the list was filled before the folder was added.
    EXPECT_EQ(form->Drive1->findData(volume), -1);
    clickArrow(form->Drive1);
    ASSERT_TRUE(form->Drive1->view()->isVisible()) << "the list is open";
    const int row = form->Drive1->findData(volume);
    ASSERT_GE(row, 0) << "the new drive is listed";
    QTest::qWait(QApplication::doubleClickInterval() + 50);  // the list takes no click sooner
    clickItem(form->Drive1, row);
    EXPECT_EQ(form->Drive1->drive(), volume);
    EXPECT_EQ(form->Dir1->path(), volume);
    EXPECT_EQ(form->Label8[1]->caption(), " " + volume + "/ZB-DF.TXT");

    // Unmounted again: the list shows the drive that now holds that folder.
    mounted.removeLast();
    clickArrow(form->Drive1);
    EXPECT_EQ(form->Drive1->findData(volume), -1);
    EXPECT_EQ(form->Drive1->drive(), "/");
    // Escape closes the open list without a choice.
    press(Qt::Key_Escape);

    // Mounted while the panel was away: listed as soon as "Salvar" shows it,
    // for the arrow keys too.
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    mounted << volume;
    form->SaveUF->trigger();
    EXPECT_GE(form->Drive1->findData(volume), 0);
    // The shown drive stays "/", the one holding the current folder.
    EXPECT_EQ(form->Drive1->drive(), "/");
    EXPECT_TRUE(messages.empty());
}

TEST_F(SaveTest, KeysOverTheHiddenSavePanelWriteNothing)
{
    activate(form.get());
    chooseText(form->Combo1, "Acre (AC)");
    form->Dir1->setPath(dir.path());
    ok();
    const QByteArray acre = read(path("ZB-AC.TXT"));
    ASSERT_EQ(acre.count("\r\n"), 23);

    chooseText(form->Combo1, "Bahia (BA)");
    answers = {QMessageBox::Yes};
    form->Combo1->setFocus(Qt::MouseFocusReason);
    // Tabbing and Space from the unit list must not reach the hidden panel's buttons: no question,
    // no write, all panels still hidden.
    for (int i = 0; i < 5; ++i) press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(read(path("ZB-AC.TXT")), acre);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"ZB-AC.TXT"});
    EXPECT_EQ(left(), kAllHidden);
}

TEST_F(SaveTest, OkWritesTheUnitItsNameSays)
{
    chooseText(form->Combo1, "Acre (AC)");
    form->Dir1->setPath(dir.path());
    ok();
    const QByteArray acre = read(path("ZB-AC.TXT"));
    form->SaveUF->trigger();
    chooseText(form->Combo1, "Bahia (BA)");  // the panel goes out of sight with Acre's name in it
    answers = {QMessageBox::Yes};
    emit form->Command2->clicked();  // OK's handler run all the same
    EXPECT_TRUE(messages.empty()) << "no file of Bahia to replace";
    EXPECT_EQ(read(path("ZB-AC.TXT")), acre);
    const QByteArray bahia = read(path("ZB-BA.TXT"));
    // 416 line ends: the header plus 415 lines for Bahia.
    EXPECT_EQ(bahia.count("\r\n"), 416);
    // Both the file and the caption follow the unit chosen last, not the name the panel held when
    // it was hidden.
    EXPECT_EQ(form->Label8[1]->caption(), " " + path("ZB-BA.TXT"));
}

TEST_F(SaveTest, AnyFailureToBuildTheFileIsToldAndTheWindowGoesOn)
{
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath(dir.path());
    form->s.NCid = kTableLast + 1;  // beyond the table: building the file fails
    ok();
    // One message only: no file stood at the name, so there was no replace question before the
    // failure.
    ASSERT_EQ(messages.size(), 1u);
    // The first two parts, split at CR, are the fixed opening and the target path.
    EXPECT_EQ(messages[0].text.split('\r').mid(0, 2), (QStringList{QString::fromUtf8(" O arquivo não foi gravado:"), " " + path("ZB-DF.TXT")}));
    EXPECT_TRUE(messages[0].text.contains("861")) << messages[0].text.toStdString();
    // A failed build leaves no file, partial or temporary.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    form->s.NCid = 1;
    // Showing the panel again and pressing OK writes the normal export, so the failure left the
    // window usable.
    form->SaveUF->trigger();
    ok();
    EXPECT_EQ(read(path("ZB-DF.TXT")), kHeader + "\"Bras\xEDlia\",-15.77,47.92,1171,4\r\n");
}

TEST_F(SaveTest, ThePanelStartsAtHomeOrTheProgramsFolderNeverAtTheRoot)
{
    const QByteArray home = QFile::encodeName(path("home")), gone = QFile::encodeName(path("gone"));
    const QString appDir = QCoreApplication::applicationDirPath();
    ASSERT_TRUE(QDir().mkpath(path("home")));
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldCurrent = QDir::currentPath();
    // A name that is not UTF-8, beside the folder that its lossy reading names.
    const QByteArray badName = QFile::encodeName(dir.path()) + "/pasta-\xE7\xE3o";
    ASSERT_EQ(mkdir(badName.constData(), 0755), 0);
    // The decoded and re-encoded name is the look-alike. A start folder taken by its decoded name
    // would land here and fail the byte comparison.
    ASSERT_EQ(mkdir(QFile::encodeName(QFile::decodeName(badName)).constData(), 0755), 0);
    struct Case {
        const char* what;
        QByteArray current;  // in the system's bytes
        bool removed;        // the current folder is removed once entered
        QByteArray home, expected;
    };
    // These cases show the order: the current folder if it exists and is not the root, else HOME
    // under the same rule, else the program's folder.
    const Case cases[] = {
        {"a folder of its own", home, false, "/no-such-home", home},
        {"a removed folder", gone, true, home, home},
        {"a name that is not UTF-8", badName, false, home, badName},
        {"a home whose name is not UTF-8", gone, true, badName, badName},
        {"the root", "/", false, home, home},
        {"a removed folder and no home", gone, true, "/no-such-home", QFile::encodeName(appDir)},
        {"a removed folder and the root as home", gone, true, "/", QFile::encodeName(appDir)},
    };
    for (const Case& c : cases) {
        // The result is ignored: home and badName already exist, and gone is created again after
        // each removal.
        mkdir(c.current.constData(), 0755);
        ASSERT_EQ(chdir(c.current.constData()), 0) << c.what;
        // Removed after chdir, so the process starts the form inside a folder that no longer
        // exists.
        if (c.removed) QDir(QFile::decodeName(c.current)).removeRecursively();
        qputenv("HOME", c.home);
        // A fresh form each time, since the start folder is read when the form is built.
        Form1 f;
        EXPECT_EQ(tk::fs::systemPath(f.Dir1->path()), c.expected.toStdString()) << c.what;
        EXPECT_EQ(tk::fs::systemPath(f.Pasta), c.expected.toStdString() + "/") << c.what;
        // The file list starts in the same folder as the folder list.
        EXPECT_EQ(f.File1->path(), f.Dir1->path()) << c.what;
    }
    // Restores HOME and the current folder for the tests that follow.
    qputenv("HOME", oldHome);
    QDir::setCurrent(oldCurrent);
    rmdir(badName.constData());  // a name that the folder's own removal cannot read
}

TEST_F(SaveTest, ADriveNamedInAnyEncodingIsListedAndOpensItsOwnFolder)
{
    // A volume mounted at a name that is not UTF-8, with no look-alike folder
    // (U+FFFD for its byte) beside it.
    const QByteArray mountPoint = QFile::encodeName(dir.path()) + "/solo\xE9";
    ASSERT_EQ(mkdir(mountPoint.constData(), 0755), 0);
    // Mounting needs privileges. Without them the test is skipped rather than failed.
    if (std::system(("mount -t tmpfs klimara-test '" + mountPoint.toStdString() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no leave to mount a volume here";
    struct Unmount {
        std::string at;
        // Runs at scope end, even after a failed ASSERT returns, so the volume is unmounted before
        // the temporary folder is removed.
        ~Unmount() { std::system(("umount '" + at + "'").c_str()); }
    } unmount{mountPoint.toStdString()};
    // The volume's name as the program holds it; drive() must return this, not a decoded reading.
    const QString volume = tk::fs::fromSystem(mountPoint.toStdString());

    // Started inside the volume: it is the drive shown, and its folder opened.
    const QString oldCurrent = QDir::currentPath();
    ASSERT_EQ(chdir(mountPoint.constData()), 0);
    {
        Form1 f;
        EXPECT_EQ(f.Drive1->drive(), volume);
        // The visible text shows the undecodable byte as a backslash escape, while drive() keeps
        // the volume's own name.
        EXPECT_EQ(f.Drive1->currentText(), dir.path() + "/solo\\xE9");
        EXPECT_EQ(tk::fs::systemPath(f.Dir1->path()), mountPoint.toStdString());
    }
    QDir::setCurrent(oldCurrent);

    // Chosen from elsewhere, the volume is opened, not a look-alike folder.
    ASSERT_TRUE(QDir().mkpath(path(QString::fromUtf8("solo\uFFFD"))));
    Form1 f;
    f.show();
    const int row = f.Drive1->findData(volume);
    ASSERT_GE(row, 0) << "the volume is listed by its own name";
    chooseRow(f.Drive1, row);
    EXPECT_EQ(tk::fs::systemPath(f.Dir1->path()), mountPoint.toStdString());
}

TEST_F(SaveTest, TheProgramsFolderIsTakenByItsBytes)
{
    // Run again from a folder whose name is not UTF-8, this test tells where
    // the panel starts.
    if (const char* out = std::getenv("KLIMARA_START_FOLDER_OUT")) {
        Form1 f;
        std::ofstream(out, std::ios::binary) << tk::fs::systemPath(f.Dir1->path());
        return;
    }
    const std::string top = QFile::encodeName(dir.path()).toStdString();
    const std::string app = top + "/app\xE9", out = top + "/started-in";
    ASSERT_EQ(mkdir(app.c_str(), 0755), 0);
    // The look-alike of app: a start folder taken by a decoded name would be this one.
    ASSERT_EQ(mkdir((top + "/app\xEF\xBF\xBD").c_str(), 0755), 0);  // its look-alike
    const std::string exe = app + "/window_tests";
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // Calls this file's own link wrapper, which goes to linkat while noLinks is false. Where the
    // hard link fails, a copy is made instead.
    if (link(self.c_str(), exe.c_str()) != 0) std::filesystem::copy_file(self, exe);
    // Started at the root, with no home folder: the program's folder it is.
    std::vector<std::string> env{"HOME=/no-such-home", "KLIMARA_START_FOLDER_OUT=" + out};
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("HOME=") && !std::string(*e).starts_with("GTEST_")) env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=SaveTest.TheProgramsFolderIsTakenByItsBytes";
    char* argv[] = {const_cast<char*>(exe.c_str()), filter.data(), nullptr};
    const pid_t child = fork();
    if (child == 0) {
        // The child's standard output goes to /dev/null, so its test report does not mix with the
        // parent's.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 1);
        // chdir to the root comes before execve. If either fails, _exit(127) ends the forked copy
        // without running the parent's exit handlers.
        if (chdir("/") == 0) execve(exe.c_str(), argv, envp.data());
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The child's run of this test returns early and passes, so any other exit status means it did
    // not start or write its result.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(out, std::ios::binary);
    const std::string started((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The bytes of app itself, not of its look-alike.
    EXPECT_EQ(QByteArray::fromStdString(started), QByteArray::fromStdString(app));
    std::filesystem::remove_all(app);  // a name that the folder's own removal cannot read
}

TEST_F(SaveTest, TwoNamesNeverLookAlike)
{
    // Latin-1 "café", the replacement character, UTF-8 "café", a backslash.
    const std::string top = QFile::encodeName(dir.path()).toStdString();
    for (const char* name : {"/caf\xE9", "/caf\xEF\xBF\xBD", "/caf\xC3\xA9", "/caf\\xE9"}) {
        ASSERT_EQ(mkdir((top + name).c_str(), 0755), 0);
        // name + 1 skips the leading slash, giving one zb file per folder name.
        std::ofstream(top + "/zb" + (name + 1) + ".txt") << "x";
    }
    tk::FolderList* list = form->Dir1;
    list->setPath(dir.path());
    const int here = list->currentRow();
    // Four subfolders after the current row, one per name: none was merged with another.
    ASSERT_EQ(list->count(), here + 5);
    QStringList folders, files;
    for (int i = here + 1; i < list->count(); ++i) folders << list->item(i)->text();
    for (int i = 0; i < form->File1->count(); ++i) files << form->File1->item(i)->text();
    folders.sort();
    files.sort();
    // Sorted display names stay distinct. The folder whose name holds a real backslash shows it
    // doubled, so it cannot be mistaken for an escaped byte.
    EXPECT_EQ(folders, (QStringList{"caf\\\\xE9", "caf\\xE9", QString::fromUtf8("café"), QString::fromUtf8("caf\uFFFD")}));
    EXPECT_EQ(files, (QStringList{"zbcaf\\\\xE9.txt", "zbcaf\\xE9.txt", QString::fromUtf8("zbcafé.txt"), QString::fromUtf8("zbcaf\uFFFD.txt")}));

    // The path label and the messages show the folder as its list item does.
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->SaveUF->trigger();
    int latin1 = here + 1;
    while (list->item(latin1)->text() != "caf\\xE9") ++latin1;
    openFolder(list, latin1);
    EXPECT_EQ(tk::fs::systemPath(list->path()), top + "/caf\xE9");
    // The caption writes the folder exactly as its list item does.
    EXPECT_EQ(form->Label8[1]->caption(), " " + dir.path() + "/caf\\xE9/ZB-DF.TXT");
    ok();
    answers = {QMessageBox::No};
    form->SaveUF->trigger();
    // The second save meets the first file and asks; the question must name the path in the same
    // form.
    ok();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(dir.path() + "/caf\\xE9/ZB-DF.TXT\r")) << messages[0].text.toStdString();
    // Removed by bytes, as the comment says; the other three names are removed with the temporary
    // folder.
    std::filesystem::remove_all(top + "/caf\xE9");  // a name that the folder's own removal cannot read
    std::filesystem::remove(top + "/zbcaf\xE9.txt");
}

TEST_F(SaveTest, NothingAtTheNameIsReplacedUnaskedAndAFolderNever)
{
    struct Case {
        const char* what;
        std::function<void(const QString& target)> make;  // what stands at the name
        QMessageBox::StandardButton answer;
        const char* question;  // empty: none asked
        bool told;             // the folder's message
        bool written;          // else what stood there stays
    };
    // Relative link targets resolve inside the temporary folder: sub is a folder, nowhere is
    // missing, pipe is a FIFO and other.txt is a file.
    const auto linkTo = [](const char* to) {
        return [to](const QString& target) { ASSERT_EQ(symlink(to, QFile::encodeName(target).constData()), 0); };
    };
    const auto fifo = [](const QString& target) { ASSERT_EQ(mkfifo(QFile::encodeName(target).constData(), 0644), 0); };
    const auto file = [](const QString& target) { write(target, "earlier\r\n"); };
    const char* replaceFile = "O arquivo já existe. Quer substituí-lo?";
    // A folder, or a link to one, is refused with a message and no question. Every other kind
    // draws a question naming what stands there, and is written over only on Yes.
    const Case cases[] = {
        {"a folder", [](const QString& t) { ASSERT_TRUE(QDir().mkpath(t + "/inside")); }, QMessageBox::Yes, "", true, false},
        {"a link to a folder", linkTo("sub"), QMessageBox::Yes, "", true, false},
        {"a broken link, No", linkTo("nowhere"), QMessageBox::No,
         "Já existe um link simbólico quebrado com esse nome.\rQuer substituí-lo?", false, false},
        {"a broken link, Yes", linkTo("nowhere"), QMessageBox::Yes,
         "Já existe um link simbólico quebrado com esse nome.\rQuer substituí-lo?", false, true},
        {"a FIFO, No", fifo, QMessageBox::No, "Já existe um pipe nomeado (FIFO) com esse nome.\rQuer substituí-lo?", false, false},
        {"a FIFO, Yes", fifo, QMessageBox::Yes, "Já existe um pipe nomeado (FIFO) com esse nome.\rQuer substituí-lo?", false, true},
        {"a socket", [](const QString& t) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un at{};
             at.sun_family = AF_UNIX;
             std::snprintf(at.sun_path, sizeof at.sun_path, "%s", QFile::encodeName(t).constData());
             ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
             close(fd);
         },
         QMessageBox::No, "Já existe um socket com esse nome.\rQuer substituí-lo?", false, false},
        // The list shows plain files alone: a link to a FIFO is not among them.
        {"a link to something the list does not show", linkTo("pipe"), QMessageBox::No,
         "Já existe um link simbólico com esse nome.\rQuer substituí-lo?", false, false},
        {"a listed file, No", file, QMessageBox::No, replaceFile, false, false},
        {"a listed file, Yes", file, QMessageBox::Yes, replaceFile, false, true},
        {"a listed link to a file", linkTo("other.txt"), QMessageBox::No, replaceFile, false, false},
    };
    // The targets that the links in the table point to.
    ASSERT_TRUE(QDir().mkpath(path("sub")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe")).constData(), 0644), 0);
    write(path("other.txt"), "other\r\n");
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath(dir.path());
    const QString target = path("ZB-DF.TXT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all removes a link itself, not what it points to, so each case starts with
        // nothing at the name.
        std::filesystem::remove_all(QFile::encodeName(target).toStdString());
        c.make(target);
        // Taken before the save, to check that a case that writes nothing leaves the same kind of
        // thing at the name.
        const mode_t before = typeAt(target);
        messages.clear();
        answers = {c.answer};
        form->SaveUF->trigger();
        ok();
        QStringList shown;
        std::vector<QMessageBox::Icon> icons;
        for (const tk::Message& m : messages) {
            shown << m.text;
            icons.push_back(m.icon);
        }
        QStringList expected;
        // An empty question string means none is expected.
        if (*c.question) expected << target + "\r" + QString::fromUtf8(c.question);
        if (c.told)
            expected << QString::fromUtf8(" O arquivo não foi gravado:\r ") + target +
                            QString::fromUtf8("\r já existe uma pasta com o nome do arquivo");
        EXPECT_EQ(shown, expected);
        // No case both asks and tells, so one icon covers all its messages: Question when asked,
        // Information when told.
        EXPECT_EQ(icons, std::vector<QMessageBox::Icon>(expected.size(), *c.question ? QMessageBox::Question
                                                                                     : QMessageBox::Information));
        EXPECT_EQ(typeAt(target), c.written ? S_IFREG : before);
        if (c.written) {
            EXPECT_EQ(read(target), kBrasilia);
        }
        // The panel stays in view only after No; Yes and the refused folder both hide it.
        EXPECT_EQ(form->Picture12->bounds().x(), c.answer == QMessageBox::No ? 2250 : 10000);
        // Writing through a link would change other.txt or create nowhere; neither may happen.
        EXPECT_EQ(read(path("other.txt")), "other\r\n") << "a link is replaced, never followed";
        EXPECT_FALSE(QFileInfo::exists(path("nowhere")));
    }
    // Names starting with ~, hidden ones included, must not remain after any case.
    EXPECT_EQ(QDir(dir.path()).entryList({"~*"}, QDir::AllEntries | QDir::Hidden | QDir::System), QStringList{})
        << "no temporary file stays";
}

TEST_F(SaveTest, DuringTheSaveAFileThatAppearsIsAskedAboutAndAFolderSyncThatFailsIsToldAsWritten)
{
    const QString target = path("ZB-DF.TXT");
    const QString question = target + QString::fromUtf8("\rO arquivo já existe. Quer substituí-lo?");
    const QString notWritten = QString::fromUtf8(" O arquivo não foi gravado:\r ") + target;
    struct Case {
        const char* what;
        std::function<void()> during;
        QMessageBox::StandardButton answer;
        QStringList shown;
        QByteArray after;  // what the target then holds; empty: a folder
        int panel;         // where the panel then stands, and the files it lists
        bool noLinks = false;
    };
    // Run through beforeMove, so the file appears just before the save's move gives the new file
    // its name.
    const auto appears = [&] { write(target, "appeared\r\n"); };
    const Case cases[] = {
        {"a file appears, No keeps it", appears, QMessageBox::No, {question}, "appeared\r\n", 2250},
        {"a file appears, Yes replaces it", appears, QMessageBox::Yes, {question}, kBrasilia, 10000},
        // Where the file system has no links, the name is looked at again.
        {"without links, nothing appears", [] {}, QMessageBox::Yes, {}, kBrasilia, 10000, true},
        {"without links, a file appears, No keeps it", appears, QMessageBox::No, {question}, "appeared\r\n", 2250, true},
        {"without links, a file appears, Yes replaces it", appears, QMessageBox::Yes, {question}, kBrasilia, 10000, true},
        {"a folder appears", [&] { QDir().mkpath(target + "/inside"); }, QMessageBox::Yes,
         {notWritten + QString::fromUtf8("\r já existe uma pasta com o nome do arquivo")}, "", 10000},
        {"the folder's sync fails", [] { inject::failFolderSync = true; }, QMessageBox::Yes,
         {QString::fromUtf8(" O arquivo foi gravado, mas o disco acusou erro ao confirmá-lo:\r ") + target +
          QString::fromUtf8("\r erro de leitura ou gravação no disco\r Uma queda de energia ainda pode desfazer a gravação.")},
         kBrasilia, 10000},
    };
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(QFile::encodeName(target).toStdString());
        messages.clear();
        answers = {c.answer};
        form->SaveUF->trigger();
        // Set after the panel shows and before OK, so only this save's move and links see them.
        inject::beforeMove = c.during;
        inject::noLinks = c.noLinks;
        ok();
        // Cleared right after the save, so later cases and steps run unhindered. failFolderSync is
        // set by the case's own action.
        inject::beforeMove = nullptr;
        inject::failFolderSync = false;
        inject::noLinks = false;
        QStringList shown;
        for (const tk::Message& m : messages) shown << m.text;
        EXPECT_EQ(shown, c.shown);
        // An empty expected content stands for the folder case: the folder that appeared stays.
        if (c.after.isEmpty()) {
            EXPECT_TRUE(QFileInfo(target + "/inside").isDir());
        } else {
            EXPECT_EQ(read(target), c.after);
        }
        EXPECT_EQ(form->Picture12->bounds().x(), c.panel);
        // After No, the panel stays and its file list already shows the file that appeared during
        // the save.
        if (c.panel == 2250) {
            ASSERT_EQ(form->File1->count(), 1);
            EXPECT_EQ(form->File1->name(0), "ZB-DF.TXT");
        }
        // Only the target name stands in the folder, hidden entries included: nothing temporary
        // stays in any case.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"ZB-DF.TXT"});
    }
}

TEST_F(SaveTest, ReturnAndEnterPressTheFocusedButtonAndAClosedPanelLeavesTheFocusToTheUnitList)
{
    struct Case {
        const char* what;
        bool about;  // the About panel, else the save panel
        QPushButton* Form1::*button;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool written;
    };
    const Case cases[] = {
        {"OK by Return", false, &Form1::Command2, Qt::Key_Return, Qt::NoModifier, true},
        {"OK by keypad Enter", false, &Form1::Command2, Qt::Key_Enter, Qt::KeypadModifier, true},
        {"OK by Space", false, &Form1::Command2, Qt::Key_Space, Qt::NoModifier, true},
        {"Cancela by Return", false, &Form1::Command3, Qt::Key_Return, Qt::NoModifier, false},
        {"Cancela by Space", false, &Form1::Command3, Qt::Key_Space, Qt::NoModifier, false},
        {"About's OK by Return", true, &Form1::Command1, Qt::Key_Return, Qt::NoModifier, false},
        {"About's OK by keypad Enter", true, &Form1::Command1, Qt::Key_Enter, Qt::KeypadModifier, false},
        {"About's OK by Space", true, &Form1::Command1, Qt::Key_Space, Qt::NoModifier, false},
    };
    activate(form.get());
    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->Dir1->setPath(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path("ZB-DF.TXT"));
        (c.about ? form->About : form->SaveUF)->trigger();
        // The pointer to member picks this case's button from the form.
        QPushButton* b = (*form).*c.button;
        b->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(b->hasFocus());
        press(c.key, c.mods);
        // Any of these keys closes the panel it was on, leaving every panel hidden.
        EXPECT_EQ(left(), kAllHidden);
        EXPECT_EQ(QFileInfo::exists(path("ZB-DF.TXT")), c.written);
        // Focus goes back to the unit list, so the Down key below changes the unit at once.
        EXPECT_EQ(QApplication::focusWidget(), form->Combo1);
        // The arrow keys act on the unit list at once.
        press(Qt::Key_Down);
        EXPECT_EQ(form->Combo1->currentText(), "Espírito Santo (ES)");
        // Sets the unit back, so each case starts from the same choice.
        chooseText(form->Combo1, "Distrito Federal (DF)");
    }
    EXPECT_TRUE(messages.empty());
}
TEST_F(SaveTest, FoldersAndFilesNamedInAnyEncodingAreListedAndReached)
{
    const std::string latin1 = QFile::encodeName(dir.path()).toStdString() + "/Constru\xE7\xE3o";  // not UTF-8
    ASSERT_EQ(mkdir(latin1.c_str(), 0755), 0);
    ASSERT_EQ(mkdir((latin1 + "/sub").c_str(), 0755), 0);
    // Three files, of which other.txt does not match the file list's names.
    for (const char* name : {"/zb-\xE9.txt", "/ZB-AC.TXT", "/other.txt"}) std::ofstream(latin1 + name) << "x";

    tk::FolderList* list = form->Dir1;
    list->setPath(dir.path());
    const int here = list->currentRow();
    // The folder with the undecodable name is listed as the only subfolder.
    ASSERT_EQ(list->count(), here + 2);
    EXPECT_TRUE(list->item(here + 1)->text().startsWith("Constru"));

    chooseText(form->Combo1, "Distrito Federal (DF)");
    form->SaveUF->trigger();
    openFolder(list, here + 1);
    EXPECT_EQ(tk::fs::systemPath(list->path()), latin1);
    EXPECT_EQ(list->count(), list->currentRow() + 2) << "its subfolder is listed";
    // Two files, in byte order, with the undecodable one listed and reachable by its bytes.
    ASSERT_EQ(form->File1->count(), 2);
    EXPECT_EQ(form->File1->name(0), "ZB-AC.TXT");
    EXPECT_EQ(tk::fs::systemPath(form->File1->name(1)), "zb-\xE9.txt");
    ok();
    EXPECT_TRUE(messages.empty());
    // Read by the folder's bytes, so the file was written into that folder and not into a
    // look-alike.
    std::ifstream written(latin1 + "/ZB-DF.TXT", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(QByteArray::fromStdString(bytes), kHeader + "\"Bras\xEDlia\",-15.77,47.92,1171,4\r\n");

    form->SaveUF->trigger();
    // The row above the current one is the parent, here the temporary folder.
    openFolder(list, list->currentRow() - 1);
    EXPECT_EQ(list->path(), dir.path());
    std::filesystem::remove_all(latin1);  // a name that the folder's own removal cannot read
}
