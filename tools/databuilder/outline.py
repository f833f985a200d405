"""The units' outlines (the IBGE unit mesh of about 2005, tools/data/boundaries/uf_2005.topojson.json):
whether a position lies inside its unit, and how far outside it lies."""
import json
import math

from .facts import ROOT

BOUNDARIES = ROOT / "tools" / "data" / "boundaries"
KM = 111.2  # km in a degree of latitude

_rings = {}


def rings(ab):
    """The unit's rings as lists of (x, y): longitude east (negative west), latitude."""
    if not _rings:
        from build_map_geometry import decode_topojson
        topo = json.loads((BOUNDARIES / "uf_2005.topojson.json").read_text(encoding="utf-8"))
        for unit, polys in decode_topojson(topo, "uf").items():
            _rings[unit] = [[tuple(p) for p in r] for poly in polys for r in poly]
    return _rings.get(ab, [])


def inside(ab, lat, lon):
    """Whether (lat, lon in degrees, lon west positive) lies inside the unit (even-odd over its rings)."""
    x, y = -lon, lat
    odd = False
    for r in rings(ab):
        for (x1, y1), (x2, y2) in zip(r, r[1:] + r[:1]):
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                odd = not odd
    return odd


def outside_km(ab, lat, lon):
    """How far (km) a position lies outside its unit; 0 inside."""
    if inside(ab, lat, lon):
        return 0.0
    c = math.cos(math.radians(lat))
    x, y = -lon * c, lat
    best = math.inf
    for r in rings(ab):
        for (x1, y1), (x2, y2) in zip(r, r[1:] + r[:1]):
            ax, bx = x1 * c, x2 * c
            dx, dy = bx - ax, y2 - y1
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - y1) * dy) / (dx * dx + dy * dy or 1)))
            best = min(best, math.hypot(x - ax - t * dx, y - y1 - t * dy))
    return best * KM
