#!/usr/bin/env bash
# The browser test (browser_test.mjs) of the browser build in build/web: installs
# Debian's chromium and node (npm) when missing, the pinned puppeteer-core from
# package-lock.json, then plays the game in headless chromium.
set -euo pipefail
cd "$(dirname "$0")"
. ../../scripts/deps/common.sh
deps_install_packages chromium
# A node installed from elsewhere brings its own npm; Debian's npm would replace it.
command -v node >/dev/null || deps_install_packages nodejs
command -v npm >/dev/null || deps_install_packages npm
if [ ! -d node_modules/puppeteer-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund --loglevel=error
fi
exec node browser_test.mjs ../../build/web
