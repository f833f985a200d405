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
    python3 tools/build_data.py --tune     # leave-one-out of the estimator's settings
"""
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from databuilder import facts  # noqa: E402
from databuilder.build import build, tune_report  # noqa: E402

if __name__ == "__main__":
    args = sys.argv[1:]
    if args == ["--tune"]:
        print(tune_report().relative_to(facts.ROOT))
        sys.exit()
    if args == ["--all"]:
        args = facts.all_abbrevs()
    if not args:
        sys.exit(__doc__)
    start = time.perf_counter()
    for a in args:
        path = build(a)
        print(f"{a}: -> {path.relative_to(facts.ROOT)}")
    print(f"{len(args)} units in {time.perf_counter() - start:.1f} s")
