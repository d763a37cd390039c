#!/usr/bin/env bash
# Installs what is needed, builds the toolbar and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLIRAWEN_BUILD_TESTS=OFF -DLIRAWEN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target lirawen
exec build/release/src/shell/lirawen
