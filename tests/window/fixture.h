#pragma once
// A fresh window per test, with the message boxes and the clipboard answered
// and read by the test.
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/toolkit/seams.h"
#include "mainwindow/toolkit/twips.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QImage& i, std::ostream* os) { *os << "image " << i.width() << 'x' << i.height(); }

// Opens a folder of the folder list by a double click on its item.
inline void openFolder(tk::FolderList* list, int row)
{
    list->doItemsLayout();
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

struct TestClipboard : tk::Clipboard {
    QImage image;
    int clears = 0;
    void clear() override { ++clears, image = QImage(); }
    void setImage(const QImage& i) override { image = i; }
};

// Clicks an item of a drop-down list's open list.
inline void clickItem(QComboBox* combo, int row)
{
    QAbstractItemView* view = combo->view();
    const QModelIndex item = view->model()->index(row, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

// Chooses a row from a drop-down list as the user does: opens the list and
// clicks the item.
inline void chooseRow(QComboBox* combo, int row)
{
    combo->showPopup();
    clickItem(combo, row);
}

// Opens a drop-down list by a click on its arrow.
inline void clickArrow(QComboBox* combo)
{
    QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
}

// A key as the window system sends it: to the open list, or else to the
// widget that has the keyboard focus, or else to the active window.
inline void press(Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* focus = QApplication::focusWidget();
    QWidget* to = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : focus ? focus : QApplication::activeWindow();
    ASSERT_NE(to, nullptr) << "nothing has the keyboard";
    QTest::keyClick(to, key, mods);
}

// Shows a window and gives it the keyboard.
inline void activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

inline void chooseText(QComboBox* combo, const QString& text)
{
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    chooseRow(combo, row);
}

// The map box's image holding a picture alone, on its white ground.
inline QImage alone(const Form1& f, const QImage& picture)
{
    QImage img(f.Picture1->area()->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter(&img).drawImage(0, 0, picture);
    return img;
}

// Types a text into a field key by key, as the user does.
inline void type(QWidget* field, const QString& text)
{
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tk::setMessageSeam([this](const tk::Message& m) {
            messages.push_back(m);
            if (answers.empty()) return m.defaultButton;
            const auto a = answers.front();
            answers.pop_front();
            return a;
        });
        tk::setClipboard(&clip);
        form = std::make_unique<Form1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        form.reset();
        tk::setMessageSeam({});
        tk::setClipboard(nullptr);
    }

    void chooseMunicipality(const QString& unit, const QString& name)
    {
        chooseText(form->Combo1, unit);
        chooseText(form->Combo2, name);
    }
    QString cell(int i) const { return form->Label3[static_cast<size_t>(i)]->caption(); }
    std::vector<int> left() const
    {
        return {form->Picture6->bounds().x(), form->Picture10->bounds().x(), form->Picture11->bounds().x(),
                form->Picture12->bounds().x()};
    }
    // Every value and strategy cell is empty.
    bool cellsEmpty() const
    {
        for (int i : {8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 35})
            if (!cell(i).isEmpty()) return false;
        for (tk::Label* l : form->Label6)
            if (!l->caption().isEmpty()) return false;
        return true;
    }

    std::unique_ptr<Form1> form;
    std::vector<tk::Message> messages;
    std::deque<QMessageBox::StandardButton> answers;
    TestClipboard clip;
};

// Panels out of sight: About, chart, capitals list, save panel.
inline const std::vector<int> kAllHidden = {10000, 6000, 10000, 10000};
