#!/usr/bin/env bash
# The whole game's cost in a window on a virtual X server (Xvfb, 1920 x 1080): each run
# starts the game, brings it to one view, and reads from /proc the CPU seconds it spends
# in the next 20 s and its peak resident memory. The views:
#   start    the start screen (its light wanders)
#   credits  the scrolling credits, opened from the pause menu of the start screen
#   podium   the podium with the curtain open (still)
#   wall     an office wall (still)
#   party    the party with its thirty guests in
#   trick    the animals' trick while the cup of tea is dragged round over it
# Each view runs at each window size, several times; the table gives the median and
# the range of the CPU seconds, and the largest peak memory of the runs.
#
# Given several game builds, every run is made with each of them side by side (at the
# same time, on X servers of their own), so that a comparison sees the same machine.
#
# Usage: bench/process_bench.sh [BUILD_DIR...]   (default build/release)
#   BENCH_SECONDS=20              the measured time of each run
#   BENCH_SIZES="1000x600 1400x840"  the window sizes
#   BENCH_VIEWS="start credits podium wall party trick"
#   BENCH_RUNS=3                  runs of each view at each size
#   BENCH_JOBS=2                  views measured at the same time (per build)
#   BENCH_SHOTS=DIR               a screenshot of each run's screen at its end (xwd, netpbm)
# Needs Xvfb and xdotool (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
(($# > 0)) || set -- build/release
seconds=${BENCH_SECONDS:-20}
sizes=${BENCH_SIZES:-1000x600 1400x840}
views=${BENCH_VIEWS:-start credits podium wall party trick}
runs=${BENCH_RUNS:-3}
jobs=${BENCH_JOBS:-2}
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || { echo "process_bench: $tool is missing (scripts/setup.sh)" >&2; exit 1; }
done
for build in "$@"; do
    [ -x "$build/bimlow" ] || { echo "process_bench: no game at $build/bimlow (build it first)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ticks=$(getconf CLK_TCK)

# The saves the views start from, made by headless scripts (once per build).
prepare() {
    local build=$1 dir=$2 scene
    for scene in podium wall party trick; do
        "$build/bimlow" --headless --script bench/scenes/$scene.scn --seed 1 \
            --save-dir "$dir/$scene" >"$dir/$scene.prepare.log" ||
            { cat "$dir/$scene.prepare.log" >&2; return 1; }
    done
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
# The process's own memory (heap, and the software renderer's textures), without the
# mapped libraries.
anon_kb() { awk '/^RssAnon:/ { print $2 }' "/proc/$1/status"; }

# click WINDOW X Y [press|release|move]: the pointer at (X, Y) of the 800 x 480 design,
# which the window shows scaled to fit and centred.
point() {
    local geometry w h
    geometry=$(xdotool getwindowgeometry --shell "$1")
    w=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    h=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    awk -v w="$w" -v h="$h" -v x="$2" -v y="$3" 'BEGIN {
        s = w / 800 < h / 480 ? w / 800 : h / 480
        printf "%d %d\n", (w - 800 * s) / 2 + x * s, (h - 480 * s) / 2 + y * s }'
}
click() {
    local px py
    read -r px py < <(point "$1" "$2" "$3")
    xdotool mousemove --window "$1" "$px" "$py" click 1
}

# Drags the cup of tea of the animals' trick round in circles until killed.
drag_round() {
    local window=$1 px py
    read -r px py < <(point "$window" 400 59)
    xdotool mousemove --window "$window" "$px" "$py" mousedown 1
    local i=0
    while true; do
        read -r px py < <(awk -v i=$i 'BEGIN { a = i * 0.15
            printf "%.1f %.1f\n", 400 + 60 * cos(a), 110 + 40 * sin(a) }')
        read -r px py < <(point "$window" "$px" "$py")
        xdotool mousemove --window "$window" "$px" "$py"
        sleep 0.03
        i=$((i + 1))
    done
}

# measure BUILD VIEW SIZE TAG: one run on an X server of its own; prints
# "TAG VIEW SIZE CPU-SECONDS PEAK-RSS-KB PEAK-HEAP-KB".
measure() {
    local build=$1 view=$2 size=$3 tag=$4 dir save screen xvfb pid window mover=
    dir=$(mktemp -d "$work/run.XXXX")
    screen=:$((100 + RANDOM % 800))
    Xvfb "$screen" -screen 0 1920x1080x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    xvfb=$!
    sleep 1
    export DISPLAY=$screen XDG_CONFIG_HOME=$dir/config
    # The window the game remembers is set to the size measured.
    mkdir -p "$XDG_CONFIG_HOME/Tolvane/Velmora"
    printf '{"x": 0, "y": 0, "width": %d, "height": %d, "fullscreen": false}\n' \
        "${size%x*}" "${size#*x}" >"$XDG_CONFIG_HOME/Tolvane/Velmora/window.json"
    case $view in
        start | credits) save=$dir/start ;;
        *) save=$dir/$view && cp -r "$work/saves.$tag/$view" "$save" ;;
    esac
    mkdir -p "$save"
    "$build/bimlow" --windowed --seed 1 --save-dir "$save" >"$dir/game.log" 2>&1 &
    pid=$!
    sleep 16 # the studio film, then the start screen
    window=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
    case $view in
        start) ;;
        credits) # the pause menu, its info page, the credits
            click "$window" 770 30 && sleep 1.5
            click "$window" 520 30 && sleep 1
            click "$window" 400 350 && sleep 2 ;;
        *) click "$window" 400 372 && sleep 4 ;; # on into the game; the view settles
    esac
    if [ "$view" = trick ]; then
        drag_round "$window" &
        mover=$!
        sleep 1
    fi
    local before after peak heap=0 anon t start end
    start=$(date +%s.%N)
    before=$(cpu_ticks "$pid")
    for ((t = 0; t < seconds * 4; t++)); do # the heap sampled four times a second
        sleep 0.25
        anon=$(anon_kb "$pid")
        ((anon > heap)) && heap=$anon
    done
    after=$(cpu_ticks "$pid")
    end=$(date +%s.%N)
    peak=$(peak_kb "$pid")
    if [ -n "${BENCH_SHOTS:-}" ] && command -v xwd >/dev/null; then
        mkdir -p "$BENCH_SHOTS"
        xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$BENCH_SHOTS/$tag-$view-$size.png" || true
    fi
    [ -n "$mover" ] && { kill "$mover"; wait "$mover" 2>/dev/null || true; }
    kill -TERM "$pid"
    wait "$pid" || true
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    # Scaled to exactly the measured seconds (the sampling makes the wait a little longer).
    awk -v c=$((after - before)) -v t="$ticks" -v s="$seconds" -v a="$start" -v b="$end" \
        'BEGIN { printf "%.2f", c / t * s / (b - a) }' >"$dir/cpu"
    echo "$tag $view $size $(cat "$dir/cpu") $peak $heap"
}

tags=()
for build in "$@"; do
    tag=$(basename "$build")
    tags+=("$tag")
    mkdir -p "$work/saves.$tag"
    prepare "$build" "$work/saves.$tag"
done

# Every run of every view, the builds of one run side by side.
results=$work/results
: >"$results"
running=0
for ((r = 1; r <= runs; r++)); do
    for size in $sizes; do
        for view in $views; do
            for build in "$@"; do
                measure "$build" "$view" "$size" "$(basename "$build")" >>"$results" &
            done
            running=$((running + 1))
            if ((running >= jobs)); then
                wait
                running=0
            fi
        done
    done
done
wait

echo "CPU seconds in $seconds s: median [lowest-highest] of $runs runs;" \
    "heap (RssAnon) and RSS: the largest peak of the runs, MB"
printf '%-8s %-9s' view size
for tag in "${tags[@]}"; do printf ' | %-21s %6s %6s' "$tag CPU-s" heap RSS; done
printf '\n'
for view in $views; do
    for size in $sizes; do
        printf '%-8s %-9s' "$view" "$size"
        for tag in "${tags[@]}"; do
            awk -v t="$tag" -v v="$view" -v s="$size" '$1 == t && $2 == v && $3 == s {
                    c[n++] = $4; if ($5 > p) p = $5; if ($6 > h) h = $6 }
                END {
                    if (n == 0) { printf " | %-21s %6s %6s", "-", "-", "-"; exit }
                    for (i = 0; i < n; i++) for (j = i + 1; j < n; j++)
                        if (c[j] < c[i]) { x = c[i]; c[i] = c[j]; c[j] = x }
                    m = n % 2 ? c[(n - 1) / 2] : (c[n / 2 - 1] + c[n / 2]) / 2
                    printf " | %5.2f [%5.2f-%5.2f]    %6.1f %6.1f", m, c[0], c[n - 1], h / 1024, p / 1024 }' "$results"
        done
        printf '\n'
    done
done
