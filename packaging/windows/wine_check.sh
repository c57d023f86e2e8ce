#!/usr/bin/env bash
# The Windows build under Wine, as a player gets it: the zip unpacked, bimlow.exe run.
#
#   wine_check.sh prepare PACKAGE_DIR WORK     unpacks the zip of PACKAGE_DIR into WORK and
#                                              makes the Wine prefix (kept between runs)
#   wine_check.sh headless WORK SCENARIO STOP  plays SCENARIO up to its line STOP with the
#                                              .exe's headless driver
#   wine_check.sh window WORK                  starts the game in a window on a virtual X
#                                              server, takes a screenshot of the start
#                                              screen (not black), closes the window as a
#                                              player does and finds the window settings
#                                              and the save in the roaming app data folder
# Needs wine and wine64; the window also Xvfb, xwd (x11-apps) and netpbm.
set -euo pipefail
mode=$1
shift

export WINEDEBUG=-all
# No prompts to install Wine's .NET and HTML engines: the game needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

use_work() {
    work=$1
    export WINEPREFIX="$work/prefix"
    game="$work/game"
    exe=$(find "$game" -name bimlow.exe | head -n 1)
    [ -n "$exe" ] || { echo "wine_check: no bimlow.exe in $game (run prepare)" >&2; exit 1; }
}

case "$mode" in
prepare)
    packages=$1 work=$2
    zip=$(ls "$packages"/bimlow-*-windows.zip 2>/dev/null | head -n 1)
    [ -n "$zip" ] || { echo "wine_check: no zip in $packages: run scripts/windows.sh" >&2; exit 1; }
    rm -rf "$work/game"
    mkdir -p "$work/game"
    (cd "$work/game" && cmake -E tar xf "$zip")
    if [ ! -f "$work/prefix/system.reg" ]; then
        WINEPREFIX="$work/prefix" wineboot -i >"$work/wineboot.log" 2>&1
    fi
    WINEPREFIX="$work/prefix" wineserver -w
    echo "unpacked $(basename "$zip") ($(du -k "$zip" | cut -f1) KiB)"
    ;;
headless)
    use_work "$1"
    scenario=$2 stop=$3
    part="$work/part.scn"
    # The scenario up to (not including) the line STOP.
    awk -v stop="$stop" '$0 == stop { exit } { print }' "$scenario" >"$part"
    rm -rf "$work/saves" "$work/shots"
    mkdir -p "$work/saves" "$work/shots"
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy wine "$exe" --headless \
        --script "$(winepath -w "$part")" --seed 7 --fresh \
        --save-dir "$(winepath -w "$work/saves")" --screenshot-dir "$(winepath -w "$work/shots")" \
        | tee "$work/headless.out"
    wineserver -w
    grep -Eq '^[0-9]+ passed, 0 failed' "$work/headless.out"
    ;;
window)
    use_work "$1"
    appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Tolvane/Velmora"
    rm -rf "$appdata"
    # A free display of Xvfb's own choosing.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null || true' EXIT
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    # A real window (the tests' environment may name SDL's dummy video driver); no
    # sound card. A Wine server left by a run without a display would give the game a
    # desktop without one: this run starts its own.
    unset SDL_VIDEODRIVER
    wineserver -k 2>/dev/null || true
    wineserver -w
    SDL_AUDIODRIVER=dummy wine "$exe" --windowed >"$work/window.out" 2>&1 &
    game_pid=$!
    # The studio's film runs eight seconds, then the start screen fades in; a slow
    # machine gets a few seconds more.
    sleep 14
    for _ in $(seq 15); do
        xwd -root -silent >"$work/start.xwd"
        mean=$(xwdtopnm "$work/start.xwd" 2>/dev/null | pamsumm -mean -brief -normalize)
        awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' && break
        sleep 1
    done
    xwdtopnm "$work/start.xwd" 2>/dev/null | pnmtopng >"$work/start.png" 2>/dev/null
    echo "screenshot $work/start.png: mean brightness $mean (0 black, 1 white)"
    # Closing the window as a player does: the game saves and remembers the window.
    wine taskkill /IM bimlow.exe >/dev/null 2>&1 || true
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        echo "the game did not quit when its window was closed"
        wineserver -k
        exit 1
    fi
    status=0
    wait "$game_pid" || status=$?
    wineserver -w
    [ "$status" -eq 0 ] || { echo "the game ended with $status:"; cat "$work/window.out"; exit 1; }
    awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' ||
        { echo "the start screen is black"; exit 1; }
    for f in window.json saveGame.sav; do
        [ -s "$appdata/$f" ] || { echo "no $f in $appdata"; ls -la "$appdata" || true; exit 1; }
    done
    echo "window settings and save in the roaming app data folder: $(ls "$appdata" | tr '\n' ' ')"
    ;;
*)
    echo "usage: wine_check.sh prepare|headless|window ..." >&2
    exit 2
    ;;
esac
