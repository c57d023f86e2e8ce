#!/usr/bin/env bash
# Plays scenario scripts headless through the release game and reports, for each, the
# game time it covers, the wall time it took, how many times faster than real time it
# ran, and the peak memory of the run.
#
#   bench/playthrough.sh [SCENARIO...]
#
# Without arguments it plays the whole game: the walkthrough on a fresh save, then the
# extras scenario on the save the walkthrough left (as the tests run them), then the
# show's two chains. A scenario under tests/scenarios/after_walkthrough/ always runs on
# the walkthrough's save.
#
# Build first: cmake --preset release && cmake --build --preset release
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/bimlow
[[ -x $game ]] || { echo "no $game: build the release preset first" >&2; exit 1; }
if (($# == 0)); then
    set -- tests/scenarios/walkthrough.scn tests/scenarios/after_walkthrough/*.scn \
        tests/scenarios/show_acts_*.scn
fi
walkthrough_save=$(mktemp -d)
trap 'rm -rf "$walkthrough_save"' EXIT

printf '%-34s %10s %9s %9s %10s\n' scenario game_s wall_s ratio peak_MiB
for scn in "$@"; do
    [[ -f $scn ]] || continue
    fresh=(--fresh)
    case $scn in
        */walkthrough.scn) save=$walkthrough_save ;;
        */after_walkthrough/*) save=$walkthrough_save fresh=() ;;
        *) save=$(mktemp -d) ;;
    esac
    log=$(mktemp)
    mkdir -p "$log.shots"
    # With --game-time the run ends with the game seconds it covered ("game time: S s").
    /usr/bin/time -f '%e %M' -o "$log.time" \
        env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
        "$game" --headless --game-time --script "$scn" --seed 7 "${fresh[@]}" \
        --save-dir "$save" --screenshot-dir "$log.shots" >"$log" 2>&1 ||
        { echo "$scn failed:"; tail -3 "$log"; }
    read -r wall peak <"$log.time"
    game_s=$(sed -n 's/^game time: \([0-9.]*\) s$/\1/p' "$log" | tail -1)
    game_s=${game_s:-0}
    ratio=$(awk -v g="$game_s" -v w="$wall" 'BEGIN { printf "%.0f", (w > 0 ? g / w : 0) }')
    printf '%-34s %10s %9s %9s %10.1f\n' "$(basename "$scn")" "$game_s" "$wall" "$ratio" \
        "$(awk -v k="$peak" 'BEGIN { print k / 1024 }')"
    [[ $save == "$walkthrough_save" ]] || rm -rf "$save"
    rm -rf "$log" "$log.time" "$log.shots"
done
