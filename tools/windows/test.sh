#!/usr/bin/env bash
# Builds the Windows toolbar (build.sh) and runs its tests under Wine: the unit suites, run by
# ctest through the build's Wine wrapper, and the end-to-end tests of the real program on
# virtual displays, the packages' silent install and uninstall among them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
./tools/install-test-deps.sh
./tools/windows/build.sh
build=${LIRAWEN_WINDOWS_BUILD:-build/windows}
./tools/windows/package.sh >/dev/null
# The Wine prefix is made once, before tests start side by side.
./tools/windows/wine-run.sh cmd /c exit >/dev/null 2>&1 || true
./tools/guarded-suite.sh ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
