"""Reading and checking the facts of a unit (tools/units/<AB>.json)."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent.parent
UNITS = ROOT / "tools" / "units"
KEYS = ("lat", "lon", "alt")

TOP = {"uf", "abbrev", "name", "region", "file", "count", "split", "names", "main", "rows",
       "zone_counts", "zone_lists", "ranges", "zone_ranges", "extremes", "alt0", "alt0_complete",
       "shared_positions", "unique_positions", "groups", "bands", "other"}
SUB = {
    "main": {"entry", "zone", "letters", "first_zone"},
    "rows": {"entry", "lat", "lon", "alt", "zone"},
    "groups": {"first", "last", "skip", "zone_counts", "ranges", "zone_ranges", "extremes", "alt0",
               "alt0_complete"},
    "bands": {"key", "min", "max", "above", "below", "entries", "count", "zone_counts"},
}
EXTREMES = {"north", "south", "east", "west", "high", "low"}


class FactError(SystemExit):
    pass


def fail(abbrev, msg):
    raise FactError(f"{abbrev}: {msg}")


def scale(key, v):
    """A value as a whole number of steps: hundredths of a degree, or metres."""
    return round(float(v) * 100) if key in ("lat", "lon") else round(float(v))


def _check_keys(ab, facts):
    unknown = set(facts) - TOP
    if unknown:
        fail(ab, f"unknown keys {sorted(unknown)}")
    for key, allowed in SUB.items():
        for item in facts.get(key) or []:
            extra = set(item) - allowed
            if extra:
                fail(ab, f"unknown keys {sorted(extra)} in {key}")
    ext = [facts.get("extremes") or {}] + [g.get("extremes") or {} for g in facts.get("groups") or []]
    for e in ext:
        if set(e) - EXTREMES:
            fail(ab, f"unknown extremes {sorted(set(e) - EXTREMES)}")
    for b in facts.get("bands") or []:
        if b.get("key") not in KEYS:
            fail(ab, f"band key {b.get('key')!r} is not one of {KEYS}")


def _check_entries(ab, facts):
    n = facts["count"]
    if len(facts["names"]) != n:
        fail(ab, f"{len(facts['names'])} names for a count of {n}")
    if sum(facts["zone_counts"]) != n:
        fail(ab, f"zone counts add up to {sum(facts['zone_counts'])}, not {n}")
    seen = set()
    for r in facts.get("rows", []):
        if not 1 <= r["entry"] <= n or r["entry"] in seen:
            fail(ab, f"row entry {r['entry']} out of range or repeated")
        seen.add(r["entry"])
    for m in facts.get("main", []):
        if not 1 <= m["entry"] <= n:
            fail(ab, f"main city entry {m['entry']} out of range")


def load(abbrev):
    path = UNITS / f"{abbrev}.json"
    if not path.exists():
        raise FactError(f"{abbrev}: no facts file {path.relative_to(ROOT)}")
    facts = json.loads(path.read_text(encoding="utf-8"))
    _check_keys(abbrev, facts)
    _check_entries(abbrev, facts)
    return facts


def all_abbrevs():
    return sorted(p.stem for p in UNITS.glob("*.json"))


def given_values(facts):
    """entry -> {key: steps} of every value the facts give one by one."""
    out = {}
    for r in facts.get("rows", []):
        for k in KEYS:
            if k in r:
                out.setdefault(r["entry"], {})[k] = scale(k, r[k])
    for i in facts.get("alt0", []):
        out.setdefault(i, {})["alt"] = 0
    for g in facts.get("groups") or []:
        for i in g.get("alt0", []):
            out.setdefault(i, {})["alt"] = 0
    return out


def group_ids(g):
    """The entries of a group: first to last, but those it skips."""
    skip = set(g.get("skip") or [])
    return [i for i in range(g["first"], g["last"] + 1) if i not in skip]


def group_label(g):
    skip = g.get("skip")
    return f"entries {g['first']}-{g['last']}" + (f" but {skip}" if skip else "")


def known_zones(facts):
    """entry -> final zone of every entry whose zone the facts fix."""
    out = {}
    counts = facts["zone_counts"]
    if sum(1 for c in counts if c) == 1:
        z = next(k + 1 for k, c in enumerate(counts) if c)
        out = {i: z for i in range(1, facts["count"] + 1)}
    for g in facts.get("groups") or []:
        zc = g.get("zone_counts")
        if zc and sum(1 for c in zc if c) == 1:
            z = next(k + 1 for k, c in enumerate(zc) if c)
            out.update({i: z for i in group_ids(g)})
    for z, ids in (facts.get("zone_lists") or {}).items():
        out.update({i: int(z) for i in ids})
    for r in facts.get("rows", []):
        if "zone" in r:
            out[r["entry"]] = r["zone"]
    for m in facts.get("main", []):
        out[m["entry"]] = m["zone"]
    return out


def is_whole(facts):
    rows = {r["entry"]: r for r in facts.get("rows", [])}
    return all(i in rows and all(k in rows[i] for k in KEYS + ("zone",))
               for i in range(1, facts["count"] + 1))
