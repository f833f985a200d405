/*
 * Turns latitude and longitude into map twips, and twips into pixels.
 */
#include "mainwindow/mapframe.h"

#include <cmath>

MapPos PosMapa(float lat, float lon)
{
    // At 75° W and 5° N, a = 0, so x = 240 and y = 915 − 675 = 240, which is pixel 16 both ways.
    // fabs accepts west longitude of either sign.
    const float a = 75.0f - std::fabs(lon);
    const float x = 135.0f * a + 240.0f;
    const float y = 915.0f - 135.0f * lat;
    return {x, y};
}

int pixelOfTwips(float twips) { return static_cast<int>(std::lround(double(twips) / kTwipsPerPixel)); }
