#include "mainwindow/toolkit/controls.h"

#include <QLineEdit>
#include <QPainter>
#include <qdrawutil.h>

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
    // Drawn by the label itself: a frame of its own would stand on the
    // contents' edge, a pixel below the top where the text keeps its pixel.
    border_ = on;
    const int line = on ? 1 : 0;
    setContentsMargins(line, 1 + line, line, line);
    update();
}

void Label::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    if (!border_) return;
    QPainter p(this);
    qDrawPlainRect(&p, rect(), palette().color(foregroundRole()), 1);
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
    // The combo box's own answer to a finished edit (Return, or the field
    // losing focus, also to its own list) chooses the item that matches the
    // field's text. The field's text is never a choice: only a pick in the
    // open list, the arrow keys or the wheel raise activated now.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(this, &QComboBox::activated, this, [this] {
        if (onChoice_) onChoice_();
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

}  // namespace tk
