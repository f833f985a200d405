#pragma once
// Labels and drop-down lists placed in twips.
#include <QComboBox>
#include <QLabel>
#include <functional>

namespace tk {

// A label: left-aligned plain text at the top of its box unless centred or
// right-aligned; a border is one flat line on its outer pixels, in the text's
// colour.
class Label : public QLabel {
public:
    Label(QWidget* parent, int l, int t, int w, int h, const QString& caption);
    void setCaption(const QString& c) { setText(c); }
    QString caption() const { return text(); }
    void setBold(bool bold);
    bool bold() const { return font().bold(); }
    void setBorder(bool on);
    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c);
    void setAlign(Qt::Alignment horizontal) { setAlignment(horizontal | Qt::AlignTop); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool border_ = false;
};

// A drop-down combo box with an editable field. Only a choice from the list
// (a pick in the open list by mouse or Return, or a change of item by the
// arrow keys or the wheel over the closed box) runs the choice handler; the
// field's text, typed or shown, never does, whether the field gets or loses
// focus or Return is pressed in it.
class DropDown : public QComboBox {
public:
    explicit DropDown(QWidget* parent);
    void onChoice(std::function<void()> handler) { onChoice_ = std::move(handler); }

    // Adds an item at the end; the field keeps its text.
    void add(const QString& item);
    // The chosen position, from 0; -1 when none.
    int listIndex() const { return currentIndex(); }
    // Shows a text in the field without choosing anything.
    void setText(const QString& text) { setEditText(text); }

private:
    std::function<void()> onChoice_;
};

}  // namespace tk
