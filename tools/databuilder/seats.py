"""The real seats (tools/data/seats.csv): matching entries to seats, and their values."""
import csv
import unicodedata
from decimal import Decimal, ROUND_DOWN, ROUND_HALF_UP

from .facts import ROOT, fail

SEATS = ROOT / "tools" / "data" / "seats.csv"

# Towns whose name in the facts is neither the seat's name, its 2005 name nor
# a spelling of them: (unit, name in the facts) -> the seat's name.
RENAMES = {
    ("PA", "Santo Antônio do Tau"): "Santo Antônio do Tauá",  # the name lacks its last letter
    ("MG", "Cnego Marinho"): "Cônego Marinho",  # the name lacks a letter
    ("MG", "Dona Euzébia"): "Dona Eusébia",
    ("MG", "Gouvêa"): "Gouveia",
    ("MG", "Itabirinha de Mantena"): "Itabirinha",
    ("MG", "Piuí"): "Piumhi",
    ("MG", "Queluzita"): "Queluzito",
    ("MG", "Santa Rita do Ibitipoca"): "Santa Rita de Ibitipoca",
    ("MG", "São Tomé das Letras"): "São Thomé das Letras",
    ("SP", "Brodósqui"): "Brodowski",
    ("SP", "Ipauçu"): "Ipaussu",
    ("SP", "Moji das Cruzes"): "Mogi das Cruzes",
    ("SP", "Moji-Guaçu"): "Mogi Guaçu",
    ("ES", "Jernimo Monteiro"): "Jerônimo Monteiro",  # the name lacks a letter
    ("RJ", "Armação de Búzios"): "Armação dos Búzios",
    ("CE", "Quixel"): "Quixelô",  # the name lacks its last letter
    ("PB", "Pedro Régio"): "Pedro Régis",
    ("PE", "Itamaracá"): "Ilha de Itamaracá",
    ("PE", "São Caetano"): "São Caitano",
    ("RN", "São Miguel de Touros"): "São Miguel do Gostoso",
    ("MS", "Bataiporã"): "Batayporã",  # an older spelling
    ("GO", "Anhang\u0081era"): "Anhanguera",  # a control character where the u stands
    ("PR", "Bela Vista do Caroba"): "Bela Vista da Caroba",
    ("PR", "Capitão Lenidas Marques"): "Capitão Leônidas Marques",  # the name lacks a letter
    ("PR", "Vila Alta"): "Alto Paraíso",  # the town's name before 2004
    ("SC", "Piçarras"): "Balneário Piçarras",
    ("SC", "Presidente Castelo Branco"): "Presidente Castello Branco",
    ("SC", "São Miguel d'Oeste"): "São Miguel do Oeste",
    ("RS", "Chiapeta"): "Chiapetta",
    ("RS", "Santo ngelo"): "Santo Ângelo",  # the name lacks a letter
}

# Known faults of the seats table, fixed before use: IBGE code -> corrected values.
FIXES = {
    "1600253": {"lat": "0.59600"},  # Itaubal (AP): CADMUN has the sign of its latitude wrong
    # Amaralina and Buritinópolis (GO): CADMUN has 55 m for towns on the plateau; the 2010 SRTM altitude
    "5200829": {"alt": "494"},
    "5203962": {"alt": "545"},
    # Pinto Bandeira (RS), a 2013 seat: CADMUN has 0 m and the 2010 table has no point;
    # the altitude of Bento Gonçalves, 10 km away, of which it was a district
    "4314548": {"alt": "691"},
}

_cache = {}


def table():
    if "rows" not in _cache:
        with open(SEATS, encoding="utf-8", newline="") as f:
            _cache["rows"] = [dict(r, **FIXES.get(r["ibge_code"], {})) for r in csv.DictReader(f)]
    return _cache["rows"]


def plain(name):
    """A name without accents, letter case, blanks, apostrophes and hyphens."""
    s = unicodedata.normalize("NFKD", name)
    return "".join(c for c in s if c.isalnum() and not unicodedata.combining(c)).lower()


STAGES = (
    ("name", lambda e, s: e == s["name"]),
    ("name_2005", lambda e, s: e == s["name_2005"]),
    ("spelling", lambda e, s: plain(e) in (plain(s["name"]), plain(s["name_2005"]))),
)


def match(abbrev, names):
    """One seat of the unit for each name, by the first stage that finds exactly one.

    Returns (seats, how): how[i] names the stage that matched entry i + 1.
    Fails on any name left unmatched, matched ambiguously or sharing a seat."""
    unit = [s for s in table() if s["uf"] == abbrev]
    seats, how, used = [], [], {}
    for i, name in enumerate(names, 1):
        found, stage = [], None
        renamed = RENAMES.get((abbrev, name))
        if renamed:
            found, stage = [s for s in unit if s["name"] == renamed], "rename"
        for st, test in STAGES:
            if found:
                break
            found, stage = [s for s in unit if test(name, s)], st
        if len(found) != 1:
            what = "no seat" if not found else f"{len(found)} seats"
            fail(abbrev, f"entry {i} {name!r}: {what} of the unit match")
        seat = found[0]
        if seat["ibge_code"] in used:
            fail(abbrev, f"entries {used[seat['ibge_code']]} and {i} both match seat {seat['name']!r}")
        used[seat["ibge_code"]] = i
        seats.append(seat)
        how.append(stage)
    return seats, how


def _steps(text, mode):
    q = Decimal(text).quantize(Decimal("0.01"), rounding=mode)
    return int(q * 100)


RULES = {"truncation": ROUND_DOWN, "rounding": ROUND_HALF_UP}


def position(seat, rule):
    """(lat, lon) in hundredths, latitude negative south, longitude positive west."""
    lat, lon = seat["lat"], seat["lon"]
    if Decimal(lat) == 0 and Decimal(lon) == 0:
        if not seat["lat_2010"]:
            raise SystemExit(f"seat {seat['name']!r} has no position in either source")
        lat, lon = seat["lat_2010"], seat["lon_2010"]
    mode = RULES[rule]
    return _steps(lat, mode), -_steps(lon, mode)


WRONG = 250  # metres: CADMUN this far from the 2010 altitude is plainly wrong


def wrong_altitude(seat):
    """Whether CADMUN's altitude lies more than WRONG metres from the 2010 one."""
    return bool(seat["alt_2010"]) and int(seat["alt"]) != 0 and abs(int(seat["alt"]) - int(seat["alt_2010"])) > WRONG


def altitude(seat, zero_allowed):
    """CADMUN's altitude; the 2010 one where CADMUN has 0 and 0 is not stated,
    or where CADMUN is plainly wrong."""
    alt = int(seat["alt"])
    if (alt == 0 and not zero_allowed or wrong_altitude(seat)) and seat["alt_2010"]:
        alt = int(seat["alt_2010"])
    return alt


def reproduced(rows, seats, rule):
    """(positions, latitudes, longitudes) that the rule reproduces among the given rows."""
    both = lats = lons = 0
    for r in rows:
        if "lat" not in r or "lon" not in r:
            continue
        lat, lon = position(seats[r["entry"] - 1], rule)
        a, b = lat == round(r["lat"] * 100), lon == round(r["lon"] * 100)
        both, lats, lons = both + (a and b), lats + a, lons + b
    return both, lats, lons


def choose_rule(rows, seats):
    """The rule that reproduces more given positions (then coordinates): (rule, {rule: counts}, total)."""
    counts = {rule: reproduced(rows, seats, rule) for rule in RULES}
    total = sum(1 for r in rows if "lat" in r and "lon" in r)
    best = max(RULES, key=lambda k: (counts[k][0], counts[k][1] + counts[k][2], k == "truncation"))
    return best, counts, total
