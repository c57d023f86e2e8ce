#!/usr/bin/env bash
# A monkey run of any length and seed under the sanitizer build (docs/monkey.md):
#   tools/monkey.sh [EVENTS] [SEED]
# Builds the asan preset, writes the random script, plays it, and says what happened.
# Exit status 0 when the run was clean; the script and the game's output stay in
# build/asan/monkey-runs/seed-SEED/ for a replay.
set -euo pipefail
cd "$(dirname "$0")/.."
events="${1:-500000}"
seed="${2:-$RANDOM}"
build=build/asan
work="$build/monkey-runs/seed-$seed"

cmake --preset asan >/dev/null
cmake --build --preset asan -j"${JOBS:-8}" --target bimlow monkey >/dev/null
rm -rf "$work"
mkdir -p "$work"
"$build/monkey" --seed "$seed" --events "$events" --assets "$build/assets" --out "$work/monkey.scn"

# A hang is no end within a generous time per event; the abort then prints the stack.
limit=$((600 + events / 20))
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:handle_abort=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
start=$(date +%s)
status=0
timeout --signal=ABRT "$limit" "$build/bimlow" --headless --script "$work/monkey.scn" \
    --seed "$seed" --save-dir "$work/save" --data "$build/assets" \
    >"$work/out.txt" 2>"$work/err.txt" || status=$?
seconds=$(($(date +%s) - start))

tail -n 3 "$work/out.txt"
if [ "$status" -ne 0 ] || grep -qE "AddressSanitizer|LeakSanitizer|runtime error" "$work/err.txt"; then
    [ "$status" -eq 124 ] && echo "no end within $limit s: a hang (the stack is below)"
    tail -n 40 "$work/err.txt"
    echo "monkey: seed $seed, $events events: FAILED (status $status) after $seconds s"
    echo "replay: $build/bimlow --headless --script $work/monkey.scn --seed $seed --save-dir /tmp/replay --data $build/assets"
    exit 1
fi
echo "monkey: seed $seed, $events events: clean in $seconds s"
