// The five base maps: Brazil from the outlines of its 27 units, filled plain,
// by region or by bioclimatic zone, in the map frame. Fills and lines are set
// pixel by pixel: a pixel is land when its centre lies inside a unit (or when it
// holds a municipal seat on the shore), the outline is the ring of sea pixels
// around the land (on the land's side along a lake), and a border is the row of
// pixels on one side where two units meet. Pixel k covers k - 0.5 to k + 0.5 of
// the frame, as under the window's marker. The dotted grid lies over everything.
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

#include "mainwindow/mapframe.h"
#include "mainwindow/pictures/draw.h"
#include "mainwindow/pictures/map_geometry.h"
#include "mainwindow/pictures/zones.h"

namespace {
constexpr int N = kMapPixels;
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kPlainLand = qRgb(224, 232, 239);
const QRgb kStatesLand = qRgb(255, 255, 191);
const QRgb kPurple = qRgb(176, 104, 175);
// North, Northeast, Center-West, Southeast, South
const QRgb kRegionColours[6] = {kWhite, qRgb(255, 255, 191), qRgb(223, 231, 239), qRgb(192, 192, 96),
                                qRgb(128, 255, 128), qRgb(125, 255, 199)};
// zones 1 to 8
const QRgb kZoneColours[9] = {kWhite, qRgb(255, 255, 255), qRgb(0, 255, 255), qRgb(145, 0, 0),
                              qRgb(0, 255, 0), qRgb(145, 145, 145), qRgb(218, 218, 218),
                              qRgb(0, 0, 145), qRgb(255, 255, 145)};

// Where a place falls: the pixel under the centre of the window's marker for it.
QPoint pixelOf(double lat, double lonWest)
{
    const MapPos p = PosMapa(float(lat), float(lonWest));
    return {pixelOfTwips(p.x), pixelOfTwips(p.y)};
}

// The legend of the zone maps: eight boxes of 35 by 14 pixels.
constexpr int kLegendLeft = 96, kLegendTop = 220, kLegendStep = 17;

// Whether a 4-neighbour of (x, y) passes the test.
template <class F>
bool anyNeighbour(int x, int y, F test)
{
    return test(x + 1, y) || test(x - 1, y) || test(x, y + 1) || test(x, y - 1);
}

QPolygonF polygonOf(const GeoRing& r)
{
    QPolygonF poly;
    for (int i = 0; i < r.count; ++i) {
        const short* p = kGeoPoints + 2 * (r.first + i);
        poly << QPointF(p[0] / 10.0, p[1] / 10.0);
    }
    return poly;
}

// The unit that holds each pixel's centre: 0 outside the country and on its lakes.
// A municipal seat stands on land: where the coastline, drawn at this scale, leaves
// the pixel of a seat on the shore in the water, that pixel joins the seat's unit.
class UnitRaster {
public:
    explicit UnitRaster(const std::vector<Seat>& seats)
    {
        QImage img(N, N, QImage::Format_RGB32);
        img.fill(kBlack);
        std::array<QPainterPath, kUnits + 1> paths;
        for (int i = 0; i < kUnitRingCount; ++i) {
            paths[kUnitRings[i].unit].addPolygon(polygonOf(kUnitRings[i]));
            region_[kUnitRings[i].unit] = kUnitRings[i].region;
        }
        QPainter p(&img);
        p.translate(0.5, 0.5);  // QPainter samples pixel k at k + 0.5; the frame, at k
        for (int u = 1; u <= kUnits; ++u) {
            paths[u].setFillRule(Qt::OddEvenFill);  // Goiás has the Federal District as a hole
            p.fillPath(paths[u], QColor(u, 0, 0));
        }
        p.end();
        // lakes, where they lie inside the country
        QImage lakes(N, N, QImage::Format_RGB32);
        lakes.fill(kBlack);
        p.begin(&lakes);
        p.translate(0.5, 0.5);
        for (int i = 0; i < kWaterRingCount; ++i) {
            QPainterPath water;
            water.addPolygon(polygonOf(kWaterRings[i]));
            p.fillPath(water, Qt::white);
        }
        p.end();
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const int u = qRed(img.pixel(x, y));
                cells_[y * N + x] = u && lakes.pixel(x, y) != kBlack ? kLake : u;
            }
        for (const Seat& s : seats) {
            const QPoint p = pixelOf(s.lat, s.lonWest);
            const bool onShore = anyNeighbour(p.x(), p.y(), [&](int i, int j) { return unit(i, j) != 0; });
            if (QRect(0, 0, N, N).contains(p) && !unit(p.x(), p.y()) && onShore) cells_[p.y() * N + p.x()] = s.uf;
        }
    }
    int unit(int x, int y) const
    {
        const int c = cell(x, y);
        return c == kLake ? 0 : c;
    }
    bool lake(int x, int y) const { return cell(x, y) == kLake; }
    int region(int x, int y) const { return region_[unit(x, y)]; }

private:
    static constexpr int kLake = 255;
    int cell(int x, int y) const { return x < 0 || y < 0 || x >= N || y >= N ? 0 : cells_[y * N + x]; }
    std::vector<unsigned char> cells_ = std::vector<unsigned char>(N * N);
    std::array<int, kUnits + 1> region_{};
};

const std::vector<Seat>& seats()
{
    static const std::vector<Seat> all = loadedSeats();
    return all;
}

const UnitRaster& units()
{
    static const UnitRaster raster(seats());
    return raster;
}

// Each land pixel's colour from its centre in degrees (latitude, longitude west).
template <class F>
void fillLand(QImage& img, F colour)
{
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            if (units().unit(x, y))
                img.setPixel(x, y, colour(x, y, 5 - double(y - kFrameFirst) / kPixelsPerDegree,
                                          75 - double(x - kFrameFirst) / kPixelsPerDegree));
}

void fillZones(QImage& img)
{
    fillLand(img, [&](int, int, double lat, double lon) { return kZoneColours[nearestZone(seats(), lat, lon)]; });
}

// Borders between units, on the side of the unit with the higher index.
void drawUnitBorders(QImage& img, QRgb colour)
{
    const UnitRaster& u = units();
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const int a = u.unit(x, y);
            if (a && anyNeighbour(x, y, [&](int i, int j) { return u.unit(i, j) && u.unit(i, j) < a; }))
                img.setPixel(x, y, colour);
        }
}

// The outline: every pixel of the sea or of a neighbouring country that touches
// the land; the land's pixels along a lake, so that a narrow lake stays open; and
// the border across a lake, on the lake's side.
void drawOutline(QImage& img)
{
    const UnitRaster& u = units();
    const auto abroad = [&](int i, int j) { return !u.unit(i, j) && !u.lake(i, j); };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            bool line;
            if (u.unit(x, y))
                line = anyNeighbour(x, y, [&](int i, int j) { return u.lake(i, j); });
            else if (u.lake(x, y))
                line = anyNeighbour(x, y, abroad);
            else
                line = anyNeighbour(x, y, [&](int i, int j) { return u.unit(i, j) != 0; });
            if (line) img.setPixel(x, y, kBlack);
        }
}

void drawZoneLegend(QImage& img)
{
    QPainter p(&img);
    p.setFont(labelFont(10));
    for (int z = 1; z <= 8; ++z) {
        const QRect box(kLegendLeft, kLegendTop + (z - 1) * kLegendStep, 35, 14);
        p.fillRect(box, QColor(kZoneColours[z]));
        p.setPen(Qt::black);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        const QRect text(box.left() - 22, box.top(), 22, box.height());
        p.fillRect(text, Qt::white);
        p.drawText(text.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, QString("Z%1").arg(z));
    }
}
}  // namespace

int mapUnit(int x, int y) { return units().unit(x, y); }

QImage drawBaseMap(BaseMap which)
{
    QImage img(N, N, QImage::Format_RGB32);
    img.fill(kWhite);
    switch (which) {
    case BaseMap::Contorno:
        fillLand(img, [](int, int, double, double) { return kPlainLand; });
        break;
    case BaseMap::Estados:
        fillLand(img, [](int, int, double, double) { return kStatesLand; });
        drawUnitBorders(img, kBlack);
        break;
    case BaseMap::Regioes:
        fillLand(img, [](int x, int y, double, double) { return kRegionColours[units().region(x, y)]; });
        drawUnitBorders(img, kBlack);  // the regions' borders among them
        break;
    case BaseMap::Zonas:
        fillZones(img);
        break;
    case BaseMap::ZonasEstados:
        fillZones(img);
        drawUnitBorders(img, kPurple);
        break;
    }
    drawOutline(img);
    drawMapGrid(img);
    drawMapFrame(img);
    if (which == BaseMap::Zonas || which == BaseMap::ZonasEstados) drawZoneLegend(img);
    return img;
}
