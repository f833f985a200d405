"""Zone estimates: a distance-weighted vote of the nearest entries of known zone,
blended with a small share of the whole country's, into a probability of each zone.

The known entries are every entry of every unit's facts whose zone is fixed,
at its given position, else at its seat's. Altitude is a third coordinate:
ALT_SCALE metres weigh as much as one degree of latitude or longitude.
K, ALT_SCALE and the weights were chosen by leave-one-out on the known entries
(python3 tools/build_data.py --tune writes tools/reports/estimates.txt): the
settings from 400 m a degree up to no altitude at all agree within 0.5 % of the
best (10 of about 2,000 entries); among them, 6 neighbours weighing 1 / (d + 0.05)
with 1500 m a degree stand 4 entries below the best, and the open zones follow
their neighbours better with them than with the best (12 neighbours, 600 m).

An entry's probability of zone z is (1 - SHARE) times the vote's share of z plus
SHARE times the country's: every known entry weighing exp(-d / SPREAD), d in
degrees as above. No zone that a known entry holds has probability 0, and a zone
outside the vote is likeliest where the places that hold it are near and alike.
SHARE and SPREAD were chosen by leave-one-out on the known entries, as the least
mean -log p of their own zone (tools/reports/estimates.txt): 0.215 over the 2032
known entries, of which the vote alone gives 26 p = 0 (a zone that none of their 6
nearest holds); shares from 4 to 12 % with spreads from 0.75 to 1.5 degrees stand
within 0.002 of it."""
import heapq
import math

K = 6
ALT_SCALE = 1500.0  # metres that weigh as much as one degree
POWER = 1          # a neighbour weighs 1 / (d + NEAR) ** POWER, d in degrees
NEAR = 0.05
SHARE = 0.06       # the country's share of an entry's probabilities
SPREAD = 1.0       # degrees: a known entry at distance d weighs exp(-d / SPREAD) in the country's share
ZONES = range(1, 9)

# The estimator's settings before the leave-one-out choice, for the reports' comparison.
PREVIOUS = {"k": 7, "alt_scale": 200.0, "power": 2, "near": 0.05}


def point(lat, lon, alt):
    """A position in degrees and its altitude in metres, from values in steps
    (hundredths of a degree, metres)."""
    return (lat / 100.0, lon / 100.0, float(alt))


class Estimator:
    def __init__(self, known, k=K, alt_scale=ALT_SCALE, power=POWER, near=NEAR, share=SHARE, spread=SPREAD):
        """known: list of (point, zone, label)."""
        self.known = known
        self.k, self.alt_scale, self.power, self.near = k, alt_scale, power, near
        self.share, self.spread = share, spread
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

    def country(self, ds, skip=None):
        """Zone -> share of every known entry (index skip left out), each weighing
        exp(-d / spread); ds: the distances to them."""
        w = dict.fromkeys(ZONES, 0.0)
        least = min((d for j, d in enumerate(ds) if j != skip), default=0.0)
        for j, (d, z) in enumerate(zip(ds, self.zones)):
            if j != skip:
                w[z] += math.exp((least - d) / self.spread)  # the nearest weighs 1: nothing underflows
        total = sum(w.values())
        return {z: v / total for z, v in w.items()} if total else w

    def blend(self, vote, country):
        """Zone -> probability: the vote, and the country's share."""
        return {z: (1 - self.share) * vote.get(z, 0.0) + self.share * country[z] for z in ZONES}

    def estimate(self, p):
        """(vote, probabilities) of point p, from one scan of the known entries."""
        ds = self.distances(p)
        vote = self.vote(p, ds=ds)
        return vote, self.blend(vote, self.country(ds))

    @staticmethod
    def best(votes):
        return max(sorted(votes), key=lambda z: votes[z]) if votes else None

    def held_out(self):
        """For each known entry, (whether the vote of the others gives its zone, -log of the
        probability that the others give its zone); computed once."""
        if self._loo is None:
            self._loo = []
            for j, (q, _, _) in enumerate(self.known):
                ds = self.distances(q)
                vote = self.vote(q, skip=j, ds=ds)
                p = self.blend(vote, self.country(ds, skip=j))[self.zones[j]]
                self._loo.append((self.best(vote) == self.zones[j], -math.log(p) if p > 0 else math.inf))
        return self._loo

    def leave_one_out(self, labels=None):
        """(agreeing, total, mean -log p) over the known entries (those whose label is in labels)."""
        ok = n = 0
        loss = 0.0
        for (_, _, label), (good, nats) in zip(self.known, self.held_out()):
            if labels is None or label in labels:
                n += 1
                ok += good
                loss += nats
        return ok, n, loss / n if n else 0.0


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


def tune_blend(known, part, shares=(0.01, 0.02, 0.03, 0.04, 0.05, 0.06, 0.08, 0.1, 0.12, 0.15, 0.2),
               spreads=(0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0, 5.0)):
    """Leave-one-out mean -log p of each known entry's zone, the vote of the chosen settings
    blended with the country's share: a list of (mean, mean in part, share, spread), part
    being the labels of the entries counted apart."""
    est = Estimator(known)
    n = len(known)
    dist = [est.distances(q) for q, _, _ in known]
    votes = [est.vote(q, skip=j, ds=dist[j]).get(est.zones[j], 0.0) for j, (q, _, _) in enumerate(known)]
    inside = [lab in part for _, _, lab in known]
    out = []
    for spread in spreads:
        est.spread = spread
        own = [est.country(dist[j], skip=j)[est.zones[j]] for j in range(n)]
        for share in shares:
            nats = [-math.log((1 - share) * v + share * c) for v, c in zip(votes, own)]
            out.append((sum(nats) / n, sum(x for x, p in zip(nats, inside) if p) / max(1, sum(inside)),
                        share, spread))
    return out
