#!/usr/bin/env python3
"""Tests of the data builder and checks of the committed loaders (python3 tools/test_build_data.py; CTest runs them as DataBuilder)."""
import itertools
import math
import random
import re
import sys
import unittest

sys.path.insert(0, __import__("os").path.dirname(__file__))

import zone_agreement as Z  # noqa: E402
from databuilder import facts as F, measure as M, outline as O, seats as S  # noqa: E402
from databuilder.assign import assign  # noqa: E402
from databuilder.build import OUT_KM  # noqa: E402
from databuilder.estimate import ALT_SCALE, SHARE, Estimator, point  # noqa: E402
from databuilder.build import check_whole, whole_table  # noqa: E402
from databuilder.emit import emit  # noqa: E402
from databuilder.flow import Flow  # noqa: E402
from databuilder.measure import km  # noqa: E402
from databuilder.place import keep_inside, settle, together  # noqa: E402
from databuilder.verify import problems, verify  # noqa: E402
from databuilder.work import Work  # noqa: E402


def best_by_brute_force(cost, counts):
    best = None
    for zones in itertools.product(range(len(counts)), repeat=len(cost)):
        if all(zones.count(z) == c for z, c in enumerate(counts)):
            total = sum(cost[i][z] for i, z in enumerate(zones))
            best = total if best is None else min(best, total)
    return best


class FlowTest(unittest.TestCase):
    def test_meets_counts_at_least_cost(self):
        rnd = random.Random(5)
        for _ in range(40):
            n, zones = rnd.randint(1, 6), rnd.randint(1, 3)
            counts = [0] * zones
            for _ in range(n):
                counts[rnd.randrange(zones)] += 1
            cost = [[rnd.randint(0, 9) for _ in range(zones)] for _ in range(n)]
            g = Flow()
            s, t = g.node(), g.node()
            zn = [g.node() for _ in range(zones)]
            edges = {}
            for i in range(n):
                e = g.node()
                g.edge(s, e, 1, 0)
                for z in range(zones):
                    edges[(i, z)] = g.edge(e, zn[z], 1, cost[i][z])
            for z in range(zones):
                g.edge(zn[z], t, counts[z], 0)
            self.assertEqual(g.run(s, t, n), n)
            got = sum(cost[i][z] for (i, z), e in edges.items() if g.used(e))
            self.assertEqual(got, best_by_brute_force(cost, counts))


class MatchTest(unittest.TestCase):
    def test_stages(self):
        seats, how = S.match("TO", ["Couto de Magalhães", "Pau d'arco", "Palmas"])
        self.assertEqual([s["name"] for s in seats], ["Couto Magalhães", "Pau D'Arco", "Palmas"])
        self.assertEqual(how, ["name_2005", "spelling", "name"])
        self.assertEqual(S.match("PA", ["Santo Antônio do Tau"])[1], ["rename"])

    def test_unmatched_or_twice_fails(self):
        for names in (["Palmas do Sul"], ["Palmas", "PALMAS"], ["Palmas"] * 2):
            with self.assertRaises(SystemExit):
                S.match("TO", names)

    def test_known_faults(self):
        itaubal = S.match("AP", ["Itaubal"])[0][0]
        self.assertEqual(S.position(itaubal, "truncation"), (59, 5067))

    def test_altitude_plainly_wrong_takes_2010(self):
        seat = {"alt": "500", "alt_2010": "3"}
        cases = [(seat, False, 3), (dict(seat, alt="240"), False, 240), (dict(seat, alt="0"), False, 3),
                 (dict(seat, alt="0"), True, 0), (dict(seat, alt_2010=""), False, 500)]
        for s, zero, alt in cases:
            self.assertEqual(S.altitude(s, zero), alt, s)
        imbe = S.match("RS", ["Imbé"])[0][0]
        self.assertEqual(S.altitude(imbe, False), 3)

    def test_rules(self):
        seat = {"lat": "-9.829", "lon": "-66.885", "lat_2010": "", "lon_2010": ""}
        self.assertEqual(S.position(seat, "truncation"), (-982, 6688))
        self.assertEqual(S.position(seat, "rounding"), (-983, 6689))


def small_unit(**extra):
    f = {"uf": 3, "abbrev": "XX", "name": "X", "region": "north", "file": "x", "count": 4, "split": None,
         "names": ["A", "B", "C", "D"], "main": [], "rows": [], "zone_counts": [0] * 7 + [4]}
    f.update(extra)
    w = Work(f)
    w.vals = {1: {"lat": -100, "lon": 5000, "alt": 10}, 2: {"lat": -150, "lon": 5000, "alt": 0},
              3: {"lat": -100, "lon": 5000, "alt": 30}, 4: {"lat": -90, "lon": 5100, "alt": 40}}
    w.fixed = {i: set(g) for i, g in F.given_values(f).items()}
    return w


class PlaceTest(unittest.TestCase):
    def test_least_moves(self):
        w = small_unit(rows=[{"entry": 4, "lat": -0.9}], ranges={"alt": [5, 40]},
                       extremes={"north": [4], "high": [4]}, unique_positions=True,
                       bands=[{"key": "lat", "below": -1.2, "entries": [2]}])
        settle(w, with_zones=False)
        self.assertEqual(w.vals[2]["alt"], 5)                         # into the range
        self.assertEqual(w.vals[4]["lat"], -90)                       # given, kept
        self.assertNotEqual(w.vals[1], w.vals[3])
        self.assertEqual(abs(w.vals[3]["lat"] - w.vals[1]["lat"]) + abs(w.vals[3]["lon"] - w.vals[1]["lon"]), 1)
        self.assertEqual(w.vals[4]["alt"], 40)

    def test_band_move_keeps_other_facts(self):
        # 10 and 30 may not stay under 35 nor go to 0: both end at 35.
        w = small_unit(rows=[{"entry": 2, "alt": 0}], alt0=[2], alt0_complete=True,
                       bands=[{"key": "alt", "above": 0, "below": 35, "entries": []}])
        settle(w, with_zones=False)
        self.assertEqual([w.vals[i]["alt"] for i in w.ids], [35, 0, 35, 40])

    def test_group_without_an_entry(self):
        # Entry 4 lies north of the run's range, which holds without it.
        w = small_unit(rows=[{"entry": 4, "lat": -0.9}],
                       groups=[{"first": 1, "last": 4, "skip": [4], "ranges": {"lat": [-1.2, -1.1]},
                                "extremes": {"north": [3]}}])
        w.zone = {i: 8 for i in w.ids}
        settle(w, with_zones=False)
        self.assertEqual([w.vals[i]["lat"] for i in w.ids], [-111, -120, -110, -90])
        verify(w)

    def test_range_with_one_side(self):
        # Only the smallest latitude is stated: it is reached; nothing bounds the largest.
        w = small_unit(ranges={"lat": [-1.6, None]})
        w.zone = {i: 8 for i in w.ids}
        settle(w, with_zones=False)
        self.assertEqual([w.vals[i]["lat"] for i in w.ids], [-100, -160, -100, -90])
        verify(w)
        w.vals[2]["lat"] = -170
        with self.assertRaises(SystemExit):
            verify(w)

    def test_given_value_against_a_fact_fails(self):
        w = small_unit(rows=[{"entry": 1, "alt": 50}], ranges={"alt": [0, 40]})
        w.zone = {i: 8 for i in w.ids}
        settle(w, with_zones=False)
        with self.assertRaises(SystemExit):
            verify(w)


def cluster(lat, lon, alt, zone, n, step=0.1):
    """n known entries of one zone in a row eastwards from (lat, lon in degrees, alt in m)."""
    return [((lat, lon + step * j, alt), zone, f"{zone}/{lat}/{j}") for j in range(n)]


# A zone that no open entry's neighbours hold, as Paraná's zone 4: the known entries of it
# lie far to the north-east at 600 m; the open entries stand by the border on the plateau
# (sure votes of zone 3) or on the coast between zone-3 and zone-5 towns (split votes,
# their heaviest zone being one the counts leave out, so that none can follow its vote).
NORTH = cluster(-23.2, 50.0, 500, 3, 6)
COAST = cluster(-25.5, 48.3, 10, 3, 3) + cluster(-25.9, 48.3, 10, 5, 3)
FAR = cluster(-21.0, 47.5, 600, 4, 3)


class AssignTest(unittest.TestCase):
    def test_a_zone_outside_every_vote_goes_where_similar_places_hold_it(self):
        # (what, known entries, open entries (lat, lon, alt) 1 to 4, unit zone counts, zones)
        cases = [
            ("to the plateau town nearest the zone's places, not to a split vote on the coast",
             NORTH + COAST + FAR,
             [(-23.2, 50.05, 520), (-23.3, 50.4, 520), (-25.75, 48.4, 10), (-25.8, 48.45, 10)],
             [0, 0, 3, 1, 0, 0, 0, 0], {1: 4, 2: 3, 3: 3, 4: 3}),
            ("to the town whose altitude is like the zone's places, of two beside each other",
             NORTH + cluster(-24.0, 50.0, 1200, 1, 3),
             [(-23.2, 50.2, 400), (-23.2, 50.25, 1000), (-23.25, 50.2, 520), (-23.25, 50.25, 520)],
             [1, 0, 3, 0, 0, 0, 0, 0], {1: 3, 2: 1, 3: 3, 4: 3}),
            ("where the vote holds it, by the vote",
             NORTH + COAST + FAR,
             [(-23.2, 50.05, 520), (-23.3, 50.4, 520), (-25.7, 48.4, 10), (-25.95, 48.4, 10)],
             [0, 0, 3, 0, 1, 0, 0, 0], {1: 3, 2: 3, 3: 3, 4: 5}),
        ]
        for what, known, spots, counts, zones in cases:
            with self.subTest(what):
                est = Estimator(known)
                w = small_unit(zone_counts=counts)
                probs = {i: est.estimate(q)[1] for i, q in enumerate(spots, 1)}
                self.assertEqual(assign(w, probs), [1, 2, 3, 4])
                self.assertEqual(w.zone, zones)

    def test_least_total_minus_log_p(self):
        # Against every assignment that meets the counts, on random probabilities.
        rnd = random.Random(7)
        for _ in range(30):
            counts = [0] * 8
            for _ in range(4):
                counts[rnd.choice((0, 2, 4))] += 1
            raw = {i: [rnd.random() ** 3 + 1e-3 for _ in range(8)] for i in range(1, 5)}
            probs = {i: {z: v / sum(r) for z, v in enumerate(r, 1)} for i, r in raw.items()}
            w = small_unit(zone_counts=counts)
            assign(w, probs)
            cost = [[-math.log(probs[i][z]) for z in range(1, 9)] for i in range(1, 5)]
            got = sum(cost[i - 1][w.zone[i] - 1] for i in range(1, 5))
            self.assertAlmostEqual(got, best_by_brute_force(cost, counts), delta=0.01)


class EstimateTest(unittest.TestCase):
    def test_one_degree_weighs_as_alt_scale_metres(self):
        base = point(-2000, 4500, 100)
        est = Estimator([(point(-2100, 4500, 100), 1, "a"), (point(-2000, 4500, 100 + ALT_SCALE), 2, "b"),
                         (point(-2000, 4500, 100 + 2 * ALT_SCALE), 3, "c")], k=2)
        self.assertEqual([round(d, 9) for d, _ in est.nearest(base)], [1.0, 1.0])
        self.assertEqual(est.vote(base), {1: 0.5, 2: 0.5})
        self.assertEqual(est.leave_one_out()[:2], (0, 3))

    def test_probabilities(self):
        est = Estimator(NORTH + COAST + FAR + cluster(-10.0, 40.0, 300, 8, 2))
        plateau, coast = est.estimate((-23.2, 50.05, 520)), est.estimate((-25.7, 48.4, 10))
        for vote, p in (plateau, coast):
            self.assertAlmostEqual(sum(p.values()), 1.0)
            for z in (3, 4, 5, 8):           # every zone that a known entry holds
                self.assertGreater(p[z], 0.0)
            for z in (1, 2, 6, 7):           # none holds these
                self.assertEqual(p[z], 0.0)
            for z, share in vote.items():
                self.assertGreaterEqual(p[z], (1 - SHARE) * share)
        self.assertEqual(plateau[0], {3: 1.0})
        self.assertEqual(set(coast[0]), {3, 5})
        self.assertGreater(plateau[1][4], 2 * coast[1][4])  # nearer the places of zone 4
        self.assertGreater(plateau[1][4], plateau[1][8])    # and nearer them than those of zone 8


class InsideTest(unittest.TestCase):
    def remigio(self, **row):
        # Remígio's zone box lies south-west of its seat; its corner nearest the seat is in Pernambuco.
        f = {"uf": 15, "abbrev": "PB", "name": "X", "region": "northeast", "file": "x", "count": 1,
             "split": None, "names": ["Remígio"], "main": [], "rows": [dict(row, entry=1)] if row else [],
             "zone_counts": [0, 0, 0, 0, 0, 1, 0, 0],
             "zone_ranges": {"6": {"lat": [-8.07, -7.47], "lon": [37.06, 38.19]}}}
        w = Work(f)
        w.fixed = {i: set(g) for i, g in F.given_values(f).items()}
        w.zone = {1: 6}
        if row:
            w.vals = {1: {"lat": -747, "lon": 3706, "alt": 593}}
        else:  # moved from its seat to the box's corner
            w.vals = {1: {"lat": -690, "lon": 3583, "alt": 593}}
            w.set(1, "lat", -747, "zone 6 lat range")
            w.set(1, "lon", 3706, "zone 6 lon range")
        return w

    def test_moved_seat_goes_inside_its_unit(self):
        w = self.remigio()
        self.assertEqual((w.vals[1]["lat"], w.vals[1]["lon"]), (-747, 3706))
        self.assertFalse(O.inside("PB", -7.47, 37.06))
        self.assertEqual(keep_inside(w, lambda w: []), [])
        lat, lon = w.vals[1]["lat"], w.vals[1]["lon"]
        self.assertTrue(O.inside("PB", lat / 100, lon / 100))
        self.assertTrue(-807 <= lat <= -747 and 3706 <= lon <= 3819)
        # the nearest such point: none nearer to the seat lies inside the unit and the box
        d = (lat + 690) ** 2 + (lon - 3583) ** 2
        self.assertFalse(any(O.inside("PB", a / 100, b / 100) for a in range(-807, -746)
                             for b in range(3706, 3820) if (a + 690) ** 2 + (b - 3583) ** 2 < d - 200))

    def test_given_position_stays(self):
        w = self.remigio(lat=-7.47, lon=37.06)
        self.assertEqual(keep_inside(w, lambda w: []), [])
        self.assertEqual((w.vals[1]["lat"], w.vals[1]["lon"]), (-747, 3706))

    def test_moves_chosen_together(self):
        # Remígio must move into zone 6's box, whose top latitude (-7.47) no seat holds; Nova
        # Olinda stands 0.01 degree below it. Entries 3 and 4 hold the box's other sides.
        # (what, Nova Olinda's given row, Remígio after, Nova Olinda after, km before and after)
        cases = [
            ("Nova Olinda takes the top latitude: Remígio goes to the nearest point of the box and the unit",
             {}, (-752, 3706), (-747, 3804), {1: (199.0, 152.2), 2: (0.0, 1.1)}),
            ("Nova Olinda's latitude is given: Remígio keeps the top latitude",
             {"lat": -7.48}, (-747, 3754), (-748, 3804), {1: (199.0, 199.0)}),
        ]
        for what, row, remigio, olinda, apart in cases:
            with self.subTest(what):
                f = {"uf": 15, "abbrev": "PB", "name": "X", "region": "northeast", "file": "x", "count": 4,
                     "split": None, "names": ["Remígio", "Nova Olinda", "C", "D"], "main": [],
                     "rows": [{"entry": 3, "lat": -8.07, "lon": 37.06}, {"entry": 4, "lat": -7.6, "lon": 38.19}]
                     + ([dict(row, entry=2)] if row else []),
                     "zone_counts": [0, 0, 0, 0, 0, 4, 0, 0],
                     "zone_ranges": {"6": {"lat": [-8.07, -7.47], "lon": [37.06, 38.19]}}}
                w = Work(f)
                w.fixed = {i: set(g) for i, g in F.given_values(f).items()}
                w.vals = {1: {"lat": -690, "lon": 3583, "alt": 593}, 2: {"lat": -748, "lon": 3804, "alt": 319},
                          3: {"lat": -807, "lon": 3706, "alt": 632}, 4: {"lat": -760, "lon": 3819, "alt": 500}}
                w.zone = {i: 6 for i in w.ids}
                settle(w, with_zones=True)
                self.assertEqual(keep_inside(w, problems), [])
                got = together(w, problems)
                self.assertEqual(problems(w), [])
                self.assertEqual([(w.vals[i]["lat"], w.vals[i]["lon"]) for i in (1, 2)], [remigio, olinda])
                self.assertEqual({i: (round(a, 1), round(b, 1)) for i, (a, b) in got.items()}, apart)

    def test_outside_km(self):
        self.assertEqual(O.outside_km("PB", -7.12, 34.86), 0.0)     # João Pessoa
        self.assertTrue(10 < O.outside_km("PB", -7.12, 34.66) < 20)  # at sea, 0.2 degrees east of the city


class LoadersTest(unittest.TestCase):
    """The committed loaders against the sources: altitudes, outlines and neighbours."""

    def test_open_altitudes_near_the_2010_table(self):
        for ab in F.all_abbrevs():
            f = F.load(ab)
            seats, given = S.match(ab, f["names"])[0], F.given_values(f)
            for i, (_, _, alt, _) in Z.loader_entries(f, Z.loader_text(f, None)).items():
                s = seats[i - 1]
                if "alt" not in given.get(i, {}) and s["alt_2010"]:
                    self.assertLessEqual(abs(alt - int(s["alt_2010"])), S.WRONG, (ab, i, f["names"][i - 1]))

    def test_open_positions_inside_their_unit(self):
        for ab in F.all_abbrevs():
            f = F.load(ab)
            given = F.given_values(f)
            for i, (lat, lon, _, _) in Z.loader_entries(f, Z.loader_text(f, None)).items():
                if not {"lat", "lon"} <= set(given.get(i, {})):
                    self.assertLessEqual(O.outside_km(ab, lat, lon), OUT_KM, (ab, i, f["names"][i - 1]))

    def test_scarce_zone_off_the_coast(self):
        # Paraná's zone 4, which none of the unit's known entries holds, among entries 196 to 399:
        # none on the coast or the coastal plain (east of the Serra do Mar, 49 degrees W, below 200 m);
        # the report lists the unit's zone-4 entries.
        f = F.load("PR")
        seats = S.match("PR", f["names"])[0]
        zones = {i: e[3] for i, e in Z.loader_entries(f, Z.loader_text(f, None)).items()}
        coast = [i for i in range(196, 400)
                 if float(seats[i - 1]["lon"]) > -49.0 and int(seats[i - 1]["alt"]) < 200]
        self.assertEqual([f["names"][i - 1] for i in coast], ["Matinhos", "Morretes", "Paranaguá", "Pontal do Paraná"])
        self.assertEqual([f["names"][i - 1] for i in coast if zones[i] == 4], [])
        listed = re.findall(r"^  zone 4: entry (\d+) ", (F.ROOT / "tools/reports/PR.txt").read_text(encoding="utf-8"),
                            re.M)
        self.assertEqual([int(i) for i in listed], [i for i, z in zones.items() if z == 4])

    def test_moved_seat_near_the_nearest_allowed_point(self):
        # Remígio (Paraíba) must lie in zone 6's box and in its unit: within 3 km of the nearest such point.
        f = F.load("PB")
        i = f["names"].index("Remígio") + 1
        seat = M.seat_point(S.match("PB", f["names"])[0][i - 1])
        box = f["zone_ranges"]["6"]
        nearest = min(km(seat, (a / 100, -b / 100))
                      for a in range(round(box["lat"][0] * 100), round(box["lat"][1] * 100) + 1)
                      for b in range(round(box["lon"][0] * 100), round(box["lon"][1] * 100) + 1)
                      if O.inside("PB", a / 100, b / 100))
        lat, lon, _, _ = Z.loader_entries(f, Z.loader_text(f, None))[i]
        self.assertLess(nearest, 155)
        self.assertLessEqual(km(seat, (lat, -lon)), nearest + 3)

    def test_open_zones_follow_their_neighbours(self):
        per, _ = Z.agreement()
        agree, total = sum(c[2] for c in per.values()), sum(c[3] for c in per.values())
        self.assertGreaterEqual(agree / total, 0.84)


class FactsTest(unittest.TestCase):
    def test_unknown_key_fails(self):
        with self.assertRaises(SystemExit):
            F._check_keys("XX", {"count": 1, "zones": []})

    def test_whole_unit_against_its_facts(self):
        f = F.load("AP")
        check_whole(f)
        f["extremes"]["east"] = [1]  # entry 12 holds the same longitude
        with self.assertRaises(SystemExit):
            check_whole(f)

    def test_whole_units_unchanged(self):
        for ab in ("AC", "RR", "AP", "DF"):
            f = F.load(ab)
            path = F.ROOT / "municipal_data" / f["region"] / f"{f['file']}.cpp"
            self.assertEqual(emit(f, whole_table(f)), path.read_text(encoding="utf-8"), ab)


if __name__ == "__main__":
    unittest.main()
