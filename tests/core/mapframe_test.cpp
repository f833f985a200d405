#include <gtest/gtest.h>

#include "mainwindow/mapframe.h"

TEST(MapFrame, WorkedPositions)
{
    struct Case {
        float lat, lon, x, y;
    };
    const Case cases[] = {
        {-15.77f, 47.92f, 3895.8f, 3043.95f},  // Brasília
        {-0.04f, 51.06f, 3471.9f, 920.4f},     // Macapá
        {0.0f, 75.0f, 240.0f, 915.0f},         // frame's left side on the equator
        {-35.0f, 35.0f, 5640.0f, 5640.0f},     // frame's bottom-right corner
        {-3.84f, 32.41f, 5989.65f, 1433.4f},   // Fernando de Noronha, east of the frame
        {4.59f, 60.17f, 2242.05f, 295.35f},    // Uiramutã
    };
    for (const Case& c : cases) {
        const MapPos p = PosMapa(c.lat, c.lon);
        EXPECT_NEAR(p.x, c.x, 0.01) << c.lat << " " << c.lon;
        EXPECT_NEAR(p.y, c.y, 0.01) << c.lat << " " << c.lon;
    }
}

TEST(MapFrame, LongitudeSignDoesNotMatter)
{
    EXPECT_EQ(PosMapa(-15.77f, -47.92f).x, PosMapa(-15.77f, 47.92f).x);
}

TEST(MapFrame, ComputedInSinglePrecision)
{
    // 75 - 47.92 rounded to single precision, then scaled: not the double result.
    const float a = 75.0f - 47.92f;
    EXPECT_EQ(PosMapa(-15.77f, 47.92f).x, 135.0f * a + 240.0f);
}

TEST(MapFrame, NearestPixel)
{
    // pixel k covers k - 0.5 to k + 0.5 pixels (15 twips to a pixel)
    const std::pair<float, int> cases[] = {
        {0, 0},       {7.4f, 0},      {7.6f, 1},   {22.4f, 1},  {240, 16},  {3895.8f, 260},
        {3043.95f, 203}, {920.4f, 61}, {5640, 376}, {-7.6f, -1}, {5989.65f, 399},
    };
    for (const auto& [twips, pixel] : cases) EXPECT_EQ(pixelOfTwips(twips), pixel) << twips;
}
