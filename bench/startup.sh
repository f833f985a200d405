#!/usr/bin/env bash
# Whole-process start-up: median wall time and median peak memory (max RSS)
# of the program against the bare Qt window, each started RUNS times on the
# offscreen platform until its first paint. Usage: bench/startup.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-21}
probe=build/startup_probe
[ -x "$probe" ] || { echo "build first: cmake --build build" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
for what in bare klimara; do
  out=$(for _ in $(seq "$runs"); do
    start=$EPOCHREALTIME
    m=$(/usr/bin/time -f "%M" "$probe" "$what" 2>&1 >/dev/null | tail -1)
    echo "$(echo "($EPOCHREALTIME - $start) * 1000" | bc) $m"
  done)
  t=$(cut -d' ' -f1 <<<"$out" | median)
  m=$(cut -d' ' -f2 <<<"$out" | median)
  printf '%-8s start-up median %4.0f ms, peak memory median %5.1f MB\n' "$what" "$t" "$(echo "scale=1; $m/1024" | bc)"
done
