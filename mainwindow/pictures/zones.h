#pragma once
// The bioclimatic zones of the map, taken from the program's own loaders.
#include <vector>

#include "mainwindow/state.h"

struct Seat {
    double lat, lonWest;  // degrees; latitude negative south, longitude west positive
    int zone;
    int uf;
};

// Runs every loader 1 to 27: the seats of all units.
std::vector<Seat> loadedSeats();

// The zone of the seat nearest to the point (distance on the ground, not in
// degrees); 0 when there are no seats.
int nearestZone(const std::vector<Seat>& seats, double lat, double lonWest);
