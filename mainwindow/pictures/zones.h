#pragma once
// The bioclimatic zones of the map, taken from the program's own loaders.
#include <array>
#include <vector>

#include "mainwindow/state.h"

struct Seat {
    double lat, lonWest;  // degrees; latitude negative south, longitude west positive
    int zone;
    int uf;
};

struct LoadedSeats {
    std::vector<Seat> seats;
    std::array<bool, kUnits + 1> loaded{};  // by unit index; false where the data are pending
};

// Runs every loader 1 to 27; units whose data are pending are left out.
LoadedSeats loadedSeats();

// The zone of the seat nearest to the point (distance on the ground, not in
// degrees); 0 when there are no seats.
int nearestZone(const std::vector<Seat>& seats, double lat, double lonWest);
