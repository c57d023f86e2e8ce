#!/usr/bin/env bash
# The whole game's cost while nothing moves: runs the game in a window on a virtual X
# server (Xvfb, 1920 x 1080) for 20 s on the start screen, on the podium with the curtain
# open and on an office wall, and reports the CPU seconds spent in those 20 s and the
# peak resident memory, both read from /proc. The start screen's film animates; the
# podium and the wall are still. A last run on the start screen with vsync forced off
# reports the frames drawn per second.
#
# Usage: bench/process_bench.sh [BUILD_DIR]   (default build/release)
#   BENCH_SECONDS=20      the measured time of each run
#   BENCH_WINDOW=800x480  a window of that size instead of the one the game chooses
#   BENCH_SHOTS=DIR       a screenshot of each run's screen at its end, to check the view
# Needs Xvfb and xdotool (scripts/setup.sh installs them); screenshots need imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${BENCH_SECONDS:-20}
game=$build/bimlow
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "process_bench: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
done
[ -x "$game" ] || { echo "process_bench: no game at $game (build it first)" >&2; exit 1; }

work=$(mktemp -d)
screen=:$((60 + RANDOM % 200))
Xvfb "$screen" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$screen
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
# The window the game remembers lives here, apart from the player's own.
export XDG_CONFIG_HOME=$work/config
sleep 1

# The saves the podium and the wall start from, made by headless scripts.
for scene in podium wall; do
    "$game" --headless --script bench/scenes/$scene.scn --seed 1 --save-dir "$work/$scene" \
        >"$work/$scene.prepare.log" || { cat "$work/$scene.prepare.log"; exit 1; }
done
mkdir -p "$work/start"

ticks=$(getconf CLK_TCK)
# User plus system CPU ticks of a process so far.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# Taps the start screen's button (at 400, 372 of the 800 x 480 design, letterboxed).
tap_continue() {
    local window geometry w h
    window=$(xdotool search --sync --onlyvisible --pid "$1" | head -1)
    geometry=$(xdotool getwindowgeometry --shell "$window")
    w=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    h=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    read -r x y < <(awk -v w="$w" -v h="$h" 'BEGIN {
        s = w / 800 < h / 480 ? w / 800 : h / 480
        printf "%d %d\n", (w - 800 * s) / 2 + 400 * s, (h - 480 * s) / 2 + 372 * s }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# The window the game opens: remembered in its config file, so a set size is written there.
place_window() {
    [ -n "${BENCH_WINDOW:-}" ] || return 0
    mkdir -p "$XDG_CONFIG_HOME/Tolvane/Velmora"
    printf '{"x": 0, "y": 0, "width": %d, "height": %d, "fullscreen": false}\n' \
        "${BENCH_WINDOW%x*}" "${BENCH_WINDOW#*x}" >"$XDG_CONFIG_HOME/Tolvane/Velmora/window.json"
}

# run NAME SAVE_DIR TAP [extra game options...]: one measured run.
run() {
    local name=$1 save=$2 tap=$3
    shift 3
    place_window
    "$game" --windowed --seed 1 --save-dir "$save" "$@" >"$work/$name.log" 2>&1 &
    game_pid=$!
    sleep 16 # the studio film, then the start screen
    if [ "$tap" = tap ]; then
        tap_continue "$game_pid"
        sleep 4 # the fade into the view, the view settling
    fi
    local before after peak
    before=$(cpu_ticks "$game_pid")
    sleep "$seconds"
    after=$(cpu_ticks "$game_pid")
    peak=$(peak_kb "$game_pid")
    if [ -n "${BENCH_SHOTS:-}" ]; then
        mkdir -p "$BENCH_SHOTS"
        import -window root "$BENCH_SHOTS/$name.png" || true
    fi
    kill -TERM "$game_pid"
    wait "$game_pid" || true
    game_pid=
    awk -v n="$name" -v c=$((after - before)) -v t="$ticks" -v p="$peak" -v s="$seconds" \
        'BEGIN { printf "%-14s %6.2f CPU-s in %d s   peak RSS %6.1f MB\n", n, c / t, s, p / 1024 }'
}

echo "window: ${BENCH_WINDOW:-as the game chooses it}"
run start "$work/start" no
run podium "$work/podium" tap
run wall "$work/wall" tap
if "$game" --help | grep -q -- --show-fps; then
    SDL_RENDER_VSYNC=0 run start-novsync "$work/start" no --show-fps
    # The game's own count over the whole run (the studio film and the start screen).
    awk '/^frames:/ { printf "vsync off: %d frames drawn in %.1f s, %.1f per second\n", $2, $(NF-1), $2 / $(NF-1) }' \
        "$work/start-novsync.log"
fi
