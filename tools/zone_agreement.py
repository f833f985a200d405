#!/usr/bin/env python3
"""How well the loaders' zones agree with their neighbours, per unit.

Every entry stands at its real seat (tools/data/seats.csv, full precision) with the
loader's final zone; its vote is that of its 6 nearest entries of known zone (the
zone the facts fix), each weighing 1 / its distance in km (databuilder/measure.py).
Printed per unit: the known entries agreeing with the vote of the others
(leave-one-out) and the open entries agreeing with their vote.

    python3 tools/zone_agreement.py            # the loaders of the worktree
    python3 tools/zone_agreement.py --rev main # the loaders of a commit
"""
import re
import subprocess
import sys
import pathlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from databuilder import facts as F, measure as M, seats as S  # noqa: E402

ROW = re.compile(r'^\s*\{"(?:[^"\\]|\\.)*(?:""(?:[^"\\]|\\.)*)*",\s*(-?[\d.]+)f,\s*(-?[\d.]+)f,\s*(-?\d+),\s*(\d)\},$')
MAIN = re.compile(r"^\s*\{(\d+), (\d), \"")


def loader_text(facts, rev):
    path = f"municipal_data/{facts['region']}/{facts['file']}.cpp"
    if rev is None:
        return (F.ROOT / path).read_text(encoding="utf-8")
    return subprocess.run(["git", "-C", str(F.ROOT), "show", f"{rev}:{path}"], check=True,
                          capture_output=True, text=True).stdout


def loader_entries(facts, text):
    """entry -> (lat, lon, altitude, final zone), as the loader leaves them."""
    if facts["count"] == 1 and "kRows" not in text:
        lat, lon = (float(re.search(rf"Cid{k}\[s.Cont\] = (-?[\d.]+)f;", text).group(1)) for k in ("Lat", "Lon"))
        alt = int(re.search(r"CidAlt\[s.Cont\] = (-?\d+);", text).group(1))
        return {1: (lat, lon, alt, int(re.search(r"Zona\[s.Cont\] = (\d);", text).group(1)))}
    rows, main = [], {}
    for line in text.splitlines():
        m = ROW.match(line)
        if m:
            rows.append((float(m.group(1)), float(m.group(2)), int(m.group(3)), int(m.group(4))))
        m = MAIN.match(line)
        if m:
            main[int(m.group(1))] = int(m.group(2))
    if len(rows) != facts["count"]:
        sys.exit(f"{facts['abbrev']}: {len(rows)} rows read from its loader, not {facts['count']}")
    return {i: (lat, lon, a, main.get(i, z)) for i, (lat, lon, a, z) in enumerate(rows, 1)}


def entries(rev=None):
    """(unit, entry, seat point, final zone, known) of every entry of every unit."""
    out = []
    for ab in F.all_abbrevs():
        f = F.load(ab)
        seats, _ = S.match(ab, f["names"])
        known = F.known_zones(f)
        for i, (_, _, _, z) in loader_entries(f, loader_text(f, rev)).items():
            out.append((ab, i, M.seat_point(seats[i - 1]), z, i in known))
    return out


def agreement(rev=None):
    """unit -> [known agreeing, known, open agreeing, open]; and the open entries
    that disagree: (unit, entry, zone, vote)."""
    rows = entries(rev)
    nb = M.Neighbours([(p, z) for _, _, p, z, kn in rows if kn])
    out, off, k = {}, [], 0
    for ab, i, p, z, kn in rows:
        c = out.setdefault(ab, [0, 0, 0, 0])
        if kn:
            c[0] += nb.vote(p, skip=k) == z
            c[1] += 1
            k += 1
        else:
            v = nb.vote(p)
            c[2] += v == z
            c[3] += 1
            if v != z:
                off.append((ab, i, z, v))
    return out, off


def share(a, n):
    return f"{100 * a / n:5.1f} %" if n else "    -  "


def main():
    rev = sys.argv[sys.argv.index("--rev") + 1] if "--rev" in sys.argv else None
    per, _ = agreement(rev)
    print("unit  known (leave-one-out)   open")
    for ab, (ka, kn, oa, on) in sorted(per.items()):
        print(f"{ab}    {ka:4d}/{kn:<4d} {share(ka, kn)}   {oa:4d}/{on:<4d} {share(oa, on)}")
    t = [sum(c[j] for c in per.values()) for j in range(4)]
    print(f"all   {t[0]:4d}/{t[1]:<4d} {share(t[0], t[1])}   {t[2]:4d}/{t[3]:<4d} {share(t[2], t[3])}")


if __name__ == "__main__":
    main()
