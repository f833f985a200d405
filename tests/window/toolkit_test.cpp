// The toolkit layer: picture boxes, number texts and drop-down lists.
#include <QFile>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

#include "mainwindow/toolkit/controls.h"
#include "mainwindow/toolkit/folders.h"
#include "mainwindow/toolkit/numbertext.h"
#include "mainwindow/toolkit/picturebox.h"
#include "tests/window/fixture.h"

TEST(PictureBox, CornersInTwipsBecomeWholePixels)
{
    // The false flag is passed as the constructor's second argument; the 600-twip square below
    // makes 40 by 40 pixels, so every case here works at 15 twips per pixel.
    tk::PictureBox box(nullptr, false);
    box.setBounds(0, 0, 600, 600);  // 40 by 40 pixels
    // Each case gives two opposite corners in twips and the pixel rectangle they must cover, with
    // both corner pixels inside it.
    struct Case {
        float x1, y1, x2, y2;
        QRect pixels;  // corners included
    };
    // First case traced: 55.8/15 = 3.72 → 4, 103.95/15 = 6.93 → 7, 235.8/15 = 15.72 → 16 and
    // 283.95/15 = 18.93 → 19, so corners round to the nearest pixel. In the second case 15 twips
    // is exactly pixel 1, and in the third 300/15 = 20.
    const Case cases[] = {
        {3805.8f - 3750, 2953.95f - 2850, 3985.8f - 3750, 3133.95f - 2850, QRect(QPoint(4, 7), QPoint(16, 19))},
        {0, 0, 15, 15, QRect(QPoint(0, 0), QPoint(1, 1))},
        {300, 300, 0, 0, QRect(QPoint(0, 0), QPoint(20, 20))},  // corners in either order
    };
    for (const Case& c : cases) {
        // Each case runs twice: drawBox must colour only the rectangle's edge pixels, and fillBox
        // must colour all pixels inside it.
        for (bool filled : {false, true}) {
            // Clearing between runs keeps the previous case's pixels out of this image.
            box.clearDrawings();
            filled ? box.fillBox(c.x1, c.y1, c.x2, c.y2, Qt::red) : box.drawBox(c.x1, c.y1, c.x2, c.y2, Qt::red);
            const QImage img = box.image();
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    const QRect& r = c.pixels;
                    const bool inside = r.contains(x, y);
                    // A pixel on any of the four edge rows or columns counts as outline; with
                    // fillBox the whole inside counts.
                    const bool edge = x == r.left() || x == r.right() || y == r.top() || y == r.bottom();
                    const bool red = filled ? inside : inside && edge;
                    // Every other pixel must stay white, so one pixel too many or too few fails
                    // the case.
                    ASSERT_EQ(img.pixel(x, y), red ? qRgb(255, 0, 0) : qRgb(255, 255, 255))
                        << (filled ? "filled " : "outline ") << x << ',' << y;
                }
        }
    }
}

TEST(PictureBox, PrintGoesToTheNextLineAndClearKeepsThePicture)
{
    // The second argument is true here, unlike the first test.
    tk::PictureBox box(nullptr, true);
    box.setBounds(0, 0, 3000, 3000);
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    box.setPicture(picture);
    // The image with only the picture set is the reference for everything that follows.
    const QImage bare = box.image();
    EXPECT_EQ(bare.pixel(10, 10), qRgb(0, 0, 255));

    // Positions are in twips: 600 twips is pixel row 40 and 300 twips is pixel column 20.
    box.setCurrentY(600);
    box.setCurrentX(300);
    box.print("MS");
    // After print, X returns to 0 and Y moves down one font line, with the font height converted
    // from pixels to twips at 15 per pixel.
    EXPECT_EQ(box.currentX(), 0);
    EXPECT_EQ(box.currentY(), 600 + QFontMetrics(box.font()).height() * 15);
    const QImage printed = box.image();
    EXPECT_NE(printed, bare);
    // Rows 0 to 39 lie above the 600-twip start, so printing must leave them exactly as the bare
    // picture.
    EXPECT_EQ(printed.copy(0, 0, 200, 40), bare.copy(0, 0, 200, 40)) << "nothing above the print position";

    // clearDrawings removes the printed text but keeps the picture, and it resets both print
    // coordinates to 0.
    box.clearDrawings();
    EXPECT_EQ(box.image(), bare);
    EXPECT_EQ(box.currentX(), 0);
    EXPECT_EQ(box.currentY(), 0);
    box.drawBox(0, 0, 300, 300, Qt::black);
    // Setting a picture again discards the box drawn just before it.
    box.setPicture(picture);
    EXPECT_EQ(box.image(), bare) << "a new picture comes alone";
}

TEST(PictureBox, PrintedLettersStandEvenlySpaced)
{
    // A letter printed eight times in a row repeats at one whole-pixel step, in the
    // capitals list's font and in the bold of the map labels; printing it again over
    // itself changes nothing.
    for (bool bold : {false, true}) {
        tk::PictureBox box(nullptr, false);
        box.setBounds(0, 0, 3000, 600);
        box.setFont(tk::sansSerif(8.25, bold));
        for (const char* letter : {"o", "a", "e", "s", "J", "P", "m"}) {
            SCOPED_TRACE(std::string(letter) + (bold ? " bold" : ""));
            box.clearDrawings();
            box.setCurrentY(150);
            // Eight copies of the letter give enough repeats for the spacing check below.
            box.print(QString(letter).repeated(8));
            const QImage img = box.image();
            const auto column = [&](int x) { return img.copy(x, 0, 1, img.height()); };
            const QImage blank = column(0);
            // The first column that differs from the blank column 0 is where the ink starts.
            int first = 0;
            while (first < img.width() && column(first) == blank) ++first;
            ASSERT_LT(first, img.width());
            bool even = false;
            // Steps from 2 to 20 pixels are tried. A step passes when every column in the next six
            // steps after the first one matches the column one step later, so the letter's advance
            // must be a whole number of pixels.
            for (int step = 2; step <= 20 && !even; ++step) {
                even = true;
                for (int x = first + step; x < first + 6 * step && even; ++x) even = column(x) == column(x + step);
            }
            EXPECT_TRUE(even);
            box.setCurrentY(150);
            // Printing the same text at the same place again must give an identical image.
            box.print(QString(letter).repeated(8));
            EXPECT_EQ(box.image(), img);
        }
    }
}

TEST(Folders, NamesKeepTheirBytesWhateverTheEncoding)
{
    struct Case {
        const char* bytes;
        bool utf8;
    };
    // Cases marked utf8 are valid UTF-8. The others are byte sequences that are not.
    const Case cases[] = {
        {"Munic\xC3\xADpio", true},  {"\xF0\x9F\x98\x80 zb.txt", true}, {"Constru\xE7\xE3o", false},
        {"\x80", false},              {"\xC0\xAF", false},                 {"\xED\xA0\x80", false},
        {"\xE2\x82", false},          {"a\xFF/b\xFE", false},
    };
    for (const Case& c : cases) {
        // The bytes must survive the round trip to a QString and back to a system path unchanged.
        const QString name = tk::fs::fromSystem(c.bytes);
        EXPECT_EQ(tk::fs::systemPath(name), c.bytes) << c.bytes;
        if (c.utf8) {
            EXPECT_EQ(name, QString::fromUtf8(c.bytes)) << c.bytes;
        } else {
            // For the non-UTF-8 names this shows the conversion is needed: QFile::encodeName alone
            // returns different bytes.
            EXPECT_NE(QFile::encodeName(name).toStdString(), c.bytes) << "Qt alone loses it";
        }
    }
}

TEST(Folders, DrivesAreTheMountTablesVolumesByTheirBytes)
{
    // Mount points with a blank and a backslash (escaped by the system as
    // three octal digits) and with a byte that is not UTF-8 (as it stands).
    const std::string table =
        "22 27 0:21 / /proc rw,nosuid,nodev,noexec,relatime shared:12 - proc proc rw\n"
        "23 27 0:22 / /sys rw,nosuid shared:2 - sysfs sysfs rw\n"
        "24 27 0:5 / /dev rw,nosuid shared:8 - devtmpfs udev rw,size=4012345k,mode=755\n"
        "25 24 0:23 / /dev/pts rw shared:9 - devpts devpts rw,gid=5,mode=620\n"
        "26 27 0:24 / /run rw,nosuid,noexec shared:5 - tmpfs tmpfs rw,size=812345k,mode=755\n"
        "27 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
        "28 23 0:26 / /sys/fs/cgroup rw shared:4 - cgroup2 cgroup2 rw\n"
        "29 27 0:27 / /var/run/lock rw - tmpfs tmpfs rw\n"
        "30 22 0:28 / /proc/sys/fs/binfmt_misc rw - binfmt_misc binfmt_misc rw\n"
        "31 27 0:29 / /mnt/solo\xE9 rw,relatime shared:5 master:2 - tmpfs klimara rw,size=1024k\n"
        "32 27 8:17 / /media/Meu\\040Disco rw,nosuid - vfat /dev/sdb1 rw,fmask=0022\n"
        "33 27 8:33 / /mnt/a\\134b rw - ext4 /dev/sdc1 rw\n"
        "34 27 0:30 / /mnt/proc rw - proc proc rw\n"
        "35 27 8:49 / /devices rw - ext4 /dev/sdd1 rw\n"
        "36 27 0:31 / /initrd rw - rootfs rootfs rw\n"
        "37 27 8:1 /home/obras /mnt/obras rw shared:1 - ext4 /dev/sda1 rw\n"
        "not a mount table line\n";
    // The expected list keeps table order. The \040 and \134 escapes become a blank and a
    // backslash, the non-UTF-8 byte stays as is, and the malformed last line gives no entry.
    // "/devices" is kept although its text begins with "/dev".
    EXPECT_EQ(tk::fs::drivesIn(table), (std::vector<std::string>{"/run", "/", "/mnt/solo\xE9", "/media/Meu Disco", "/mnt/a\\b",
                                                                 "/devices", "/mnt/obras"}));
}

TEST(NumberText, UsesTheUsersDecimalSeparator)
{
    struct Case {
        const char* locale;
        float v;
        const char* picture;
        const char* plain;
    };
    // Each case gives the two-digit picture form and the plain form with a comma. The picture form
    // pads the integer part to two digits and always shows two decimals (0.71 → "00,71", 4 →
    // "04,00"). The plain form drops a zero fraction (1171 → "1171").
    const Case cases[] = {
        {"pt_BR", -15.77f, "-15,77", "-15,77"}, {"pt_BR", -0.04f, "-00,04", "-0,04"}, {"pt_BR", 0.71f, "00,71", "0,71"},
        {"pt_BR", 1171, "1171,00", "1171"},     {"en_US", -9.97f, "-09,97", "-9,97"}, {"en_US", 47.92f, "47.92", "47.92"},
        {"de_DE", 4, "04,00", "4"},
    };
    for (const Case& c : cases) {
        const QLocale l(c.locale);
        QString picture = QString::fromUtf8(c.picture);
        // The comma in the expected text becomes a dot only for a locale whose decimal point is a
        // dot, so one table covers en_US as well as pt_BR and de_DE.
        if (l.decimalPoint() == ".") picture.replace(',', '.');
        QString plain = QString::fromUtf8(c.plain);
        if (l.decimalPoint() == ".") plain.replace(',', '.');
        EXPECT_EQ(tk::pictureText(c.v, l), picture) << c.locale << ' ' << c.v;
        EXPECT_EQ(tk::plainText(c.v, l), plain) << c.locale << ' ' << c.v;
    }
    // Without a locale argument the application's locale is used.
    EXPECT_EQ(tk::pictureText(-0.04f), "-00,04") << "the tests run with a comma as separator";
}

namespace {
// A drop-down list between two fields on a window that has the keyboard; the
// field shows the first item's text without choosing it.
struct ListWindow {
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    // The list sits between the two fields, so Tab from before reaches it and a second Tab leaves
    // it for after.
    tk::DropDown* list = new tk::DropDown(&window);
    QLineEdit* after = new QLineEdit(&window);
    // The choice handler increments this counter, which tells each case how many choices it made.
    int choices = 0;

    ListWindow()
    {
        auto* column = new QVBoxLayout(&window);
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(list), static_cast<QWidget*>(after)})
            column->addWidget(w);
        list->onChoice([this] { ++choices; });
        // The field is set before any item exists, to check that adding items does not overwrite
        // it.
        list->setText("typed before");
        for (const char* item : {"Acre (AC)", "Alagoas (AL)", "Amapá (AP)"}) list->add(QString::fromUtf8(item));
        EXPECT_EQ(list->currentText(), "typed before") << "adding items leaves the field";
        // This shows the first item's text while leaving the list index at -1, which the cases
        // check as "nothing chosen".
        list->setText("Acre (AC)");
        activate(&window);
        // Each case starts with the keyboard in the field above the list.
        before->setFocus();
    }
};
}  // namespace

TEST(DropDown, OnlyAChoiceFromTheListRunsTheHandler)
{
    struct Case {
        const char* what;
        std::function<void(ListWindow&)> act;
        int choices, index;
    };
    // Each case expects a count of handler runs and the final list index, where -1 means nothing
    // was chosen. Tabbing, clicking, pressing Return, typing an item's exact text or opening and
    // closing the list with Escape must all leave the index at -1.
    const Case cases[] = {
        {"Tab in and out", [](ListWindow&) { press(Qt::Key_Tab), press(Qt::Key_Tab); }, 0, -1},
        {"click in, then into the next field",
         [](ListWindow& w) { QTest::mouseClick(w.list->lineEdit(), Qt::LeftButton), QTest::mouseClick(w.after, Qt::LeftButton); },
         0, -1},
        {"Return in the field", [](ListWindow&) { press(Qt::Key_Tab), press(Qt::Key_Return), press(Qt::Key_Tab); }, 0, -1},
        {"list opened by its arrow, closed by Escape",
         [](ListWindow& w) { clickArrow(w.list), press(Qt::Key_Escape), QTest::mouseClick(w.after, Qt::LeftButton); }, 0, -1},
        {"typed text and Return",
         [](ListWindow& w) {
             press(Qt::Key_Tab);
             w.list->lineEdit()->clear();
             type(w.list->lineEdit(), "Alagoas (AL)");
             press(Qt::Key_Return), press(Qt::Key_Tab);
         },
         0, -1},
        {"typed text, list opened by its arrow and closed by Escape",
         [](ListWindow& w) {
             press(Qt::Key_Tab);
             w.list->lineEdit()->clear();
             type(w.list->lineEdit(), "Alagoas (AL)");
             clickArrow(w.list), press(Qt::Key_Escape), press(Qt::Key_Tab);
         },
         0, -1},
        {"a click on an item of the open list",
         [](ListWindow& w) { clickArrow(w.list), QTest::qWait(QApplication::doubleClickInterval() + 50), clickItem(w.list, 2); },
         1, 2},
        {"Return on an item of the open list",
         [](ListWindow&) {
             // Alt+Down opens the list from the keyboard and Down moves the highlight. Return then
             // makes one choice, which ends at index 1.
             press(Qt::Key_Tab), press(Qt::Key_Down, Qt::AltModifier), press(Qt::Key_Down), press(Qt::Key_Return);
         },
         1, 1},
        {"arrow keys in the closed field", [](ListWindow&) { press(Qt::Key_Tab), press(Qt::Key_Down), press(Qt::Key_Down); }, 2, 1},
    };
    for (const Case& c : cases) {
        // A fresh window per case keeps counters, text and focus from carrying over.
        ListWindow w;
        c.act(w);
        EXPECT_EQ(w.choices, c.choices) << c.what;
        EXPECT_EQ(w.list->listIndex(), c.index) << c.what;
        // No case may leave the popup list open.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.what;
    }
}
