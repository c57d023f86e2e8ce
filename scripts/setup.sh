#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when missing.
# Runs apt-get as root, or through sudo otherwise. Safe to run again.
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev
    libcairo2-dev libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libx11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-noto-core fonts-noto-cjk
    sox libsox-fmt-base espeak-ng libvorbis-dev fluidsynth fluid-soundfont-gm
    appstream desktop-file-utils dpkg-dev lintian
    xvfb xauth xdotool openbox x11-utils
    wine wine64 x11-apps netpbm
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "setup: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
