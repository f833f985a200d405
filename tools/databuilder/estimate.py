"""Zone estimates: a distance-weighted vote of the nearest entries of known zone.

The known entries are every entry of every unit's facts whose zone is fixed,
at its given position, else at its seat's. Altitude is a third coordinate:
ALT_SCALE metres weigh as much as one degree of latitude or longitude.
K, ALT_SCALE and the weights were chosen by leave-one-out on the known entries
(python3 tools/build_data.py --tune writes tools/reports/estimates.txt): the
settings from 400 m a degree up to no altitude at all agree within 0.5 % of the
best (10 of about 2,000 entries); among them, 6 neighbours weighing 1 / (d + 0.05)
with 1500 m a degree stand 4 entries below the best, and the open zones follow
their neighbours better with them than with the best (12 neighbours, 600 m)."""
import heapq
import math

K = 6
ALT_SCALE = 1500.0  # metres that weigh as much as one degree
POWER = 1          # a neighbour weighs 1 / (d + NEAR) ** POWER, d in degrees
NEAR = 0.05

# The estimator's settings before the leave-one-out choice, for the reports' comparison.
PREVIOUS = {"k": 7, "alt_scale": 200.0, "power": 2, "near": 0.05}


def point(lat, lon, alt):
    """A position in degrees and its altitude in metres, from values in steps
    (hundredths of a degree, metres)."""
    return (lat / 100.0, lon / 100.0, float(alt))


class Estimator:
    def __init__(self, known, k=K, alt_scale=ALT_SCALE, power=POWER, near=NEAR):
        """known: list of (point, zone, label)."""
        self.known = known
        self.k, self.alt_scale, self.power, self.near = k, alt_scale, power, near
        self.pts = [self._scaled(q) for q, _, _ in known]
        self.zones = [z for _, z, _ in known]
        self._loo = None

    def _scaled(self, p):
        return (p[0], p[1], p[2] / self.alt_scale)

    def distances(self, p):
        """Distance from point p to every known entry, in degrees."""
        a, b, c = self._scaled(p)
        return [math.hypot(a - x, b - y, c - z) for x, y, z in self.pts]

    def nearest(self, p, skip=None, ds=None):
        """(distance, index) of the k nearest known entries, nearest first; ties by index."""
        ds = self.distances(p) if ds is None else ds
        near = heapq.nsmallest(self.k + 1, range(len(ds)), key=lambda j: (ds[j], j))
        return [(ds[j], j) for j in near if j != skip][:self.k]

    def vote(self, p, skip=None, ds=None):
        """Zone -> weight share (summing to 1) among the k nearest known entries."""
        w = {}
        for d, j in self.nearest(p, skip, ds):
            z = self.zones[j]
            w[z] = w.get(z, 0.0) + 1.0 / (d + self.near) ** self.power
        total = sum(w.values())
        return {z: v / total for z, v in w.items()} if total else {}

    def reach(self, p, ds=None):
        """Zone -> distance to the nearest known entry of that zone: how far a
        zone outside the vote lies, so that the least far one is preferred."""
        ds = self.distances(p) if ds is None else ds
        out = {}
        for d, z in zip(ds, self.zones):
            if d < out.get(z, math.inf):
                out[z] = d
        return out

    def estimate(self, p):
        """(vote, reach) of point p, from one scan of the known entries."""
        ds = self.distances(p)
        return self.vote(p, ds=ds), self.reach(p, ds=ds)

    @staticmethod
    def best(votes):
        return max(sorted(votes), key=lambda z: votes[z]) if votes else None

    def agrees(self):
        """For each known entry, whether the vote of the others gives its zone (computed once)."""
        if self._loo is None:
            self._loo = [self.best(self.vote(q, skip=j)) == self.zones[j]
                         for j, (q, _, _) in enumerate(self.known)]
        return self._loo

    def leave_one_out(self, labels=None):
        """(agreeing, total) over the known entries (those whose label is in labels)."""
        ok = n = 0
        for (_, _, label), good in zip(self.known, self.agrees()):
            if labels is None or label in labels:
                n += 1
                ok += good
        return ok, n


def tune(known, part, ks=range(3, 13), scales=(100, 200, 300, 400, 600, 1000, 1500, 2000, math.inf),
         weights=((0, 0.05), (1, 0.05), (2, 0.01), (2, 0.05), (2, 0.2), (3, 0.05))):
    """Leave-one-out agreement of every setting, over all known entries and over those
    whose label is in part: a list of (agreeing, agreeing in part, k, alt_scale, power, near)."""
    out = []
    for s in scales:
        est = Estimator(known, k=max(ks), alt_scale=s)
        near = [est.nearest(q, skip=j) for j, (q, _, _) in enumerate(known)]
        for k in ks:
            for power, eps in weights:
                ok = ok_part = 0
                for j, nb in enumerate(near):
                    w = {}
                    for d, i in nb[:k]:
                        w[est.zones[i]] = w.get(est.zones[i], 0.0) + 1.0 / (d + eps) ** power
                    good = Estimator.best(w) == est.zones[j]
                    ok += good
                    ok_part += good and known[j][2] in part
                out.append((ok, ok_part, k, s, power, eps))
    return out
