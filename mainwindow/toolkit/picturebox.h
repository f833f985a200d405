#pragma once
// A picture box with a persistent image: a picture at the top-left of its
// drawing area and, over it, the drawings made since the last clear
// (rectangles and printed text). The drawings are kept as a list and drawn
// again at every repaint, at the screen's pixel ratio; the image handed out
// is the drawing area at one pixel a pixel.
#include <QFrame>
#include <QImage>
#include <climits>
#include <vector>

namespace tk {

class PictureBox : public QFrame {
public:
    // With the standard (sunken) border or none.
    PictureBox(QWidget* parent, bool border);

    // Left, top, width and height in twips of the parent's drawing area.
    void setBounds(int l, int t, int w, int h);
    QRect bounds() const { return tw_; }
    void setLeft(int l);
    void setTop(int t);
    void setHeightTwips(int h);
    // A box whose left edge stands at this position (twips) or beyond is out
    // of sight: it and its controls take no focus and no input, from the
    // keyboard or the mouse, until a move brings it back.
    void setOutOfSightFrom(int left);
    // The widget that takes the keyboard focus when the box goes out of sight
    // while one of its controls holds it.
    void setFocusWhenHidden(QWidget* w) { focusWhenHidden_ = w; }

    // The drawing area: the parent of the box's own controls.
    QWidget* area() const { return area_; }

    void setBackColor(const QColor& c);
    void setForeColor(const QColor& c) { fore_ = c; }

    // The box's picture; the drawings go.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Removes the drawings (the picture stays); the print position goes to 0, 0.
    void clearDrawings();

    // A one-pixel outline or a filled rectangle between two corners in twips.
    void drawBox(float x1, float y1, float x2, float y2, const QColor& c);
    void fillBox(float x1, float y1, float x2, float y2, const QColor& c);

    // The print position in twips; print puts the text's top-left corner
    // there, in the box's font and fore colour, then moves the position to the
    // left edge of the next line.
    void setCurrentX(float x) { curX_ = x; }
    void setCurrentY(float y) { curY_ = y; }
    float currentX() const { return curX_; }
    float currentY() const { return curY_; }
    void print(const QString& text);

    // The drawing area's image: background, picture and drawings.
    QImage image() const;

    void render(QPainter& p) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Drawing {
        enum Kind { Outline, Filled, Text } kind;
        QRect rect;  // pixels, corners included; for text its top-left
        QColor colour;
        QString text;
        QFont font;
    };
    void add(Drawing d);

    QWidget* area_;
    QRect tw_;
    void enableInSight();

    int outOfSight_ = INT_MAX;
    QWidget* focusWhenHidden_ = nullptr;
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    QImage picture_;
    std::vector<Drawing> drawings_;
    float curX_ = 0, curY_ = 0;
};

}  // namespace tk
