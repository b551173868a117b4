#!/usr/bin/env bash
# The validator's long run in the sanitizer build: seeds 1-20 of 10,000 gestures each, one seed
# per core. Arguments: SEEDS (e.g. 1-20) and GESTURES. Failures and their shrunk scripts go to
# build/asan/validator-out.
set -euo pipefail
cd "$(dirname "$0")/.."
usage() {
  echo "usage: bash scripts/validate.sh [SEEDS [GESTURES]]"
  echo "  SEEDS     one seed or a range FIRST-LAST (default 1-20)"
  echo "  GESTURES  gestures played for each seed (default 10000)"
}
# The arguments are checked before the build, which takes every core for minutes.
if [ $# -gt 2 ]; then
  usage >&2
  exit 2
fi
seeds="${1:-1-20}"
gestures="${2:-10000}"
if [ "$seeds" = "-h" ] || [ "$seeds" = "--help" ]; then
  usage
  exit 0
fi
if ! [[ "$seeds" =~ ^[0-9]+(-[0-9]+)?$ ]] || ! [[ "$gestures" =~ ^[0-9]+$ ]]; then
  usage >&2
  exit 2
fi
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$(nproc)"
exec build/asan/bin/marigold_validator --seeds "$seeds" --gestures "$gestures" \
  --jobs "$(nproc)" --out build/asan/validator-out
