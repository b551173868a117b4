#!/usr/bin/env bash
# The validator's long run in the sanitizer build: seeds 1-20 of 10,000 gestures each, one seed
# per core. Arguments: SEEDS (e.g. 1-20) and GESTURES. Failures and their shrunk scripts go to
# build/asan/validator-out.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
exec build/asan/bin/marigold_validator --seeds "${1:-1-20}" --gestures "${2:-10000}" \
  --jobs "$(nproc)" --out build/asan/validator-out
