/*
 * Collects every unit's seats by running each loader into a fresh State, and picks the zone of the
 * seat closest to a point from that list.
 */
#include "mainwindow/pictures/zones.h"

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "municipal_data/loaders.h"

std::vector<Seat> loadedSeats()
{
    std::vector<Seat> out;
    for (int uf = 1; uf <= kUnits; ++uf) {
        auto s = std::make_unique<State>();
        loaderFor(uf)(*s);
        for (int i = 1; i <= s->NCid; ++i)
            out.push_back({s->CidLat[i], std::fabs(s->CidLon[i]), static_cast<int>(s->Zona[i]), uf});
    }
    return out;
}

int nearestZone(const std::vector<Seat>& seats, double lat, double lonWest)
{
    const double k = std::cos(lat * std::numbers::pi / 180);  // a degree of longitude is shorter away from the equator
    double best = std::numeric_limits<double>::max();
    int zone = 0;
    for (const Seat& s : seats) {
        const double dy = s.lat - lat, dx = (s.lonWest - lonWest) * k;
        const double d = dx * dx + dy * dy;
        // Squared distances order like distances, so no square root is needed; on a tie the
        // earlier seat keeps its zone.
        if (d < best) {
            best = d;
            zone = s.zone;
        }
    }
    return zone;
}
