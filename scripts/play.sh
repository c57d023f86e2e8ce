#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Extra arguments go
# to the game (try --windowed or --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target bimlow bimlow_assets
exec build/release/bimlow "$@"
