#!/usr/bin/env bash
# Checks the sources' formatting, then builds and runs the whole test suite in both presets,
# default then asan; then builds the fuzz targets and runs each for a bounded time
# (MGD_FUZZ_SECONDS, 60 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
bash scripts/check-format.sh
for preset in default asan; do
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
cmake --preset fuzz -DMGD_FUZZ_SECONDS="${MGD_FUZZ_SECONDS:-60}"
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz
