#!/usr/bin/env python3
"""Builds the outlines of the base maps from the boundary files in tools/data/boundaries.

Projects the 27 units' polygons, the water of Lagoa Mirim and Fernando de Noronha into
pixel coordinates of the map frame (9 pixels a degree, the centre of pixel column 16 at
75 W and of pixel row 16 at 5 N), simplifies them to the scale and writes
mainwindow/pictures/map_geometry_data.cpp. Every point stays where it lies: Fernando de
Noronha, at 32.4 W, falls beyond the picture's right edge (column 399 of 390), where the
maps leave it out as the window leaves out its marker.

    python3 tools/build_map_geometry.py
    python3 tools/build_map_geometry.py --extract DIR   # refresh the two extracts from
                                                         # the original lakes and UF mesh files

Shared borders stay shared: the simplification keeps or drops a vertex for every unit
that uses it, so neighbouring units never open a gap between them.
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "tools" / "data" / "boundaries"
OUT = ROOT / "mainwindow" / "pictures" / "map_geometry_data.cpp"

# Unit index order (alphabetical by name), as the window numbers the units.
UNITS = ["AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
         "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"]
REGIONS = {"NO": 1, "NE": 2, "CO": 3, "SE": 4, "SU": 5}  # North .. South

PX_PER_DEG = 9
TOLERANCE = 0.2   # pixels; below what a 1-pixel line can show
STEPS = 10        # coordinates are written in tenths of a pixel


def project(lon, lat):
    return (16 + (75 + lon) * PX_PER_DEG, 16 + (5 - lat) * PX_PER_DEG)


def rings_of(geometry):
    polys = geometry["coordinates"] if geometry["type"] == "MultiPolygon" else [geometry["coordinates"]]
    return [ring for poly in polys for ring in poly]


def quantize(ring):
    """Pixel coordinates in tenths, closing point dropped, repeats merged."""
    out = []
    for lon, lat in ring:
        x, y = project(lon, lat)
        p = (round(x * STEPS), round(y * STEPS))
        if not out or out[-1] != p:
            out.append(p)
    if len(out) > 1 and out[0] == out[-1]:
        out.pop()
    return out


def edge(a, b):
    return (a, b) if a <= b else (b, a)


def dist_to_segment(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    if dx == 0 and dy == 0:
        return ((px - ax) ** 2 + (py - ay) ** 2) ** 0.5
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def douglas_peucker(points, tol, keep):
    stack = [(0, len(points) - 1)]
    while stack:
        i, j = stack.pop()
        best, k = -1.0, -1
        for m in range(i + 1, j):
            d = dist_to_segment(points[m], points[i], points[j])
            if d > best:
                best, k = d, m
        if k >= 0 and best > tol:
            keep.add(points[k])
            stack += [(i, k), (k, j)]


def simplify(rings):
    """rings: list of (owner, points). Keeps a vertex for all owners or for none."""
    owners = {}
    for owner, pts in rings:
        for a, b in zip(pts, pts[1:] + pts[:1]):
            owners.setdefault(edge(a, b), set()).add(owner)
    keep, done = set(), set()
    for owner, pts in rings:
        n = len(pts)
        sets = [frozenset(owners[edge(pts[i], pts[(i + 1) % n])]) for i in range(n)]
        # junctions: vertices where the set of units along the ring changes
        cuts = [i for i in range(n) if sets[i] != sets[i - 1]]
        if not cuts:  # an island or a ring wholly shared: anchors that every owner finds
            low = pts.index(min(pts))
            far = max(range(n), key=lambda i: (pts[i][0] - pts[low][0]) ** 2 + (pts[i][1] - pts[low][1]) ** 2)
            cuts = sorted({low, far})
        keep.update(pts[i] for i in cuts)
        for c, nxt in zip(cuts, cuts[1:] + [cuts[0] + n]):
            run = [pts[i % n] for i in range(c, nxt + 1)]
            key = edge(tuple(run), tuple(reversed(run)))
            if key in done:
                continue
            done.add(key)
            douglas_peucker(list(key[0]), TOLERANCE * STEPS, keep)
    return [(owner, [p for p in pts if p in keep]) for owner, pts in rings]


def tiny_to_pixel(pts):
    """A ring smaller than a pixel becomes the one pixel holding its middle, so it shows
    (pixel k covers k - 0.5 to k + 0.5)."""
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    if max(xs) - min(xs) >= STEPS and max(ys) - min(ys) >= STEPS:
        return pts
    half = STEPS // 2
    cx = (min(xs) + max(xs) + STEPS) // (2 * STEPS) * STEPS - half
    cy = (min(ys) + max(ys) + STEPS) // (2 * STEPS) * STEPS - half
    return [(cx, cy), (cx + STEPS, cy), (cx + STEPS, cy + STEPS), (cx, cy + STEPS)]


def load(name):
    return json.loads((DATA / name).read_text(encoding="utf-8"))


def build():
    units = []  # (unit index, region, points)
    for f in load("states.geojson")["features"]:
        uf = UNITS.index(f["properties"]["UF"]) + 1
        region = REGIONS[f["properties"]["REGIAO"]]
        for ring in rings_of(f["geometry"]):
            units.append(((uf, region), quantize(ring)))
    for f in load("fernando_de_noronha.geojson")["features"]:
        for ring in rings_of(f["geometry"]):
            units.append(((UNITS.index("PE") + 1, REGIONS["NE"]), quantize(ring)))
    units = [(o, tiny_to_pixel(p)) for o, p in simplify(units) if len(p) >= 3]
    water = [tiny_to_pixel(p) for _, p in simplify(
        [(0, quantize(r)) for f in load("lagoa_mirim.geojson")["features"] for r in rings_of(f["geometry"])])]
    return units, water


def write(units, water):
    points, rows = [], []
    for (uf, region), pts in units:
        rows.append(f"    {{{uf:2d}, {region}, {len(points) // 2:5d}, {len(pts):4d}}},")
        points += [c for p in pts for c in p]
    water_rows = []
    for pts in water:
        water_rows.append(f"    {{0, 0, {len(points) // 2:5d}, {len(pts):4d}}},")
        points += [c for p in pts for c in p]
    lines = [", ".join(str(v) for v in points[i:i + 16]) + "," for i in range(0, len(points), 16)]
    text = "\n".join([
        "// Outlines of the base maps in pixel coordinates of the map frame, in tenths of a pixel.",
        "// Generated by tools/build_map_geometry.py from tools/data/boundaries; run the tool",
        "// again rather than editing this file.",
        '#include "mainwindow/pictures/map_geometry.h"',
        "",
        "namespace {",
        "// clang-format off",
        "constexpr short kPoints[] = {",
        *("    " + l for l in lines),
        "};",
        "// clang-format on",
        "}  // namespace",
        "",
        "// unit index, region, first point, point count",
        "const GeoRing kUnitRings[] = {",
        *rows,
        "};",
        "const int kUnitRingCount = sizeof kUnitRings / sizeof kUnitRings[0];",
        "",
        "// water inside the units: Lagoa Mirim",
        "const GeoRing kWaterRings[] = {",
        *water_rows,
        "};",
        "const int kWaterRingCount = sizeof kWaterRings / sizeof kWaterRings[0];",
        "",
        "const short* const kGeoPoints = kPoints;",
        "",
    ])
    OUT.write_text(text, encoding="utf-8")
    print(f"{OUT.relative_to(ROOT)}: {len(units)} unit rings, {len(water)} water rings, "
          f"{len(points) // 2} points")


def decode_topojson(topo, name):
    """The polygons of one object of a TopoJSON file, as GeoJSON geometries by id."""
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcs = []
    for arc in topo["arcs"]:
        x = y = 0
        pts = []
        for dx, dy in arc:
            x, y = x + dx, y + dy
            pts.append([x * sx + tx, y * sy + ty])
        arcs.append(pts)

    def ring(indexes):
        out = []
        for i in indexes:
            pts = arcs[i] if i >= 0 else list(reversed(arcs[~i]))
            out += pts if not out else pts[1:]
        return out

    shapes = {}
    for g in topo["objects"][name]["geometries"]:
        polys = g["arcs"] if g["type"] == "MultiPolygon" else [g["arcs"]]
        shapes[g["id"]] = [[ring(r) for r in poly] for poly in polys]
    return shapes


def extract(src):
    """Writes the two extracts the tool reads: Lagoa Mirim from the Natural Earth lakes
    (the one lake in 53.62..52.59 W, 33.56..32.20 S) and Fernando de Noronha (the parts of
    Pernambuco east of 33 W) from the IBGE UF mesh."""
    src = pathlib.Path(src)
    lakes = json.loads((src / "ne_50m_lakes.geojson").read_text(encoding="utf-8"))
    mirim = []
    for f in lakes["features"]:
        pts = [p for r in rings_of(f["geometry"]) for p in r]
        if all(-53.7 < p[0] < -52.5 and -33.6 < p[1] < -32.1 for p in pts):
            mirim.append({"type": "Feature", "properties": {"name": "Lagoa Mirim"}, "geometry": f["geometry"]})
    pe = decode_topojson(json.loads((src / "uf_2005.topojson.json").read_text(encoding="utf-8")), "uf")["PE"]
    noronha = [poly for poly in pe if all(p[0] > -33 for r in poly for p in r)]
    for name, feats in (("lagoa_mirim.geojson", mirim),
                        ("fernando_de_noronha.geojson",
                         [{"type": "Feature", "properties": {"name": "Fernando de Noronha"},
                           "geometry": {"type": "MultiPolygon", "coordinates": noronha}}])):
        (DATA / name).write_text(json.dumps({"type": "FeatureCollection", "features": feats}) + "\n",
                                 encoding="utf-8")
        print(f"{name}: {len(feats)} feature(s)")


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--extract":
        extract(sys.argv[2])
    elif len(sys.argv) == 1:
        write(*build())
    else:
        sys.exit(__doc__)
