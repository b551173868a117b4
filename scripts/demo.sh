#!/usr/bin/env bash
# Sets up a fresh machine, builds Marigold and runs the demo script in the stand-in host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
repo=$(pwd)
# hostsim runs in the temporary folder: the documents the demo saves by a bare name land there.
cd "$work"
"$repo/build/default/bin/hostsim" --applications "$work/Applications" --settings "$work/Settings" \
  --plugin "$repo/build/default/bin/Marigold.aip" "$repo/samples/demo.txt"
