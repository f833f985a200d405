#!/usr/bin/env bash
# Klimara on Windows: cross-builds the core (state, tables, export writer and
# every loader) and its tests with MinGW-w64, and runs the tests under Wine.
# Installs what is missing (Debian 12, as root or with sudo). The window needs
# Qt 6 for MinGW, which Debian does not package: it is not built here.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$PWD/build-windows
mkdir -p "$out"

source tools/install_missing.sh
install_missing cmake g++-mingw-w64-x86-64 wine64 googletest

# Runs a step quietly; shows its output only when it fails.
quiet() {
  "$@" >"$out/step.log" 2>&1 || { cat "$out/step.log"; echo "Windows check: failed: $*" >&2; exit 1; }
}

toolchain=$PWD/tools/mingw.cmake
jobs=$(nproc)
# GoogleTest from Debian's sources, with the same compiler.
if [ ! -f "$out/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  quiet cmake -S /usr/src/googletest -B "$out/gtest-build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$out/gtest"
  quiet cmake --build "$out/gtest-build" -j "$jobs"
  quiet cmake --install "$out/gtest-build"
fi
quiet cmake -S . -B "$out/core" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DKLIMARA_GUI=OFF -DKLIMARA_BENCH=OFF -DKLIMARA_TESTS=ON -DGTest_DIR="$out/gtest/lib/cmake/GTest"
quiet cmake --build "$out/core" -j "$jobs" --target core_tests

# Headless and quiet, in a prefix of its own, set up on the first run.
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
[ -f "$WINEPREFIX/system.reg" ] || quiet "$wine" wineboot --init
rc=0
"$wine" "$out/core/core_tests.exe" --gtest_brief=1 >"$out/core_tests.log" 2>&1 || rc=$?
/usr/lib/wine/wineserver -k 2>/dev/null || true
log=$(tr -d '\r' <"$out/core_tests.log")
grep -v '^Running main()' <<<"$log" || true
count() {
  local n
  n=$(sed -n "s/^\[ *$1 *\] \([0-9]*\) tests\?[ .,].*/\1/p" <<<"$log" | head -1)
  echo "${n:-0}"
}
ran=$(count ==========) passed=$(count PASSED) skipped=$(count SKIPPED)
if [ "$ran" -eq 0 ] && [ "$rc" -ne 0 ]; then
  echo "Windows check: the tests did not run (exit $rc)"
else
  echo "Windows: $passed passed, $((ran - passed - skipped)) failed, $skipped skipped"
fi
exit "$rc"
