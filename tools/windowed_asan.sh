#!/usr/bin/env bash
# Runs a sanitizer build of the game in a window, for a run on a virtual X screen
# (Xvfb): the leak check stays on, with the project's suppressions, and Mesa's software
# GL driver stays loaded until the check has run (tests/lsan.supp says why).
#
#   tools/windowed_asan.sh build/asan/bimlow --windowed [game options...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
driver=${BIMLOW_GL_DRIVER:-/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -f "$driver" ]; then
    export LD_PRELOAD="$driver${LD_PRELOAD:+:$LD_PRELOAD}"
fi
exec "$@"
