/*
 * Keeps each drawing as a command in a list and replays the list on the inner Area widget, whose
 * paintEvent calls render; image() replays the same list into an image. Positions arrive in twips
 * and become pixels through px when each drawing is added. setBounds stores the rectangle in
 * twips, and enableInSight compares its left edge with the out-of-sight edge to enable or disable
 * the whole box.
 */
#include "mainwindow/toolkit/picturebox.h"

#include <QPainter>
#include <algorithm>
#include <utility>

#include "mainwindow/toolkit/twips.h"

namespace tk {

namespace {
class Area : public QWidget {
public:
    explicit Area(PictureBox* box) : QWidget(box), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        box_->render(p);
    }

private:
    PictureBox* box_;
};

// Each corner is rounded to pixels first and then ordered, so the corners can come in either
// order: (30, 45) and (0, 0) twips give pixels 0, 0 to 2, 3.
QRect corners(float x1, float y1, float x2, float y2)
{
    const int a = px(x1), b = px(y1), c = px(x2), d = px(y2);
    return QRect(QPoint(std::min(a, c), std::min(b, d)), QPoint(std::max(a, c), std::max(b, d)));
}
}  // namespace

PictureBox::PictureBox(QWidget* parent, bool border) : QFrame(parent), area_(new Area(this))
{
    setAutoFillBackground(true);
    if (border) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        setLineWidth(2);
    }
}

void PictureBox::setBounds(int l, int t, int w, int h)
{
    tw_ = QRect(l, t, w, h);
    place(this, l, t, w, h);
    area_->setGeometry(contentsRect());
    enableInSight();
}

void PictureBox::setOutOfSightFrom(int left)
{
    outOfSight_ = left;
    enableInSight();
}

void PictureBox::enableInSight()
{
    const bool inSight = tw_.x() < outOfSight_;
    const QWidget* focus = window()->focusWidget();
    // Only when the focus lies inside this box does it move to the chosen widget, and it moves
    // before the box is disabled.
    if (!inSight && focusWhenHidden_ && focus && isAncestorOf(focus)) focusWhenHidden_->setFocus(Qt::OtherFocusReason);
    setEnabled(inSight);
}

void PictureBox::setLeft(int l) { setBounds(l, tw_.y(), tw_.width(), tw_.height()); }
void PictureBox::setTop(int t) { setBounds(tw_.x(), t, tw_.width(), tw_.height()); }
void PictureBox::setHeightTwips(int h) { setBounds(tw_.x(), tw_.y(), tw_.width(), h); }

void PictureBox::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    area_->setGeometry(contentsRect());
}

void PictureBox::setBackColor(const QColor& c)
{
    back_ = c;
    area_->update();
}

void PictureBox::setPicture(const QImage& picture)
{
    picture_ = picture;
    drawings_.clear();
    area_->update();
}

void PictureBox::clearDrawings()
{
    drawings_.clear();
    curX_ = curY_ = 0;
    area_->update();
}

void PictureBox::add(Drawing d)
{
    drawings_.push_back(std::move(d));
    area_->update();
}

void PictureBox::drawBox(float x1, float y1, float x2, float y2, const QColor& c)
{
    add({Drawing::Outline, corners(x1, y1, x2, y2), c, {}, {}});
}

void PictureBox::fillBox(float x1, float y1, float x2, float y2, const QColor& c)
{
    add({Drawing::Filled, corners(x1, y1, x2, y2), c, {}, {}});
}

void PictureBox::print(const QString& text)
{
    // Letters without smoothing, so that printing the same text again over it
    // changes nothing, and fully hinted, so that each advances by whole pixels
    // and the letters stand evenly spaced.
    QFont f = font();
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    add({Drawing::Text, QRect(px(curX_), px(curY_), 0, 0), fore_, text, f});
    curX_ = 0;
    // The next line starts one line height of the box's font lower, in twips: a 13-pixel line
    // moves curY down 195 twips.
    curY_ += static_cast<float>(QFontMetrics(font()).height() * kTwips);
}

void PictureBox::render(QPainter& p) const
{
    // The background goes first, then the picture at its own size, then the drawings in the order
    // added, so later ones cover earlier ones.
    p.fillRect(QRect(QPoint(0, 0), area_->size()), back_);
    p.drawImage(QPoint(0, 0), picture_);
    for (const Drawing& d : drawings_) {
        const QRect& r = d.rect;
        switch (d.kind) {
        case Drawing::Outline:
            // Four one-pixel strips, so that the lines stay on whole pixels at any scale.
            p.fillRect(QRect(r.left(), r.top(), r.width(), 1), d.colour);
            // QRect's right and bottom are the last pixels inside it, so all four strips stay
            // within the rectangle, corners included.
            p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), d.colour);
            p.fillRect(QRect(r.left(), r.top(), 1, r.height()), d.colour);
            p.fillRect(QRect(r.right(), r.top(), 1, r.height()), d.colour);
            break;
        case Drawing::Filled:
            p.fillRect(r, d.colour);
            break;
        case Drawing::Text:
            p.setFont(d.font);
            p.setPen(d.colour);
            // drawText places the text by its baseline, so the ascent is added to put the top of
            // the letters at the stored top-left.
            p.drawText(QPoint(r.left(), r.top() + QFontMetrics(d.font).ascent()), d.text);
            break;
        }
    }
}

QImage PictureBox::image() const
{
    QImage img(area_->size(), QImage::Format_RGB32);
    QPainter p(&img);
    render(p);
    return img;
}

}  // namespace tk
