"""The zones of the entries the facts leave open: the assignment that meets every
zone count exactly and is the likeliest by the estimates, the least sum of -log p
over the open entries (a minimum-cost flow)."""
import math

from .facts import fail, group_ids, group_label, known_zones
from .flow import Flow
from .place import scopes
from .work import Band, rng

NATS = 1000  # cost units of one nat of -log p: costs are whole numbers


def count_sets(w):
    """(label, entries, zone counts) of the unit, the groups and the bands that count zones."""
    out = [("unit", set(w.ids), w.facts["zone_counts"])]
    for g in w.facts.get("groups") or []:
        if g.get("zone_counts"):
            out.append((group_label(g), set(group_ids(g)), g["zone_counts"]))
    for b in w.facts.get("bands") or []:
        if b.get("zone_counts"):
            band = Band(b)
            ids = {i for i in w.ids if band.inside(w.vals[i][band.key])}
            out.append((band.describe(), ids, b["zone_counts"]))
    for la, a, _ in out:
        for lb, b, _ in out:
            if a & b and not (a <= b or b <= a):
                fail(w.ab, f"zone counts of {la} and {lb} overlap without nesting")
    return sorted(out, key=lambda s: (-len(s[1]), s[0]))


def outside(w, i, z):
    """Steps that entry i lies outside the ranges of zone z (altitude: 2 m a step)."""
    d = 0
    for _, ids, f in scopes(w):
        if i not in ids:
            continue
        for k, pair in ((f.get("zone_ranges") or {}).get(str(z)) or {}).items():
            lo, hi = rng(k, pair)
            v = w.vals[i][k]
            gap = max(lo - v, v - hi, 0)
            d += gap / 2 if k == "alt" else gap
    return d


def costs(probs):
    """(entry, zone) -> -log p in whole cost units, for every zone of p > 0."""
    return {(i, z): round(NATS * -math.log(p)) for i, ps in probs.items() for z, p in ps.items() if p > 0}


def assign(w, probs):
    """Sets w.zone of every entry; probs: open entry -> {zone: probability}. A step
    outside a zone's ranges costs more than any entry's -log p, so the ranges come first."""
    fixed = known_zones(w.facts)
    w.zone = dict(fixed)
    opened = [i for i in w.ids if i not in fixed]
    sets = count_sets(w)
    rem = []
    for label, ids, counts in sets:
        r = list(counts)
        for i in ids:
            if i in fixed:
                r[fixed[i] - 1] -= 1
        if min(r) < 0:
            fail(w.ab, f"{label}: more entries of fixed zone than its zone counts allow")
        rem.append(r)
    if not opened:
        return []
    g = Flow()
    src, sink = g.node(), g.node()
    nodes = [[g.node() for _ in range(8)] for _ in sets]
    for k, (_, ids, _) in enumerate(sets):
        parent = next((p for p in range(k - 1, -1, -1) if ids <= sets[p][1]), None)
        for z in range(8):
            to = sink if parent is None else nodes[parent][z]
            g.edge(nodes[k][z], to, rem[k][z], 0)
    vote = costs({i: probs[i] for i in opened})
    move = 1 + max(vote.values(), default=0)
    edges = {}
    for i in opened:
        e = g.node()
        g.edge(src, e, 1, 0)
        home = max(k for k, (_, ids, _) in enumerate(sets) if i in ids)
        for z in range(1, 9):
            if rem[0][z - 1] > 0 and (i, z) in vote:
                cost = round(move * outside(w, i, z)) + vote[(i, z)]
                edges[(i, z)] = g.edge(e, nodes[home][z - 1], 1, cost)
    if g.run(src, sink, len(opened)) < len(opened):
        fail(w.ab, "no assignment of the open zones meets the zone counts")
    for (i, z), e in edges.items():
        if g.used(e):
            w.zone[i] = z
    return opened
