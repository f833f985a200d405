"""Building one unit: seats, rule, moves, zones, check, source file and report."""
import math

from . import facts as F
from . import seats as S
from .assign import assign
from .emit import emit
from .estimate import Estimator, point
from .place import settle
from .verify import verify
from .work import Work, text

REPORTS = F.ROOT / "tools" / "reports"
FAR = 0.1     # degrees: a given position this far from its seat is listed
OUTSIDE = 0.5  # degrees beyond every seat of the unit: plainly outside it


def seat_values(facts, seats, rule):
    """entry -> {lat, lon, alt} from its seat, the given values put over them."""
    zero = set(facts.get("alt0") or [])
    for g in facts.get("groups") or []:
        zero |= set(g.get("alt0") or [])
    given = F.given_values(facts)
    out = {}
    for i, seat in enumerate(seats, 1):
        lat, lon = S.position(seat, rule)
        out[i] = dict({"lat": lat, "lon": lon, "alt": S.altitude(seat, i in zero)}, **given.get(i, {}))
    return out


_known = {}


def known_points(notes):
    """Every entry of every unit's facts whose zone is fixed, at its given or seat position."""
    if "pts" in _known:
        notes += _known["notes"]
        return _known["pts"]
    pts = []
    for ab in F.all_abbrevs():
        try:
            f = F.load(ab)
            seats, _ = S.match(ab, f["names"])
            vals = seat_values(f, seats, S.choose_rule(f.get("rows", []), seats)[0])
        except SystemExit as e:
            notes.append(f"{ab} left out of the estimates: {e}")
            continue
        for i, z in sorted(F.known_zones(f).items()):
            v = vals[i]
            pts.append((point(v["lat"], v["lon"], v["alt"]), z, (ab, i)))
    _known.update(pts=pts, notes=list(notes))
    return pts


def faults(w, seats):
    """Given positions far from their seats; plainly outside the unit where beyond all its seats."""
    unit = [s for s in S.table() if s["uf"] == w.ab]
    box = [(min(float(s[k]) for s in unit if float(s[k])), max(float(s[k]) for s in unit if float(s[k])))
           for k in ("lat", "lon")]
    out = []
    for r in w.facts.get("rows", []):
        if "lat" not in r or "lon" not in r:
            continue
        seat = seats[r["entry"] - 1]
        lat, lon = S.position(seat, "rounding")
        d = math.hypot(r["lat"] - lat / 100, r["lon"] - lon / 100)
        if d <= FAR:
            continue
        beyond = not (box[0][0] - OUTSIDE <= r["lat"] <= box[0][1] + OUTSIDE and
                      box[1][0] - OUTSIDE <= -r["lon"] <= box[1][1] + OUTSIDE)
        out.append(f"entry {r['entry']} {w.name(r['entry'])!r}: given {r['lat']}, {r['lon']}; "
                   f"seat {text('lat', lat)}, {text('lon', lon)} ({d:.2f} degrees apart)"
                   + ("; PLAINLY OUTSIDE THE UNIT, kept as given" if beyond else "; kept as given"))
    return out


def table_rows(w):
    first = {m["entry"]: m.get("first_zone", m["zone"]) for m in w.facts.get("main", [])}
    rows = {r["entry"]: r for r in w.facts.get("rows", [])}
    out = []
    for i in w.ids:
        v = w.vals[i]
        z = first.get(i, rows.get(i, {}).get("zone", w.zone[i]))
        out.append({"name": w.name(i), "lat": v["lat"] / 100, "lon": v["lon"] / 100, "alt": v["alt"],
                    "zone": z})
    return out


def build_open(facts):
    """The table of a unit whose facts leave values open, and its report lines."""
    ab = facts["abbrev"]
    seats, how = S.match(ab, facts["names"])
    rule, counts, total = S.choose_rule(facts.get("rows", []), seats)
    w = Work(facts)
    w.vals = seat_values(facts, seats, rule)
    w.fixed = {i: set(g) for i, g in F.given_values(facts).items()}
    settle(w, with_zones=False)
    notes = []
    est = Estimator(known_points(notes))
    opened_votes = {i: est.vote(point(**w.vals[i])) for i in w.ids if i not in F.known_zones(facts)}
    reach = {i: est.reach(point(**w.vals[i])) for i in opened_votes}
    opened = assign(w, opened_votes, reach)
    settle(w, with_zones=True)
    verify(w)

    lines = [f"{facts['name']} ({ab}): {w.n} entries from tools/units/{ab}.json and tools/data/seats.csv", ""]
    by = {st: [i for i, h in enumerate(how, 1) if h == st] for st in ("name", "name_2005", "spelling", "rename")}
    lines.append(f"Seats: {w.n} matched, one each: {len(by['name'])} by name"
                 + "".join(f", {len(by[st])} by {st}" for st in ("name_2005", "spelling", "rename") if by[st]))
    for st in ("name_2005", "spelling", "rename"):
        for i in by[st]:
            lines.append(f"  entry {i} {w.name(i)!r} -> seat {seats[i - 1]['name']!r} ({st})")
    other = "rounding" if rule == "truncation" else "truncation"
    c, o = counts[rule], counts[other]
    lines.append(f"Rule: {rule} to two decimals reproduces {c[0]} of {total} given positions"
                 f" ({c[1]} latitudes, {c[2]} longitudes); {other}: {o[0]} ({o[1]}, {o[2]})")
    fl = faults(w, seats)
    lines.append(f"Given positions more than {FAR} degrees from their seats: {len(fl)}")
    lines += ["  " + x for x in fl]
    mv = w.moves()
    lines.append(f"Moves: {len(mv)}")
    for i, k, a, b, why in mv:
        lines.append(f"  entry {i} {w.name(i)!r}: {k} {text(k, a)} -> {text(k, b)} ({'; '.join(why)})")
    ok, n = est.leave_one_out()
    own_ok, own_n = est.leave_one_out({(ab, i) for i in w.ids})
    units = sorted({lab[0] for _, _, lab in est.known})
    lines.append(f"Zone estimates: {len(est.known)} entries of known zone in {len(units)} units "
                 f"({' '.join(units)}); leave-one-out agreement {ok}/{n}"
                 + (f", {own_ok}/{own_n} on this unit's" if own_n else ""))
    lines += ["  " + x for x in notes]
    off = [i for i in opened if w.zone[i] != Estimator.best(opened_votes[i])]
    lines.append(f"Open zones: {len(opened)}; ending in a zone other than their estimate: {len(off)}")
    for i in off:
        shares = ", ".join(f"{z}: {p:.2f}" for z, p in sorted(opened_votes[i].items()))
        lines.append(f"  entry {i} {w.name(i)!r}: zone {w.zone[i]}, estimate "
                     f"{Estimator.best(opened_votes[i])} (votes {shares})")
    return table_rows(w), lines


def whole_table(facts):
    rows = {r["entry"]: r for r in facts["rows"]}
    return [dict(rows[i], name=name) for i, name in enumerate(facts["names"], 1)]


def check_whole(facts):
    """A unit given whole is checked against its other facts as it stands."""
    w = Work(facts)
    w.vals = {i: {k: v for k, v in g.items()} for i, g in F.given_values(facts).items()}
    w.zone = {r["entry"]: r["zone"] for r in facts["rows"]}
    w.zone.update(F.known_zones(facts))
    verify(w)


def build(ab):
    facts = F.load(ab)
    if F.is_whole(facts):
        check_whole(facts)
        table, lines = whole_table(facts), [f"{facts['name']} ({ab}): {facts['count']} entries, given whole"]
    else:
        table, lines = build_open(facts)
    path = F.ROOT / "municipal_data" / facts["region"] / f"{facts['file']}.cpp"
    path.write_text(emit(facts, table), encoding="utf-8")
    REPORTS.mkdir(exist_ok=True)
    (REPORTS / f"{ab}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")
    return path
