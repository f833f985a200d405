"""Bringing real values into line with the facts, by the least move."""
import heapq
import math

from . import outline
from .facts import KEYS, fail, group_ids, group_label, scale
from .measure import km
from .work import Band, rng

EXT = {"north": ("lat", True), "south": ("lat", False), "east": ("lon", False),
       "west": ("lon", True), "high": ("alt", True), "low": ("alt", False)}


def scopes(w):
    """(label, entries, facts) of the unit and of each group."""
    out = [("unit", w.ids, w.facts)]
    for g in w.facts.get("groups") or []:
        out.append((group_label(g), group_ids(g), g))
    return out


def clamp_ranges(w, label, ids, f):
    for k, pair in (f.get("ranges") or {}).items():
        lo, hi = rng(k, pair)
        for i in ids:
            if w.free(i, k):
                w.set(i, k, min(max(w.vals[i][k], lo), hi), f"{label} {k} range")


def extremes(w, label, ids, f):
    for d, listed in (f.get("extremes") or {}).items():
        if not listed:
            continue
        k, top = EXT[d]
        given = {w.vals[i][k] for i in listed if not w.free(i, k)}
        if len(given) > 1:
            fail(w.ab, f"{label}: the {d} entries {listed} have different given {k}")
        pair = (f.get("ranges") or {}).get(k)
        if given:
            v = given.pop()
        elif pair and math.isfinite(rng(k, pair)[1 if top else 0]):
            v = rng(k, pair)[1 if top else 0]
        else:
            vs = [w.vals[i][k] for i in ids]
            v = max(vs) if top else min(vs)
        for i in listed:
            w.set(i, k, v, f"{label} {d}most")
        for i in ids:
            if i not in listed and (w.vals[i][k] >= v if top else w.vals[i][k] <= v):
                w.set(i, k, v - 1 if top else v + 1, f"{label} {d}most is {listed}")


def alt0(w, label, ids, f):
    if not f.get("alt0_complete"):
        return
    listed = set(f.get("alt0") or [])
    for i in ids:
        if i not in listed and w.vals[i]["alt"] == 0:
            w.set(i, "alt", 1, f"{label}: altitude 0 only at the stated entries")


def allowed(w, i, k, v):
    """Whether value v of entry i keeps the unit's range, altitude-0 list and listed bands."""
    f = w.facts
    pair = (f.get("ranges") or {}).get(k)
    if pair and not rng(k, pair)[0] <= v <= rng(k, pair)[1]:
        return False
    if k == "alt" and v == 0 and f.get("alt0_complete") and i not in (f.get("alt0") or []):
        return False
    for b in f.get("bands") or []:
        if b["key"] == k and "entries" in b and Band(b).inside(v) != (i in b["entries"]):
            return False
    return True


def bands(w):
    for b in w.facts.get("bands") or []:
        band = Band(b)
        k = band.key
        if "entries" in b:
            listed = set(b["entries"])
            for i in w.ids:
                v = w.vals[i][k]
                if i in listed and not band.inside(v):
                    w.set(i, k, band.into(v), f"in the {band.describe()}")
                elif i not in listed and band.inside(v):
                    out = [x for x in band.outside(v) if allowed(w, i, k, x)] or band.outside(v)
                    w.set(i, k, out[0], f"not in the {band.describe()}")
        elif "count" in b:
            inside = [i for i in w.ids if band.inside(w.vals[i][k])]
            extra = len(inside) - b["count"]
            if extra > 0:
                cand = sorted((abs(band.out_of(w.vals[i][k]) - w.vals[i][k]), i) for i in inside if w.free(i, k))
                for _, i in cand[:extra]:
                    w.set(i, k, band.out_of(w.vals[i][k]), f"{b['count']} in the {band.describe()}")
            elif extra < 0:
                cand = sorted((abs(band.into(w.vals[i][k]) - w.vals[i][k]), i)
                              for i in w.ids if i not in inside and w.free(i, k))
                for _, i in cand[:-extra]:
                    w.set(i, k, band.into(w.vals[i][k]), f"{b['count']} in the {band.describe()}")


def zone_boxes(w):
    """Every entry inside the ranges of its zone (unit and group), and each bound reached."""
    for label, ids, f in scopes(w):
        for z, ranges in (f.get("zone_ranges") or {}).items():
            members = [i for i in ids if w.zone.get(i) == int(z)]
            for k, pair in ranges.items():
                lo, hi = rng(k, pair)
                for i in members:
                    if w.free(i, k):
                        w.set(i, k, min(max(w.vals[i][k], lo), hi), f"{label} zone {z} {k} range")
                reach(w, members, k, lo, hi, f"{label} zone {z} {k} range")


def reach(w, ids, k, lo, hi, why):
    """Moves the nearest open value onto a bound that no entry reaches."""
    for bound in (lo, hi):
        if ids and math.isfinite(bound) and all(w.vals[i][k] != bound for i in ids):
            cand = sorted((abs(w.vals[i][k] - bound), i) for i in ids if w.free(i, k))
            if not cand:
                fail(w.ab, f"{why}: no open value can reach {bound}")
            w.set(cand[0][1], k, bound, why + " reached")


def reach_ranges(w, label, ids, f):
    for k, pair in (f.get("ranges") or {}).items():
        lo, hi = rng(k, pair)
        reach(w, ids, k, lo, hi, f"{label} {k} range")


RING = sorted(((a, b) for a in range(-5, 6) for b in range(-5, 6) if (a, b) != (0, 0)),
              key=lambda d: (abs(d[0]) + abs(d[1]), max(abs(d[0]), abs(d[1])), d))


def positions(w):
    """Shared positions made equal; every other pair of entries apart."""
    f = w.facts
    shared = {tuple(sorted(p)) for p in f.get("shared_positions") or []}
    for a, b in sorted(shared):
        for k in ("lat", "lon"):
            if w.free(b, k):
                w.set(b, k, w.vals[a][k], f"same position as entry {a}")
            else:
                w.set(a, k, w.vals[b][k], f"same position as entry {b}")
    if not f.get("unique_positions"):
        return
    lo = {k: rng(k, p)[0] for k, p in (f.get("ranges") or {}).items()}
    hi = {k: rng(k, p)[1] for k, p in (f.get("ranges") or {}).items()}
    taken = {}
    for i in w.ids:
        p = (w.vals[i]["lat"], w.vals[i]["lon"])
        j = taken.get(p)
        if j is None or (min(i, j), max(i, j)) in shared:
            taken.setdefault(p, i)
            continue
        mover = i if (w.free(i, "lat") and w.free(i, "lon")) else j
        for da, db in RING:
            q = (w.vals[mover]["lat"] + da, w.vals[mover]["lon"] + db)
            inside = all(k not in lo or lo[k] < q[n] < hi[k] for n, k in enumerate(("lat", "lon")))
            if q not in taken and inside:
                break
        else:
            fail(w.ab, f"entries {j} and {i} share a position and none near is free")
        w.set(mover, "lat", q[0], f"position shared with entry {j if mover == i else i}")
        w.set(mover, "lon", q[1], f"position shared with entry {j if mover == i else i}")
        taken[q] = mover
        taken[p] = i if mover == j else j


def settle(w, with_zones):
    """Applies every rule until none moves a value."""
    for _ in range(30):
        before = {i: dict(v) for i, v in w.vals.items()}
        for label, ids, f in scopes(w):
            clamp_ranges(w, label, ids, f)
            alt0(w, label, ids, f)
        bands(w)
        if with_zones:
            zone_boxes(w)
        for label, ids, f in scopes(w):
            reach_ranges(w, label, ids, f)
            extremes(w, label, ids, f)
        positions(w)
        if w.vals == before:
            return
    fail(w.ab, "the rules keep moving values; the facts may contradict each other")


def position_box(w, i):
    """(lo, hi) in steps of lat and lon that the ranges of the entry's scopes and zone allow."""
    box = {"lat": [-math.inf, math.inf], "lon": [-math.inf, math.inf]}
    for _, _, k, lo, hi in position_ranges(w, i):
        box[k] = [max(box[k][0], lo), min(box[k][1], hi)]
    return box


def keep_inside(w, problems, reach=300):
    """Each moved position outside its unit's outline goes to the point nearest its seat
    that lies inside and keeps every fact (within reach steps of the seat); returns the
    entries for which no such point exists."""
    left = []
    for i in w.ids:
        v = w.vals[i]
        now = (v["lat"], v["lon"])
        if seat_of(w, i) == now:
            continue
        if not (w.free(i, "lat") and w.free(i, "lon")) or outline.inside(w.ab, v["lat"] / 100, v["lon"] / 100):
            continue
        seat = dict(zip(("lat", "lon"), seat_of(w, i)))
        box = position_box(w, i)
        span = {k: range(int(max(box[k][0], seat[k] - reach)), int(min(box[k][1], seat[k] + reach)) + 1)
                for k in ("lat", "lon")}
        c = math.cos(math.radians(seat["lat"] / 100))
        cand = sorted(((a - seat["lat"]) ** 2 + ((b - seat["lon"]) * c) ** 2, a, b)
                      for a in span["lat"] for b in span["lon"])
        for _, a, b in cand:
            if not outline.inside(w.ab, a / 100, b / 100):
                continue
            v["lat"], v["lon"] = a, b
            if not problems(w):
                break
        else:
            v["lat"], v["lon"] = now
            left.append(i)
            continue
        v["lat"], v["lon"] = now
        w.set(i, "lat", a, "inside the unit")
        w.set(i, "lon", b, "inside the unit")
    return left


def seat_of(w, i):
    """(lat, lon) in steps of entry i before any move."""
    return tuple(w.start.get((i, k), w.vals[i][k]) for k in ("lat", "lon"))


def km_apart(a, b):
    """km between two positions in steps."""
    return km((a[0] / 100, a[1] / 100), (b[0] / 100, b[1] / 100))


def position_ranges(w, i):
    """(why, members, key, lo, hi) of every latitude and longitude range that entry i
    keeps: its scopes' and its zone's in them, with the entries that keep the same
    range (of which one must reach each finite bound)."""
    out = []
    z = w.zone.get(i)
    for label, ids, f in scopes(w):
        if i not in ids:
            continue
        zone_ids = [j for j in ids if w.zone.get(j) == z]
        for why, members, pairs in ((label, ids, f.get("ranges") or {}),
                                    (f"{label} zone {z}", zone_ids, (f.get("zone_ranges") or {}).get(str(z)) or {})):
            for k, pair in pairs.items():
                if k in ("lat", "lon"):
                    out.append((f"{why} {k} range", members, k) + rng(k, pair))
    return out


def spot(w, i, pin=None, limit=math.inf):
    """The allowed position nearest entry i's seat: inside its box and, away from its
    seat, inside its unit; pin: (key, value) that it must hold. None if none lies
    within limit km."""
    seat = seat_of(w, i)
    box = position_box(w, i)
    if pin is not None:
        k, v = pin
        box[k] = [max(box[k][0], v), min(box[k][1], v)]
    steps = {"lat": limit / 1.1, "lon": limit / (1.1 * math.cos(math.radians(seat[0] / 100)))}
    span = []
    for n, k in enumerate(("lat", "lon")):
        lo, hi = max(box[k][0], seat[n] - steps[k]), min(box[k][1], seat[n] + steps[k])
        if not w.free(i, k):
            lo, hi = max(lo, seat[n]), min(hi, seat[n])
        if lo > hi:
            return None
        span.append(range(math.ceil(lo), math.floor(hi) + 1))
    for d, a, b in sorted((km_apart(seat, (a, b)), a, b) for a in span[0] for b in span[1]):
        if d > limit:
            break
        if (a, b) == seat or outline.inside(w.ab, a / 100, b / 100):
            return (a, b)
    return None


def together(w, problems, holders=4, tries=4000):
    """Chooses the unit's moved positions together: the least total distance from the
    seats that keeps every fact (problems(w) empty) and every moved position inside the
    unit, starting from the positions moved one by one. Each moved entry may take its
    nearest allowed point, free or holding one of its bounds; a bound that a moved entry
    was moved onto may go instead to any of the `holders` other entries of its range
    that reach it with the least move. The combinations are tried cheapest first (at
    most `tries` of them); without one that keeps the facts, the positions stay.
    Returns entry -> (km from its seat before, after) of every entry moved either way."""
    keys = ("lat", "lon")
    now = {i: (w.vals[i]["lat"], w.vals[i]["lon"]) for i in w.ids}
    moved = [i for i in w.ids if now[i] != seat_of(w, i)]
    if not moved:
        return {}
    limit = sum(km_apart(seat_of(w, i), now[i]) for i in moved)
    options = {}
    for i in moved:
        pins = [None] + [(k, v) for _, _, k, lo, hi in position_ranges(w, i) for v in (lo, hi) if math.isfinite(v)]
        options[i] = {now[i]} | {p for p in (spot(w, i, pin, limit) for pin in pins) if p is not None}
    for i in moved:
        for _, members, k, lo, hi in position_ranges(w, i):
            n = keys.index(k)
            if now[i][n] not in (lo, hi) or seat_of(w, i)[n] == now[i][n]:
                continue
            near = []
            for j in members:
                if j not in moved and w.free(j, k):
                    p = spot(w, j, (k, now[i][n]), limit)
                    if p is not None:
                        near.append((km_apart(seat_of(w, j), p), j, p))
            for _, j, p in sorted(near)[:holders]:
                options.setdefault(j, {now[j]}).add(p)
    ids = sorted(options)
    lists = [sorted((km_apart(seat_of(w, i), p), p) for p in options[i]) for i in ids]
    chosen = None
    heap = [(sum(c[0][0] for c in lists), (0,) * len(ids))]
    seen = {heap[0][1]}
    for _ in range(tries):
        if not heap:
            break
        total, pick = heapq.heappop(heap)
        for i, c, n in zip(ids, lists, pick):
            w.vals[i]["lat"], w.vals[i]["lon"] = c[n][1]
        if not problems(w):
            chosen = pick
            break
        for m, n in enumerate(pick):
            nxt = pick[:m] + (n + 1,) + pick[m + 1:]
            if n + 1 < len(lists[m]) and nxt not in seen:
                seen.add(nxt)
                heapq.heappush(heap, (total - lists[m][n][0] + lists[m][n + 1][0], nxt))
    for i in ids:
        w.vals[i]["lat"], w.vals[i]["lon"] = now[i]
    if chosen is not None:
        new = {i: c[n][1] for i, c, n in zip(ids, lists, chosen) if c[n][1] != now[i]}
        seats = {i: seat_of(w, i) for i in new}
        for i, p in new.items():
            w.vals[i]["lat"], w.vals[i]["lon"] = p
        why = {i: reasons(w, i, seats[i]) for i in new}
        for i, p in new.items():
            for k, v, was in zip(keys, p, now[i]):
                w.vals[i][k] = w.start.pop((i, k), was)
                w.why.pop((i, k), None)
                w.set(i, k, v, why[i][k])
    out = {}
    for i in ids:
        d = (km_apart(seat_of(w, i), now[i]), km_apart(seat_of(w, i), (w.vals[i]["lat"], w.vals[i]["lon"])))
        if max(d) > 0:
            out[i] = d
    return out


def reasons(w, i, seat):
    """Key -> why entry i's position lies away from its seat: the ranges that leave the
    seat out, the bounds that it reaches and no other entry does, else its unit's outline."""
    p = (w.vals[i]["lat"], w.vals[i]["lon"])
    box = position_box(w, i)
    out = {}
    for n, k in enumerate(("lat", "lon")):
        why = [label for label, _, kk, lo, hi in position_ranges(w, i) if kk == k and not lo <= seat[n] <= hi]
        why += [f"{label} reached" for label, members, kk, lo, hi in position_ranges(w, i)
                if kk == k and lo <= seat[n] <= hi and p[n] in (lo, hi) and p[n] != seat[n]
                and all(w.vals[j][k] != p[n] for j in members if j != i)]
        if p[n] != min(max(seat[n], box[k][0]), box[k][1]) and not any(x.endswith("reached") for x in why):
            why.append("inside the unit")
        out[k] = "; ".join(why)
    return out
