"""Zone estimates: a distance-weighted vote of the nearest entries of known zone.

The known entries are every entry of every unit's facts whose zone is fixed,
at its given position, else at its seat's. Altitude is a third coordinate."""
import math

K = 7
ALT_SCALE = 200.0  # metres that weigh as much as one degree


def point(lat, lon, alt):
    return (lat / 100.0, lon / 100.0, alt / ALT_SCALE)


class Estimator:
    def __init__(self, known):
        """known: list of (point, zone, label)."""
        self.known = known

    def vote(self, p, skip=None):
        """Zone -> weight share (summing to 1) among the K nearest known entries."""
        near = sorted(((math.dist(p, q), k) for k, (q, _, _) in enumerate(self.known) if k != skip))[:K]
        w = {}
        for d, k in near:
            z = self.known[k][1]
            w[z] = w.get(z, 0.0) + 1.0 / (d + 0.05) ** 2
        total = sum(w.values())
        return {z: v / total for z, v in w.items()}

    @staticmethod
    def best(votes):
        return max(sorted(votes), key=lambda z: votes[z])

    def leave_one_out(self, labels=None):
        """(agreeing, total) over the known entries (those whose label is in labels)."""
        ok = n = 0
        for k, (q, z, label) in enumerate(self.known):
            if labels is not None and label not in labels:
                continue
            n += 1
            ok += self.best(self.vote(q, skip=k)) == z
        return ok, n
