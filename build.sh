#!/usr/bin/env bash
# Klimara: installs what is missing, builds, then starts the program (run)
# or runs every test (test). Debian 12, as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")"
what=${1:-run}

source tools/install_missing.sh
install_missing cmake g++ make qt6-base-dev libgl1-mesa-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation qt6-translations-l10n python3

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLIMARA_GUI=ON -DKLIMARA_TESTS=ON -DKLIMARA_BENCH=ON >/dev/null
cmake --build build -j "$(nproc)"

case "$what" in
  run) exec ./build/klimara ;;
  test) cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
