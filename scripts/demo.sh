#!/usr/bin/env bash
# Sets up a fresh machine, builds Marigold and runs the demo script in the stand-in host.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)"
repo=$(pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The demo opens the samples and exports into its own folder: it runs in a copy of them.
cp -r samples "$work/samples"
cd "$work"
"$repo/build/default/bin/hostsim" --applications "$work/Applications" --settings "$work/Settings" \
  --plugin "$repo/build/default/bin/Marigold.aip" samples/demo.txt
