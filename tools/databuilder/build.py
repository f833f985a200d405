"""Building one unit: seats, rule, moves, zones, check, source file and report."""
import math

from . import estimate as E, facts as F, measure as M, outline, seats as S
from .assign import assign
from .emit import emit
from .estimate import PREVIOUS, Estimator, point, tune, tune_blend
from .place import keep_inside, settle, together
from .verify import problems, verify
from .work import Work, text

REPORTS = F.ROOT / "tools" / "reports"
FAR = 0.1     # degrees: a given position this far from its seat is listed
OUTSIDE = 0.5  # degrees beyond every seat of the unit: plainly outside it
OUT_KM = 1.5   # km outside the unit's outline that a position cut to two decimals may lie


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
    """Every entry of every unit's facts whose zone is fixed: (point, zone, label) at its
    given or seat position, and (seat point, zone) at its real seat for the neighbour check."""
    if "pts" not in _known:
        pts, seat_pts, said = [], [], []
        for ab in F.all_abbrevs():
            try:
                f = F.load(ab)
                seats, _ = S.match(ab, f["names"])
                vals = seat_values(f, seats, S.choose_rule(f.get("rows", []), seats)[0])
            except SystemExit as e:
                said.append(f"{ab} left out of the estimates: {e}")
                continue
            for i, z in sorted(F.known_zones(f).items()):
                v = vals[i]
                pts.append((point(v["lat"], v["lon"], v["alt"]), z, (ab, i)))
                seat_pts.append((M.seat_point(seats[i - 1]), z))
        _known.update(pts=pts, seat_pts=seat_pts, notes=said)
    notes += _known["notes"]
    return _known["pts"]


def estimator(notes, previous=False):
    """The estimator of the zones (built once), or the one of the settings before."""
    key = "previous" if previous else "est"
    if key not in _known:
        _known[key] = Estimator(known_points(notes), **(PREVIOUS if previous else {}))
    else:
        known_points(notes)
    return _known[key]


def neighbours():
    if "nb" not in _known:
        known_points([])
        _known["nb"] = M.Neighbours(_known["seat_pts"])
    return _known["nb"]


def altitude_lines(w, seats):
    """The open altitudes taken from the 2010 table, CADMUN's being plainly wrong."""
    out = [f"  entry {i} {w.name(i)!r}: CADMUN {seats[i - 1]['alt']} m -> 2010 {seats[i - 1]['alt_2010']} m"
           for i in w.ids if w.free(i, "alt") and S.wrong_altitude(seats[i - 1])]
    return [f"Open altitudes from the 2010 table, CADMUN being more than {S.WRONG} m from it: {len(out)}"] + out


def outside_lines(w):
    """Positions that the facts leave open lying more than OUT_KM outside the unit."""
    out = []
    for i in w.ids:
        if w.free(i, "lat") or w.free(i, "lon"):
            d = outline.outside_km(w.ab, w.vals[i]["lat"] / 100, w.vals[i]["lon"] / 100)
            if d > OUT_KM:
                out.append(f"  entry {i} {w.name(i)!r}: {d:.1f} km outside")
    return [f"Open or moved positions more than {OUT_KM} km outside the unit: {len(out)}"] + out


FEW = 10  # a zone of at most this many of the unit's entries has them listed


def estimate_lines(w, seats, est, votes, probs, opened, start, before):
    """Settings, leave-one-out figures, the open zones against their votes (before and
    after) and their -log p, and the entries of the unit's scarce zones."""
    ab = w.ab
    prev = estimator([], previous=True)
    mine = {(ab, i) for i in w.ids}
    units = sorted({lab[0] for _, _, lab in est.known})
    out = [f"Zone estimates: the {est.k} nearest of {len(est.known)} entries of known zone in {len(units)} units "
           f"({' '.join(units)}); {est.alt_scale:g} m of altitude weigh as one degree; a neighbour weighs "
           f"1 / (d + {est.near:g})^{est.power}, d in degrees (chosen by leave-one-out: tools/reports/estimates.txt). "
           f"Before: the settings before, on the same values: the {prev.k} nearest, {prev.alt_scale:g} m a degree, "
           f"1 / (d + {prev.near:g})^{prev.power}"]
    for label, e in (("after", est), ("before", prev)):
        ok, n, loss = e.leave_one_out()
        own_ok, own_n, own_loss = e.leave_one_out(mine)
        out.append(f"  leave-one-out agreement {label}: {ok}/{n} ({100 * ok / n:.1f} %)"
                   + (f", {own_ok}/{own_n} on this unit's" if own_n else ""))
        if e is est:
            after = n, loss, own_n, own_loss
    n, loss, own_n, own_loss = after
    out.append(f"Zone probabilities: {1 - est.share:g} x the vote + {est.share:g} x the country's, where every "
               f"known entry weighs exp(-d / {est.spread:g}), d in degrees as above (chosen by leave-one-out: "
               f"tools/reports/estimates.txt); the open zones are the assignment of least total -log p that "
               f"meets every zone count")
    out.append(f"  leave-one-out mean -log p of the known entries' zones: {loss:.3f} over {n}"
               + (f", {own_loss:.3f} over this unit's {own_n}" if own_n else ""))
    same = sum(1 for i in opened if w.zone[i] == Estimator.best(votes[i]))
    nb = neighbours()
    near = {i: nb.vote(M.seat_point(seats[i - 1])) for i in opened}
    agree = sum(1 for i in opened if w.zone[i] == near[i])
    nats = {i: -math.log(probs[i][w.zone[i]]) for i in opened}
    if opened:
        likeliest = sum(-math.log(max(probs[i].values())) for i in opened) / len(opened)
        out.append(f"  mean -log p of the open zones: {sum(nats.values()) / len(opened):.3f} over {len(opened)} "
                   f"(each at its likeliest zone, without the counts: {likeliest:.3f})")
        out.append(f"  open zones equal to their own vote: after {same}/{len(opened)} "
                   f"({100 * same / len(opened):.1f} %), before {before}/{len(opened)} "
                   f"({100 * before / len(opened):.1f} %)")
        out.append(f"  open zones equal to the vote of their {M.K} nearest known-zone entries at real seats "
                   f"(1/km; tools/zone_agreement.py): {agree}/{len(opened)} ({100 * agree / len(opened):.1f} %)")
    off = sorted((-nats[i], i) for i in opened if w.zone[i] != Estimator.best(votes[i]))
    out.append(f"Open zones other than their own vote, least likely first: {len(off)}")
    for _, i in off:
        shares = ", ".join(f"{z}: {p:.2f}" for z, p in sorted(votes[i].items()))
        out.append(f"  entry {i} {w.name(i)!r}: zone {w.zone[i]} (p {probs[i][w.zone[i]]:.4f}), "
                   f"vote {Estimator.best(votes[i])} ({shares}); {text('alt', start[i]['alt'])} m"
                   + ("" if near[i] == w.zone[i] else f"; {M.K} nearest at real seats: {near[i]}"))
    counts = w.facts["zone_counts"]
    scarce = [z for z in range(1, 9) if 0 < counts[z - 1] <= FEW]
    out.append(f"Entries of the zones that hold at most {FEW} of the unit's: "
               + (", ".join(f"zone {z} ({counts[z - 1]})" for z in scarce) or "none"))
    for z in scarce:
        for i in w.ids:
            if w.zone[i] == z:
                v = w.vals[i]
                out.append(f"  zone {z}: entry {i} {w.name(i)!r}: {text('lat', v['lat'])}, {text('lon', v['lon'])}, "
                           f"{v['alt']} m" + (f"; p {probs[i][z]:.4f}" if i in probs else "; known"))
    return out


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
    start = {i: dict(v) for i, v in w.vals.items()}
    settle(w, with_zones=False)
    notes = []
    opened_ids = [i for i in w.ids if i not in F.known_zones(facts)]
    def estimates(e):
        """The votes and the probabilities of the open entries at their own positions, before any move."""
        found = {i: e.estimate(point(**start[i])) for i in opened_ids}
        return {i: v for i, (v, _) in found.items()}, {i: p for i, (_, p) in found.items()}

    votes, probs = estimates(estimator(notes, previous=True))
    before = sum(w.zone[i] == Estimator.best(votes[i]) for i in assign(w, probs))
    est = estimator([])
    votes, probs = estimates(est)
    opened = assign(w, probs)
    settle(w, with_zones=True)
    keep_inside(w, problems)
    apart = together(w, problems)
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
    lines += altitude_lines(w, seats)
    mv = w.moves()
    lines.append(f"Moves: {len(mv)}")
    for i, k, a, b, why in mv:
        lines.append(f"  entry {i} {w.name(i)!r}: {k} {text(k, a)} -> {text(k, b)} ({'; '.join(why)})")
    total = [sum(d[n] for d in apart.values()) for n in (0, 1)]
    lines.append(f"Moved seats, km from the seat: moved one by one -> chosen together "
                 f"(total {total[0]:.1f} -> {total[1]:.1f} km): {len(apart)}")
    for i, (a, b) in sorted(apart.items()):
        lines.append(f"  entry {i} {w.name(i)!r}: {a:.1f} -> {b:.1f} km")
    lines += outside_lines(w)
    lines += estimate_lines(w, seats, est, votes, probs, opened, start, before)
    lines += ["  " + x for x in notes]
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


def tune_report():
    """tools/reports/estimates.txt: the leave-one-out agreement of the estimator's settings."""
    notes = []
    known = known_points(notes)
    facts = {ab: F.load(ab) for ab in F.all_abbrevs()}
    opened = {ab for ab, f in facts.items() if not F.is_whole(f) and len(F.known_zones(f)) < f["count"]}
    part = {lab for _, _, lab in known if lab[0] in opened}
    res = sorted(tune(known, part), key=lambda r: (-r[0], -r[1], r[2:]))
    n, m = len(known), len(part)
    lines = [f"Leave-one-out agreement of the zone estimator over the {n} entries of known zone, and over",
             f"the {m} of them in the units with open zones ({' '.join(sorted(opened))}).",
             "python3 tools/build_data.py --tune: k nearest, metres of altitude weighing as one degree,",
             "a neighbour weighing 1 / (d + near)^power, d in degrees. Best first; then each altitude",
             "scale's best; then the settings before.", ""] + notes
    row = "  {:4d}/{} ({:.1f} %)  {:3d}/{} ({:.1f} %)  k {:2d}  {:>6} m  power {}  near {:g}"

    def show(r):
        ok, ok_part, k, s, p, e = r
        return row.format(ok, n, 100 * ok / n, ok_part, m, 100 * ok_part / m, k, f"{s:g}", p, e)
    lines += [show(r) for r in res[:25]] + [""]
    lines += [show(next(r for r in res if r[3] == scale)) for scale in sorted({r[3] for r in res})] + [""]
    lines += [show(r) for r in res if (r[2], r[3], r[4], r[5]) == tuple(PREVIOUS.values())] + [""]
    now = (E.K, E.ALT_SCALE, E.POWER, E.NEAR)
    rank = next(k for k, r in enumerate(res, 1) if r[2:] == now)
    doc = [x.strip() for x in E.__doc__.split("\n")]
    gap = doc.index("", 3)
    lines += ["Chosen (rank %d):" % rank, show(res[rank - 1])] + ["  " + x for x in doc[6:gap]] + [""]
    blend = sorted(tune_blend(known, part), key=lambda r: (r[0], r[1], r[2:]))
    lines += ["Leave-one-out mean -log p of each known entry's zone, the chosen vote blended with the",
              "country's share: p = (1 - share) x vote + share x country, every known entry weighing",
              "exp(-d / spread) in the country's, d in degrees (the vote's altitude scale). Over all",
              f"the known entries and over the {m} in the units with open zones; the less the better.",
              "Best first; then each spread's best; then each share's best.", ""]
    row = "  {:.4f}  {:.4f}  share {:<5g}  spread {:g}".format
    lines += [row(*r) for r in blend[:15]] + [""]
    lines += [row(*next(r for r in blend if r[3] == x)) for x in sorted({r[3] for r in blend})] + [""]
    lines += [row(*next(r for r in blend if r[2] == x)) for x in sorted({r[2] for r in blend})] + [""]
    rank = next(k for k, r in enumerate(blend, 1) if r[2:] == (E.SHARE, E.SPREAD))
    lines += ["Chosen (rank %d):" % rank, row(*blend[rank - 1])] + ["  " + x for x in doc[gap + 1:]]
    path = REPORTS / "estimates.txt"
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")
    return path
