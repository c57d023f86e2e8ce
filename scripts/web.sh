#!/usr/bin/env bash
# The game in a web browser.
#
#     scripts/web.sh          installs what is missing, builds the libraries for the
#                             browser (once per Debian version, in a cache outside the
#                             repository) and the game into build/web/
#     scripts/web.sh serve    builds if needed and serves build/web/ on 127.0.0.1
#                             (port 8080, or the number given after "serve")
#
# The packed assets are a desktop build's asset folder (its placeholder sounds and the
# icon are made by host tools): build/release, or the preset in BIMLOW_WEB_ASSETS_FROM.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = serve ]; then
    port=${2:-8080}
    [ -f build/web/index.html ] && [ -f build/web/bimlow.wasm ] || scripts/web.sh
    echo "Mr Bimlow in the browser: http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 -m http.server --bind 127.0.0.1 --directory build/web "$port"
fi

jobs=${BIMLOW_JOBS:-$(nproc)}
scripts/setup.sh
BIMLOW_JOBS=$jobs scripts/deps/build.sh web
deps_cache=${BIMLOW_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bimlow-deps}

native=${BIMLOW_WEB_ASSETS_FROM:-release}
cmake --preset "$native" >/dev/null
cmake --build --preset "$native" -j"$jobs" --target bimlow_assets bimlow_icons

cmake --preset web -DBIMLOW_DEPS_PREFIX="$deps_cache/web/prefix" \
    -DBIMLOW_WEB_ASSETS="$PWD/build/$native/assets" >/dev/null
cmake --build --preset web -j"$jobs"
echo "web: build/web is ready (scripts/web.sh serve to play it)"
