#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test: unit tests, the content check and
# the scenario scripts; builds the Windows version (scripts/windows.sh) and tests its
# zip under Wine; builds the browser version (scripts/web.sh) and plays it in headless
# chromium (tests/web/run.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset asan -DBIMLOW_WINE_TESTS=ON >/dev/null
cmake --build --preset asan -j"$(nproc)"
scripts/windows.sh build/asan
BIMLOW_WEB_ASSETS_FROM=asan scripts/web.sh
tests/web/run.sh
ctest --preset asan -j"$(nproc)"
