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
# The demo opens and saves its documents, and exports, in the scratch folder, where the samples
# (the documents and the files they link) are copied.
cp -r samples/. "$work/"
cd "$work"
"$repo/build/default/bin/hostsim" --applications "$work/Applications" --settings "$work/Settings" \
  --plugin "$repo/build/default/bin/Marigold.aip" "$repo/samples/demo.txt"
