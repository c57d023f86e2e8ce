#!/usr/bin/env bash
# Builds the game's third-party libraries for another platform from Debian's source
# packages, into a cache folder outside the repository:
#
#     scripts/deps/build.sh TARGET [LIBRARY...]
#
# TARGET names a toolchain file in targets/ (web: emscripten). Each library is a recipe
# in recipes/ (the list below is the build order). A library is built again only when
# its Debian source version, its recipe or the target's toolchain file changes. The
# cache is ${BIMLOW_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bimlow-deps}: sources
# in sources/, each target's install tree in TARGET/prefix. See docs/targets.md.
set -euo pipefail

DEPS_DIR=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=common.sh
. "$DEPS_DIR/common.sh"

[ $# -ge 1 ] || { echo "usage: $0 TARGET [LIBRARY...]" >&2; exit 2; }
TARGET=$1
export TARGET
shift
TARGET_FILE="$DEPS_DIR/targets/$TARGET.sh"
[ -f "$TARGET_FILE" ] || { echo "deps: no target '$TARGET' (see $DEPS_DIR/targets)" >&2; exit 2; }

# The build order: a library comes after the ones it links.
ALL_LIBRARIES=(zlib libpng pixman freetype harfbuzz cairo libogg libvorbis
               sdl2 sdl2-image sdl2-ttf sdl2-mixer pugixml)
if [ $# -gt 0 ]; then libraries=("$@"); else libraries=("${ALL_LIBRARIES[@]}"); fi

deps_init "$TARGET"
# shellcheck source=targets/web.sh
. "$TARGET_FILE"
target_setup
for lib in "${libraries[@]}"; do
    deps_build_library "$lib"
done
echo "deps: $TARGET libraries ready in $DEPS_PREFIX"
