#!/usr/bin/env bash
# The window opens where the player left it, under a window manager that sets it off by
# its title bar: five starts in a row keep its place within 2 pixels, a window the player
# moved opens where it was moved to, a --windowed run does not make the next start
# windowed, and the window cannot be made smaller than half the design's size. Runs the game on a virtual screen of its own with openbox as the manager.
# usage: window_place.sh BIMLOW ASSET_DIR WORK_DIR
set -euo pipefail
bimlow=$1 assets=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
# Sanitizer builds: the X11 client library leaves a block behind at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0
config=$XDG_CONFIG_HOME/Tolvane/Velmora/window.json

display=:$((60 + RANDOM % 200))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/wm.log" 2>&1 &
wm=$!
sleep 1

game_pid=
start() {
    "$bimlow" --data "$assets" --fresh "$@" >>"$work/game.log" 2>&1 &
    game_pid=$!
    for _ in $(seq 100); do
        xdotool search --name "Mr Bimlow" >/dev/null 2>&1 && break
        sleep 0.1
    done
    # The manager places the window: wait until its place holds still, and the game has
    # seen it.
    local window last= now
    window=$(xdotool search --name "Mr Bimlow" | head -1)
    for _ in $(seq 40); do
        sleep 0.25
        now=$(xdotool getwindowgeometry "$window" 2>/dev/null | tr -d '\n')
        [ -n "$now" ] && [ "$now" = "$last" ] && break
        last=$now
    done
    sleep 1
}
stop() {
    kill -TERM "$game_pid"
    wait "$game_pid"
}
place() { python3 -c 'import json,sys; c=json.load(open(sys.argv[1])); print(c["x"], c["y"], c["fullscreen"])' "$config"; }
fail() {
    echo "FAIL: $*"
    exit 1
}

start --windowed
stop
read -r x0 y0 full0 <<<"$(place)"
[ "$full0" = True ] || fail "--windowed made the next start windowed ($(cat "$config"))"
for i in 1 2 3 4 5; do
    start --windowed
    stop
    read -r x y _ <<<"$(place)"
    dx=$((x - x0)) dy=$((y - y0))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] || fail "start $i moved the window from $x0,$y0 to $x,$y"
done

# Moved by the player, the window opens where it was moved to.
start --windowed
window=$(xdotool search --name "Mr Bimlow" | head -1)
xdotool windowmove "$window" 100 200
sleep 0.5
read -r wx wy <<<"$(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')"
stop
start --windowed
window=$(xdotool search --name "Mr Bimlow" | head -1)
read -r nx ny <<<"$(xdotool getwindowgeometry --shell "$window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')"
stop
dx=$((nx - wx)) dy=$((ny - wy))
[ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] || fail "moved to $wx,$wy, the window opened at $nx,$ny"
# The window asks its manager never to make it smaller than half the design's size.
start --windowed
hints=$(xprop -id "$(xdotool search --name "Mr Bimlow" | head -1)" WM_NORMAL_HINTS)
stop
grep -q "minimum size: 400 by 240" <<<"$hints" || fail "the window's size hints: $hints"

echo "window place kept: $x0,$y0 over five starts; moved to $wx,$wy and opened at $nx,$ny"
echo "1 passed, 0 failed"
