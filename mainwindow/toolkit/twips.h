#pragma once
// Positions, sizes and fonts given in twips and points, as the window's
// layout gives them: 15 twips to a pixel, fonts sized as at 96 dots per inch.
#include <QFont>
#include <QRect>
#include <QWidget>
#include <cmath>

namespace tk {

constexpr int kTwips = 15;

// A position in twips to the nearest pixel.
inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }

// Places a control at left, top, width and height in twips of its parent's
// drawing area.
inline void place(QWidget* w, int l, int t, int wd, int ht)
{
    w->setGeometry(px(l), px(t), px(wd), px(ht));
}

// "MS Sans Serif" at a point size, or the closest sans-serif there is. The
// size is fixed in pixels as at 96 dots per inch, so that captions fit their
// cells whatever the screen's logical resolution.
QFont sansSerif(double points, bool bold = false);

}  // namespace tk
