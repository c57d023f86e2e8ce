#!/usr/bin/env bash
# Builds the game for 64-bit Windows with Debian's MinGW-w64 cross compilers:
#
#     scripts/windows.sh [HOST_BUILD]
#
# first the libraries (scripts/deps/build.sh windows, cached outside the repository),
# then the asset folder and the icon in a build for this machine (HOST_BUILD, by
# default build/release), then build/windows/ with bimlow.exe beside assets\, and the
# zip a player unpacks and runs, build/windows/package/bimlow-VERSION-windows.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
host=${1:-build/release}
scripts/setup.sh
scripts/deps/build.sh windows
scripts/deps/build.sh windows nlohmann-json curl

if [ "$host" = build/release ] && [ ! -f build/release/CMakeCache.txt ]; then
    cmake --preset release >/dev/null
fi
cmake --build "$host" -j"$(nproc)" --target bimlow_assets bimlow_icons
prefix=${BIMLOW_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bimlow-deps}/windows/prefix
# CMake keeps what it found in a prefix: a build made with another one starts afresh.
if [ -f build/windows/CMakeCache.txt ] &&
    ! grep -qxF "BIMLOW_DEPS_PREFIX:PATH=$prefix" build/windows/CMakeCache.txt; then
    rm -f build/windows/CMakeCache.txt
fi
cmake --preset windows -DBIMLOW_HOST_BUILD="$(cd "$host" && pwd)" -DBIMLOW_DEPS_PREFIX="$prefix" \
    >/dev/null
cmake --build --preset windows -j"$(nproc)"
rm -f build/windows/package/*.zip
(cd build/windows && cpack >/dev/null)
ls build/windows/package/*.zip
