"""A unit's table while it is built: values in steps, what is fixed, every move."""
import math
from .facts import KEYS, fail, scale


class Work:
    def __init__(self, facts):
        self.facts = facts
        self.ab = facts["abbrev"]
        self.n = facts["count"]
        self.ids = list(range(1, self.n + 1))
        self.vals = {}      # entry -> {key: steps}
        self.fixed = {}     # entry -> keys given by the facts
        self.zone = {}      # entry -> zone
        self.start = {}     # (entry, key) -> value before any move
        self.why = {}       # (entry, key) -> reasons of the moves

    def name(self, i):
        return self.facts["names"][i - 1]

    def free(self, i, k):
        return k not in self.fixed.get(i, ())

    def set(self, i, k, v, why):
        """Moves a value that the facts leave open; a fixed one must already agree."""
        if self.vals[i][k] == v:
            return False
        if not self.free(i, k):
            fail(self.ab, f"entry {i} {self.name(i)!r}: its given {k} breaks: {why}")
        self.start.setdefault((i, k), self.vals[i][k])
        self.why.setdefault((i, k), [])
        if why not in self.why[(i, k)]:
            self.why[(i, k)].append(why)
        self.vals[i][k] = v
        return True

    def moves(self):
        """(entry, key, from, to, reasons) of every value that ended away from its seat."""
        out = []
        for (i, k), v0 in sorted(self.start.items()):
            if self.vals[i][k] != v0:
                out.append((i, k, v0, self.vals[i][k], self.why[(i, k)]))
        return out


def text(k, v):
    """A value in steps as the facts write it."""
    if k == "alt":
        return str(v)
    s = f"{abs(v) // 100}.{abs(v) % 100:02d}".rstrip("0").rstrip(".")
    return ("-" if v < 0 else "") + s


def rng(k, pair):
    """(lo, hi) in steps; a side given as null is unbounded (an infinity)."""
    return (-math.inf if pair[0] is None else scale(k, pair[0]),
            math.inf if pair[1] is None else scale(k, pair[1]))


class Band:
    """Entries whose value of one key lies in an interval (min/max inclusive, above/below strict)."""

    def __init__(self, b):
        self.key = k = b["key"]
        lo = [scale(k, b["min"])] if b.get("min") is not None else []
        lo += [scale(k, b["above"]) + 1] if b.get("above") is not None else []
        hi = [scale(k, b["max"])] if b.get("max") is not None else []
        hi += [scale(k, b["below"]) - 1] if b.get("below") is not None else []
        self.lo = max(lo) if lo else None
        self.hi = min(hi) if hi else None
        self.fact = b

    def inside(self, v):
        return (self.lo is None or v >= self.lo) and (self.hi is None or v <= self.hi)

    def into(self, v):
        if self.lo is not None and v < self.lo:
            return self.lo
        if self.hi is not None and v > self.hi:
            return self.hi
        return v

    def outside(self, v):
        """The values just outside the band, nearest first."""
        c = [x for x in ((self.lo - 1) if self.lo is not None else None,
                         (self.hi + 1) if self.hi is not None else None) if x is not None]
        return sorted(c, key=lambda x: (abs(x - v), x))

    def out_of(self, v):
        return self.outside(v)[0]

    def describe(self):
        b = self.fact
        parts = [f"{w} {b[w]}" for w in ("min", "max", "above", "below") if b.get(w) is not None]
        return f"{self.key} band ({', '.join(parts)})"
