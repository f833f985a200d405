#include "mainwindow/toolkit/controls.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "mainwindow/toolkit/twips.h"

namespace tk {

Label::Label(QWidget* parent, int l, int t, int w, int h, const QString& caption) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setAlign(Qt::AlignLeft);
    setIndent(0);
    setMargin(0);
    setContentsMargins(0, 1, 0, 0);  // the text a pixel below the top line, as the classic label has it
    place(this, l, t, w, h);
}

void Label::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void Label::setBorder(bool on)
{
    setFrameStyle(on ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::setBackColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, c);
    setPalette(p);
    setAutoFillBackground(true);
}

void Label::setForeColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

DropDown::DropDown(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QComboBox::activated, this, [this] {
        if (!typed_ && onChoice_) onChoice_();
    });
}

void DropDown::add(const QString& item)
{
    const QString shown = currentText();
    const int index = currentIndex();
    addItem(item);
    if (currentIndex() != index) {
        setCurrentIndex(index);
        setEditText(shown);
    }
}

void DropDown::showPopup()
{
    typed_ = false;
    QComboBox::showPopup();
}

void DropDown::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        typed_ = false;
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(e);
}

void DropDown::wheelEvent(QWheelEvent* e)
{
    typed_ = false;
    QComboBox::wheelEvent(e);
}

}  // namespace tk
