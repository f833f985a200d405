#!/usr/bin/env bash
# Klimara: installs what is missing, builds, then starts the program (run)
# or runs every test (test). Debian 12, as root or with sudo.
set -euo pipefail
cd "$(dirname "$0")"
what=${1:-run}

packages=(cmake g++ make qt6-base-dev libgl1-mesa-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation qt6-translations-l10n python3)
missing=()
for p in "${packages[@]}"; do
  # installed, not merely known to dpkg (a removed package keeps its status entry)
  dpkg-query -W -f '${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKLIMARA_GUI=ON -DKLIMARA_TESTS=ON -DKLIMARA_BENCH=ON >/dev/null
cmake --build build -j "$(nproc)"

case "$what" in
  run) exec ./build/klimara ;;
  test) cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
