#pragma once
// The map frame shared by the base maps: 9 pixels (135 twips) a degree,
// pixel column 16 at 75° W and pixel row 16 at 5° N; 15 twips to a pixel.

struct MapPos {
    float x, y;  // twips from the map box's top-left corner
};

// Latitude (negative south) and longitude (degrees west; either sign) to twips.
MapPos PosMapa(float lat, float lon);

// The pixel that holds a position in twips: the nearest, pixel k covering
// k - 0.5 to k + 0.5. The window's drawings (the marker) round so, and the
// base maps are drawn to match: pixel k shows the land around its centre.
int pixelOfTwips(float twips);

constexpr int kTwipsPerPixel = 15;
constexpr int kMapPixels = 390;     // every base map is 390 by 390 pixels
constexpr int kFrameFirst = 16;     // frame rectangle on columns and rows 16 and 376
constexpr int kFrameLast = 376;
constexpr int kPixelsPerDegree = 9;
