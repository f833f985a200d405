// The bioclimatic chart of ABNT NBR 15220-3 on the psychrometric chart at
// sea-level pressure: dry-bulb temperature 0 to 40 °C along the bottom (column
// 16 + 8 per degree), humidity ratio 0 to 30 g/kg up the right (row 256 - 8 per
// g/kg), the saturation curve, dotted humidity, wet-bulb and temperature lines,
// the lines that bound the lettered regions, and the legend below.
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "mainwindow/pictures/draw.h"
#include "mainwindow/pictures/psychro.h"

namespace {
using psychro::humidityRatio;
using psychro::relativeHumidity;
using psychro::saturationTemperature;

// X and Y turn degrees and g/kg into pixels: t = 40 gives column 336 and w = 30 gives row 16, the
// chart's right and top edges.
constexpr double kTopRatio = 30, kRightTemp = 40;
double X(double t) { return 16 + 8 * t; }
double Y(double w) { return 256 - 8 * w; }
QPointF at(double t, double w) { return {X(t), Y(w)}; }

// A point counts only when it is under both the 30 g/kg top and the saturation curve (rh = 1).
bool insideChart(double t, double w)
{
    return t >= 0 && t <= kRightTemp && w >= 0 && w <= std::min(kTopRatio, humidityRatio(t, 1));
}

// The curve w = f(t) from t0 to t1, sampled every twentieth of a degree.
template <class F>
QPolygonF curve(double t0, double t1, F f)
{
    QPolygonF poly;
    // Stepping by 0.05 rarely lands on t1 exactly, so t1 is added on its own. When t0 >= t1, only
    // that end point is added.
    for (double t = t0; t < t1; t += 0.05) poly << at(t, f(t));
    poly << at(t1, f(t1));
    return poly;
}

// A region line that follows the psychrometric shape: through the given points,
// with the relative humidity changing linearly in temperature between them.
QPolygonF humidityCurve(std::vector<std::pair<double, double>> points)
{
    QPolygonF poly;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const auto [t0, w0] = points[i];
        const auto [t1, w1] = points[i + 1];
        const double rh0 = relativeHumidity(t0, w0), rh1 = relativeHumidity(t1, w1);
        // Each span needs t1 != t0, because it divides by t1 - t0. With fewer than two points the
        // polygon stays empty.
        poly << curve(t0, t1, [&](double t) { return humidityRatio(t, rh0 + (rh1 - rh0) * (t - t0) / (t1 - t0)); });
    }
    return poly;
}

// A dotted line inside the chart area: every other pixel along the path.
void dotted(QImage& img, const QPolygonF& path)
{
    std::vector<QPoint> pixels;
    for (int i = 0; i + 1 < path.size(); ++i) {
        const QPointF a = path[i], b = path[i + 1];
        // The path is sampled four times per pixel of segment length, at least once, so no pixel
        // along the segment is skipped. Repeated neighbours are dropped, so each pixel is listed
        // once in a row.
        const int steps = std::max(1, int(std::ceil(std::hypot(b.x() - a.x(), b.y() - a.y()) * 4)));
        for (int s = 0; s <= steps; ++s) {
            const QPointF p = a + (b - a) * (double(s) / steps);
            const QPoint px(int(std::floor(p.x())), int(std::floor(p.y())));
            if (pixels.empty() || pixels.back() != px) pixels.push_back(px);
        }
    }
    // Taking every other listed pixel makes the dots. The count runs over the whole path, so the
    // spacing carries on across segment joins.
    for (size_t i = 0; i < pixels.size(); i += 2) {
        const QPoint p = pixels[i];
        // Each pixel centre is turned back into t and w. For example, pixel (96, 176) gives t =
        // 10.06 and w = 9.94. Dots above saturation or outside 0 to 40 °C are dropped.
        if (insideChart((p.x() + 0.5 - 16) / 8, (256 - p.y() - 0.5) / 8)) img.setPixel(p, qRgb(0, 0, 0));
    }
}

void drawGuides(QImage& img)
{
    for (int rh = 10; rh <= 90; rh += 10)
        dotted(img, curve(0, kRightTemp, [&](double t) { return humidityRatio(t, rh / 100.0); }));
    // Each wet-bulb line starts at t = twb, on the saturation curve, because wetBulbRatio needs t
    // >= twb.
    for (int twb = 5; twb <= 30; twb += 5)
        dotted(img, curve(twb, kRightTemp, [&](double t) { return psychro::wetBulbRatio(t, twb); }));
    // These vertical lines run to 30 g/kg; the clipping in dotted stops them at the saturation
    // curve.
    for (int t = 5; t < kRightTemp; t += 5) dotted(img, QPolygonF{at(t, 0), at(t, kTopRatio)});
}

void drawRegionLines(QPainter& p)
{
    // The saturation curve stops where it reaches 30 g/kg. The polyline then closes the chart
    // along its top, right side and bottom.
    const double tTop = saturationTemperature(kTopRatio);
    const auto sat = [](double t) { return humidityRatio(t, 1); };
    p.drawPolyline(curve(0, tTop, sat));
    p.drawPolyline(QPolygonF{at(tTop, kTopRatio), at(40, 30), at(40, 0), at(0, 0)});
    // Straight boundaries in degrees and g/kg. The lines at 17 and 21 g/kg start on the saturation
    // curve.
    const QLineF lines[] = {
        {at(10.5, 0), at(10.5, sat(10.5))},
        {at(14, 0), at(14, sat(14))},
        {at(16.6, sat(16.6)), at(21, 0)},
        {at(25, 17), at(30, 4)},
        {at(saturationTemperature(17), 17), at(33.4, 17)},
        {at(saturationTemperature(21), 21), at(32, 21)},
        {at(32, 21), at(38.3, 4)},
        {at(30, 4), at(38.3, 4)},
        {at(30, 4), at(31.6, 0)},
        {at(34.2, 14.9), at(40, 12)},
    };
    for (const QLineF& l : lines) p.drawLine(l);
    // Curved boundaries. The second one ends at (34.2, 14.9), where the last straight line in the
    // table starts.
    p.drawPolyline(humidityCurve({{17.3, 9.9}, {25.4, 16}}));
    p.drawPolyline(humidityCurve({{18.5, 6.6}, {27.3, 11.4}, {34.2, 14.9}}));
    p.drawPolyline(humidityCurve({{19.5, 4.2}, {28.8, 7.1}}));
}

struct Letter {
    const char* text;
    double t, w;
};
// Places in degrees and g/kg, turned into pixels by X and Y.
const Letter kLetters[] = {{"A", 5, 2},    {"B", 12.4, 2},  {"C", 17.2, 2},  {"L", 25.5, 2},
                           {"G", 35.3, 2}, {"D", 23.5, 7},  {"E", 22, 10.7}, {"F", 21, 13.8},
                           {"H", 32.5, 9}, {"I", 30, 15.4}, {"J", 28.6, 19}, {"K", 35, 25}};

// Where a region's letter stands, centred on its place in the chart.
QRect letterBox(const QFontMetrics& fm, const Letter& l)
{
    const QRect r = fm.tightBoundingRect(l.text);
    // The tight bounding box is centred on the letter's point. For example, "A" at (5, 2) is
    // centred on pixel (56, 240).
    return QRect(int(X(l.t)) - r.width() / 2, int(Y(l.w)) - r.height() / 2, r.width(), r.height());
}

// A white patch under each letter, so that the dotted lines do not run through it.
void clearLetterPlaces(QPainter& p)
{
    const QFontMetrics fm(labelFont(12, true));
    // The box is widened by one pixel on each side. This runs after the dots and before the region
    // lines, so it erases only the dots.
    for (const Letter& l : kLetters) p.fillRect(letterBox(fm, l).adjusted(-1, -1, 1, 1), Qt::white);
}

void drawRegionLetters(QPainter& p)
{
    p.setFont(labelFont(12, true));
    const QFontMetrics fm(p.font());
    for (const Letter& l : kLetters) {
        const QRect box = letterBox(fm, l);
        // Subtracting the glyph's own left offset makes its ink start at the box's left edge.
        p.drawText(box.left() - fm.tightBoundingRect(l.text).left(), box.bottom() + 1, l.text);
    }
}

void drawAxes(QPainter& p)
{
    p.setFont(labelFont(9));
    const QFontMetrics fm(p.font());
    for (int t = 0; t <= 40; ++t) {
        const int x = int(X(t));
        // The ticks hang below row 256, the zero line. Every fifth degree gets a tick 4 pixels
        // long; the others get 2.
        p.drawLine(x, 257, x, t % 5 ? 258 : 260);
    }
    // The axis name takes the place of the 35 °C label.
    const char* tLabels[] = {"00", "05", "10", "15", "20", "25", "30", "TBS [°C]", "40"};
    for (int i = 0; i <= 8; ++i)
        p.drawText(QRect(int(X(5 * i)) - 30, 262, 60, fm.height()), Qt::AlignHCenter | Qt::AlignTop, tLabels[i]);
    for (int w = 0; w <= 30; ++w) {
        const int y = int(Y(w));
        // The ticks start just right of column 336, the chart's right edge. Labels every 5 g/kg
        // are padded to two digits, so 5 becomes "05".
        p.drawLine(337, y, w % 5 ? 338 : 340, y);
        if (w % 5 == 0)
            p.drawText(QRect(343, y - 10, 30, 20), Qt::AlignLeft | Qt::AlignVCenter, QString("%1").arg(w, 2, 10, QChar('0')));
    }
    p.save();
    // Row 136 is Y(15), the middle of the humidity axis.
    p.translate(384, 136);
    p.rotate(-90);
    p.drawText(QRect(-120, -8, 240, 16), Qt::AlignCenter, "Taxa de Umidade (g vapor / kg ar seco)");
    p.restore();
}

// An outline with corners cut round over three pixels, set pixel by pixel.
void roundedBox(QPainter& p, const QRect& r)
{
    // Each straight edge stops three pixels short of the corners. Three points per corner then
    // fill the bend: for the top left they are (l+1, t+1), (l+2, t+1) and (l+1, t+2).
    const int l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
    p.drawLine(l + 3, t, rt - 3, t);
    p.drawLine(l + 3, b, rt - 3, b);
    p.drawLine(l, t + 3, l, b - 3);
    p.drawLine(rt, t + 3, rt, b - 3);
    for (const auto& [dx, dy] : {std::pair{1, 1}, {2, 1}, {1, 2}}) {
        p.drawPoint(l + dx, t + dy);
        p.drawPoint(rt - dx, t + dy);
        p.drawPoint(l + dx, b - dy);
        p.drawPoint(rt - dx, b - dy);
    }
}

void drawLegend(QPainter& p)
{
    struct Entry {
        const char* letters;
        const char* text;
    };
    const Entry entries[] = {
        {"A", "Aquecimento Artificial"},     {"B", "Aquecimento Solar"},
        {"C", "Inércia para Aquecimento"},   {"D", "Conforto (baixa umidade)"},
        {"E", "Conforto Térmico"},           {"F", "Desumidificar (renovar o ar)"},
        {"G+H", "Refrigeração Evaporativa"}, {"H+I", "Inércia para Refrigeração"},
        {"I+J", "Ventilação"},               {"K", "Refrigeração Artificial"},
        {"L", "Umidificar o Ar"},
    };
    const QFont bold = labelFont(9, true), plain = labelFont(9);
    for (int i = 0; i < 11; ++i) {
        // Entries 0 to 5 go in the left column and 6 to 10 in the right, 17 pixels apart. For
        // example, entry 7 ("H+I") sits at x = 192, top 298.
        const int left = i < 6 ? 10 : 192, top = 281 + 17 * (i < 6 ? i : i - 6);
        roundedBox(p, QRect(left, top, 30, 15));
        p.setFont(bold);
        const QRect box(left + 34, top, 200, 15);
        QRect used;
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, entries[i].letters, &used);
        p.setFont(plain);
        // The plain text starts 4 pixels after the width the bold letters really took, as returned
        // in used.
        p.drawText(box.adjusted(used.width() + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entries[i].text);
    }
}
}  // namespace

QImage drawChart()
{
    // The order matters. The dots are written straight into the pixels before the painter opens.
    // The letter patches then erase dots, and the region lines, letters, axes and legend go on
    // top.
    QImage img(390, 390, QImage::Format_RGB32);
    img.fill(Qt::white);
    drawGuides(img);
    QPainter p(&img);
    p.setPen(Qt::black);
    clearLetterPlaces(p);
    drawRegionLines(p);
    drawRegionLetters(p);
    drawAxes(p);
    drawLegend(p);
    return img;
}
