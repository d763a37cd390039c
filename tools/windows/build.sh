#!/usr/bin/env bash
# Cross-builds the Windows toolbar and its tests on this Debian machine: the Qt it links against
# (built once per machine, see build-qt.sh), the build-time tools natively, then the program with
# mingw-w64. Prints nothing but the build's own progress; the program lands in
# build/windows/bin/lirawen.exe.
#   LIRAWEN_WINDOWS_BUILD  the build folder (default: build/windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
./tools/install-deps.sh
./tools/windows/install-deps.sh
qt=$(./tools/windows/build-qt.sh)
build=${LIRAWEN_WINDOWS_BUILD:-build/windows}

# The layouts and glyph strikes are written by the same tools as on Linux.
host=build/windows-host-tools
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLIRAWEN_BUILD_TESTS=OFF -DLIRAWEN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$host" --target lirawen_layout lirawen_strikes

# A build folder configured against another Qt (one of other options) is configured afresh:
# its cache would hold on to the other Qt.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^Qt6_DIR:PATH=$qt/" "$build/CMakeCache.txt"; then
    rm -f "$build/CMakeCache.txt"
fi
# Qt's own toolchain file finds the cross-built Qt and hands on to the compilers' one.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${LIRAWEN_BUILD_TYPE:-Release} \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DLIRAWEN_HOST_BUILD="$root/$host" -DLIRAWEN_BUILD_BENCHMARKS=ON \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tools/windows/wine-run.sh" \
    -DLIRAWEN_WERROR=${LIRAWEN_WERROR:-OFF} >/dev/null
cmake --build "$build"
