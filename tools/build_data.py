#!/usr/bin/env python3
"""Builds the loaders of the municipal data from the facts of each unit.

tools/units/<AB>.json holds what is known of a unit (see tools/units/README.md);
this tool matches each entry to its real seat in tools/data/seats.csv, fills
every value the facts leave open from it (moving it by the least amount where a
fact demands), estimates the open zones, and writes municipal_data/<region>/<file>.cpp
with the unit's rows as a table and its loader, and a short report in
tools/reports/<AB>.txt. The same inputs always give the same files.

    python3 tools/build_data.py AC RR      # the named units
    python3 tools/build_data.py --all
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from databuilder import facts  # noqa: E402
from databuilder.build import build  # noqa: E402

if __name__ == "__main__":
    args = sys.argv[1:]
    if args == ["--all"]:
        args = facts.all_abbrevs()
    if not args:
        sys.exit(__doc__)
    for a in args:
        path = build(a)
        print(f"{a}: -> {path.relative_to(facts.ROOT)}")
