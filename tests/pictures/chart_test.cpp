// The bioclimatic chart: its psychrometry and its pixels as the program carries them.
#include <gtest/gtest.h>

#include <cmath>

#include "mainwindow/pictures/pictures.h"
#include "mainwindow/pictures/psychro.h"
#include "tests/pictures/pixels.h"

namespace {

// Points of the saturation curve, to the eighth of a unit (°C, g/kg).
const std::pair<double, double> kSaturation[] = {
    {0, 3.75},      {5.5, 5.6}, {10.5, 8},   {14, 10},    {16.6, 11.9}, {20, 14.75},
    {22.25, 17},    {25, 20.1}, {28, 24.25}, {30, 27.25}, {31.6, 30},
};

TEST(Psychrometry, StandardValuesAtSeaLevel)
{
    // ASHRAE Fundamentals, table of moist air at 101.325 kPa
    EXPECT_NEAR(psychro::saturationPressure(0.01), 0.6117, 0.0005);
    EXPECT_NEAR(psychro::saturationPressure(20), 2.3392, 0.001);
    EXPECT_NEAR(psychro::saturationPressure(40), 7.3851, 0.003);
    EXPECT_NEAR(psychro::humidityRatio(20, 1), 14.758, 0.01);
    EXPECT_NEAR(psychro::humidityRatio(30, 1), 27.329, 0.02);
    EXPECT_NEAR(psychro::humidityRatio(30, 0.5), 13.4, 0.05);
    // a wet-bulb line starts on the saturation curve and falls with rising temperature
    for (double twb : {5.0, 15.0, 25.0}) {
        EXPECT_NEAR(psychro::wetBulbRatio(twb, twb), psychro::humidityRatio(twb, 1), 1e-9) << twb;
        EXPECT_LT(psychro::wetBulbRatio(twb + 5, twb), psychro::humidityRatio(twb, 1)) << twb;
    }
    EXPECT_NEAR(psychro::relativeHumidity(25, psychro::humidityRatio(25, 0.63)), 0.63, 1e-9);
    EXPECT_NEAR(psychro::saturationTemperature(psychro::humidityRatio(17.5, 1)), 17.5, 1e-6);
}

TEST(Psychrometry, SaturationCurvePassesTheChartPoints)
{
    // The curve passes each point within an eighth of a unit, measured in the chart,
    // where both axes have 8 pixels to the unit.
    for (const auto& [t, w] : kSaturation) {
        double nearest = 1e9;
        for (double s = t - 1; s <= t + 1; s += 0.001)
            nearest = std::min(nearest, std::hypot(s - t, psychro::humidityRatio(s, 1) - w));
        EXPECT_LE(nearest, 0.125) << t << " °C, " << w << " g/kg";
    }
}

const QRgb kBlack = rgb(0, 0, 0), kWhite = rgb(255, 255, 255);
int col(double t) { return int(16 + 8 * t); }
int row(double w) { return int(256 - 8 * w); }

TEST(Chart, AxesAndTicks)
{
    const QImage img = builtInPicture("CartaCB");
    ASSERT_EQ(img.size(), QSize(390, 390));
    for (int x = 16; x <= 336; ++x) ASSERT_EQ(img.pixel(x, 256), kBlack) << "bottom axis " << x;
    for (int y = 16; y <= 256; ++y) ASSERT_EQ(img.pixel(336, y), kBlack) << "right axis " << y;
    for (int x = col(31.7); x <= 336; ++x) ASSERT_EQ(img.pixel(x, 16), kBlack) << "top edge " << x;
    for (int t = 0; t <= 40; ++t) {
        EXPECT_EQ(img.pixel(col(t), 257), kBlack) << "tick " << t << " °C";
        EXPECT_EQ(img.pixel(col(t) + 1, 258), kWhite) << "tick " << t << " °C";
    }
    for (int w = 0; w <= 30; ++w) {
        EXPECT_EQ(img.pixel(337, row(w)), kBlack) << "tick " << w << " g/kg";
        EXPECT_EQ(img.pixel(338, row(w) + 1), kWhite) << "tick " << w << " g/kg";
    }
    // labels under every fifth degree and right of every fifth g/kg
    for (int t = 0; t <= 40; t += 5) EXPECT_GT(darkPixels(img, QRect(col(t) - 8, 262, 17, 10)), 6) << t;
    for (int w = 0; w <= 30; w += 5) EXPECT_GT(darkPixels(img, QRect(342, row(w) - 5, 14, 11)), 6) << w;
    // the title up the right edge
    EXPECT_GT(darkPixels(img, QRect(376, 30, 14, 210)), 150);
}

TEST(Chart, BlackOnWhite)
{
    // letters and labels too, drawn without smoothing
    EXPECT_EQ(colours(builtInPicture("CartaCB")), (std::set<QRgb>{kBlack, kWhite}));
}

TEST(Chart, SaturationCurveOnThePoints)
{
    const QImage img = builtInPicture("CartaCB");
    for (const auto& [t, w] : kSaturation)
        EXPECT_GT(darkPixels(img, QRect(col(t) - 1, row(w) - 1, 3, 3)), 0) << t << " °C, " << w << " g/kg";
    // nothing above the curve: the chart's upper left is blank
    EXPECT_EQ(darkPixels(img, QRect(16, 16, 100, 100)), 0);
    EXPECT_EQ(darkPixels(img, QRect(col(10), 16, col(16) - col(10), row(12) - 16)), 0);
}

TEST(Chart, RegionLettersAndLegend)
{
    const QImage img = builtInPicture("CartaCB");
    const std::pair<double, double> letters[] = {{5, 2},    {12.4, 2}, {17.2, 2}, {25.5, 2},
                                                 {35.3, 2}, {23.5, 7}, {22, 10.7}, {21, 13.8},
                                                 {32.5, 9}, {30, 15.4}, {28.6, 19}, {35, 25}};
    for (const auto& [t, w] : letters)
        EXPECT_GT(darkPixels(img, QRect(col(t) - 3, row(w) - 4, 7, 9)), 8) << t << ", " << w;
    // eleven rounded boxes of 30 by 15, each followed by its bold letters and text
    for (int i = 0; i < 11; ++i) {
        const int left = i < 6 ? 10 : 192, r = 281 + 17 * (i < 6 ? i : i - 6);
        SCOPED_TRACE(i);
        for (int x = left + 3; x <= left + 26; ++x) {
            EXPECT_EQ(img.pixel(x, r), kBlack);
            EXPECT_EQ(img.pixel(x, r + 14), kBlack);
        }
        for (int y = r + 3; y <= r + 11; ++y) {
            EXPECT_EQ(img.pixel(left, y), kBlack);
            EXPECT_EQ(img.pixel(left + 29, y), kBlack);
        }
        EXPECT_EQ(img.pixel(left, r), kWhite) << "corners are round";
        EXPECT_EQ(darkPixels(img, QRect(left + 3, r + 1, 24, 13)) + darkPixels(img, QRect(left + 1, r + 3, 28, 9)), 0)
            << "boxes are empty";
        EXPECT_GT(darkPixels(img, QRect(left + 33, r, 8, 15)), 6) << "bold letter";
        EXPECT_GT(darkPixels(img, QRect(left + 60, r, 60, 15)), 20) << "text";
    }
}

TEST(Captions, TextReadingUpwardsOnPinkWhite)
{
    struct Case {
        const char* name;
        int height;
    };
    for (const Case& c : {Case{"RotuloInverno", 60}, Case{"RotuloVerao", 90}}) {
        SCOPED_TRACE(c.name);
        const QImage img = builtInPicture(c.name);
        ASSERT_EQ(img.size(), QSize(13, c.height));
        EXPECT_EQ(img.pixel(0, 0), kWhite);
        EXPECT_EQ(img.pixel(12, c.height - 1), kWhite);
        EXPECT_EQ(img.pixel(6, 2), rgb(255, 248, 255));
        EXPECT_EQ(img.pixel(6, c.height - 3), rgb(255, 248, 255));
        // the letters stand in the middle, upright along the height
        int top = c.height, bottom = 0;
        for (int y = 0; y < c.height; ++y)
            if (darkPixels(img, QRect(0, y, 13, 1))) top = std::min(top, y), bottom = std::max(bottom, y);
        EXPECT_GT(bottom - top, 20);
        EXPECT_NEAR((top + bottom) / 2.0, c.height / 2.0, 4);
    }
}

TEST(Icon, BoldKOnCreamRoundedRectangle)
{
    const QImage img = builtInPicture("AppIcon");
    ASSERT_EQ(img.size(), QSize(32, 32));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 32; ++x) ASSERT_EQ(qAlpha(img.pixel(x, y)), 0) << x << "," << y;
    EXPECT_EQ(qAlpha(img.pixel(0, 20)), 0);
    EXPECT_EQ(qAlpha(img.pixel(31, 20)), 0);
    EXPECT_TRUE(isDark(img.pixel(16, 7)));   // top border
    EXPECT_TRUE(isDark(img.pixel(2, 20)));   // left border
    EXPECT_EQ(img.pixel(4, 10), qRgba(255, 252, 240, 255));
    EXPECT_GT(darkPixels(img, QRect(8, 10, 16, 19)), 60);  // the bold letter
}

}  // namespace
