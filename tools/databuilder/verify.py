"""A last check of the built table against every fact; any breach stops the build."""
import math

from .facts import KEYS, fail, given_values, known_zones
from .place import EXT, scopes
from .work import Band, rng


def problems(w):
    out = []
    v, zone = w.vals, w.zone
    for i, given in given_values(w.facts).items():
        for k, x in given.items():
            if v[i][k] != x:
                out.append(f"entry {i} {k} is not the given value")
    for i, z in known_zones(w.facts).items():
        if zone[i] != z:
            out.append(f"entry {i} zone is not the given {z}")
    for label, ids, f in scopes(w):
        hist = [sum(1 for i in ids if zone[i] == z) for z in range(1, 9)]
        if f.get("zone_counts") and hist != f["zone_counts"]:
            out.append(f"{label}: zone counts {hist}")
        for k, pair in (f.get("ranges") or {}).items():
            vs = [v[i][k] for i in ids]
            lo, hi = rng(k, pair)
            if min(vs) != lo and math.isfinite(lo) or max(vs) != hi and math.isfinite(hi):
                out.append(f"{label}: {k} range {min(vs)}..{max(vs)}")
        for z, ranges in (f.get("zone_ranges") or {}).items():
            members = [i for i in ids if zone[i] == int(z)]
            for k, pair in ranges.items():
                vs = [v[i][k] for i in members] or [None]
                if not members or (min(vs), max(vs)) != rng(k, pair):
                    out.append(f"{label}: zone {z} {k} range")
        for d, listed in (f.get("extremes") or {}).items():
            if listed:
                k, top = EXT[d]
                best = (max if top else min)(v[i][k] for i in ids)
                if sorted(i for i in ids if v[i][k] == best) != sorted(listed):
                    out.append(f"{label}: {d}most entries")
        if f.get("alt0_complete") or f.get("alt0"):
            zero = sorted(i for i in ids if v[i]["alt"] == 0)
            listed = sorted(f.get("alt0") or [])
            if (zero != listed) if f.get("alt0_complete") else not set(listed) <= set(zero):
                out.append(f"{label}: altitude 0 at {zero}")
    for z, ids in (w.facts.get("zone_lists") or {}).items():
        if sorted(i for i in w.ids if zone[i] == int(z)) != sorted(ids):
            out.append(f"zone {z} list")
    for b in w.facts.get("bands") or []:
        band = Band(b)
        inside = [i for i in w.ids if band.inside(v[i][band.key])]
        if "entries" in b and inside != sorted(b["entries"]):
            out.append(f"{band.describe()}: {inside}")
        if "count" in b and len(inside) != b["count"]:
            out.append(f"{band.describe()}: {len(inside)} entries")
        if b.get("zone_counts"):
            hist = [sum(1 for i in inside if zone[i] == z) for z in range(1, 9)]
            if hist != b["zone_counts"]:
                out.append(f"{band.describe()}: zone counts {hist}")
    shared = {tuple(sorted(p)) for p in w.facts.get("shared_positions") or []}
    for a, b in shared:
        if (v[a]["lat"], v[a]["lon"]) != (v[b]["lat"], v[b]["lon"]):
            out.append(f"entries {a} and {b} do not share a position")
    if w.facts.get("unique_positions"):
        seen = {}
        for i in w.ids:
            p = (v[i]["lat"], v[i]["lon"])
            if p in seen and (seen[p], i) not in shared:
                out.append(f"entries {seen[p]} and {i} share a position")
            seen.setdefault(p, i)
    return out


def verify(w):
    found = problems(w)
    if found:
        fail(w.ab, "the built table breaks its facts:\n  " + "\n  ".join(found))
