"""Zone estimates: a distance-weighted vote of the nearest entries of known zone.

The known entries are every entry of every unit's facts whose zone is fixed,
at its given position, else at its seat's. Altitude is a third coordinate."""
import heapq
import math

K = 7
ALT_SCALE = 200.0  # metres that weigh as much as one degree
CELL = 1.0         # degrees: the grid that finds the nearest entries


def point(lat, lon, alt):
    return (lat / 100.0, lon / 100.0, alt / ALT_SCALE)


class Estimator:
    def __init__(self, known):
        """known: list of (point, zone, label)."""
        self.known = known
        self.grid = {}
        for k, (q, _, _) in enumerate(known):
            self.grid.setdefault(self._cell(q), []).append(k)

    @staticmethod
    def _cell(q):
        return (math.floor(q[0] / CELL), math.floor(q[1] / CELL))

    def nearest(self, p, skip=None):
        """(distance, index) of the K nearest known entries, nearest first; ties by index."""
        cx, cy = self._cell(p)
        found = []
        for r in range(0, 400):
            ring = [(cx + a, cy + b) for a in range(-r, r + 1) for b in range(-r, r + 1)
                    if max(abs(a), abs(b)) == r]
            for c in ring:
                for k in self.grid.get(c, ()):
                    if k != skip:
                        found.append((math.dist(p, self.known[k][0]), k))
            best = heapq.nsmallest(K, found)
            # every entry beyond ring r lies at least r * CELL away in the plane
            if len(best) == K and best[-1][0] <= r * CELL:
                return best
            if len(found) >= len(self.known) - (skip is not None):
                return best
        return heapq.nsmallest(K, found)

    def vote(self, p, skip=None):
        """Zone -> weight share (summing to 1) among the K nearest known entries."""
        w = {}
        for d, k in self.nearest(p, skip):
            z = self.known[k][1]
            w[z] = w.get(z, 0.0) + 1.0 / (d + 0.05) ** 2
        total = sum(w.values())
        return {z: v / total for z, v in w.items()} if total else {}

    def reach(self, p):
        """Zone -> distance to the nearest known entry of that zone: how far a
        zone outside the vote lies, so that the least far one is preferred."""
        out = {}
        for q, z, _ in self.known:
            d = math.dist(p, q)
            if d < out.get(z, math.inf):
                out[z] = d
        return out

    @staticmethod
    def best(votes):
        return max(sorted(votes), key=lambda z: votes[z]) if votes else None

    def leave_one_out(self, labels=None):
        """(agreeing, total) over the known entries (those whose label is in labels)."""
        ok = n = 0
        for k, (q, z, label) in enumerate(self.known):
            if labels is not None and label not in labels:
                continue
            n += 1
            ok += self.best(self.vote(q, skip=k)) == z
        return ok, n
