"""The neighbour check of the zones: the vote of the 6 nearest entries of known
zone, each weighing 1 / its great-circle distance, every entry at its real seat
(full precision) whatever position the table gives it."""
import heapq
import math

K = 6
EARTH = 6371.0  # km


def seat_point(seat):
    """(lat, lon) of a seat in degrees, CADMUN's, else the 2010 point."""
    lat, lon = float(seat["lat"]), float(seat["lon"])
    if lat == 0 and lon == 0:
        lat, lon = float(seat["lat_2010"]), float(seat["lon_2010"])
    return lat, lon


def km(p, q):
    la1, lo1, la2, lo2 = map(math.radians, (p[0], p[1], q[0], q[1]))
    a = math.sin((la2 - la1) / 2) ** 2 + math.cos(la1) * math.cos(la2) * math.sin((lo2 - lo1) / 2) ** 2
    return 2 * EARTH * math.asin(math.sqrt(min(1.0, a)))


class Neighbours:
    def __init__(self, known):
        """known: list of (seat point, zone)."""
        self.known = known

    def vote(self, p, skip=None):
        """The zone of the heaviest vote among the K nearest (index skip left out)."""
        near = heapq.nsmallest(K, ((km(p, q), j) for j, (q, _) in enumerate(self.known) if j != skip))
        w = {}
        for d, j in near:
            z = self.known[j][1]
            w[z] = w.get(z, 0.0) + 1.0 / max(d, 1e-3)
        return max(sorted(w), key=w.get)
