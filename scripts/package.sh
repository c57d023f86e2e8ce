#!/usr/bin/env bash
# Builds a package of the release game. Kinds:
#   deb   the Debian package, build/release/package/bimlow_VERSION_ARCH.deb, checked
#         with lintian
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-}
case "$kind" in
deb)
    scripts/setup.sh
    cmake --preset release >/dev/null
    cmake --build --preset release -j"$(nproc)" --target bimlow bimlow_assets bimlow_icons \
        bimlow_changelog
    rm -f build/release/package/*.deb
    (cd build/release && cpack -G DEB >/dev/null)
    deb=$(ls build/release/package/*.deb)
    lintian --fail-on error "$deb"
    echo "$deb"
    ;;
*)
    echo "usage: scripts/package.sh deb" >&2
    exit 2
    ;;
esac
