#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test. The end-to-end tests start
# their own virtual displays and window managers.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
build=${LIRAWEN_BUILD_DIR:-build/debug}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${LIRAWEN_BUILD_TYPE:-Debug} \
    -DLIRAWEN_WERROR=${LIRAWEN_WERROR:-OFF} >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
