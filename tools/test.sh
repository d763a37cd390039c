#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test. The end-to-end tests start
# their own virtual displays and window managers.
#   LIRAWEN_SANITIZE=ON  builds and tests with AddressSanitizer and UndefinedBehaviorSanitizer
#   LIRAWEN_WERROR=ON    treats compiler warnings as errors
#   LIRAWEN_WINDOWS=OFF  leaves out the Windows build and its tests under Wine (tools/windows/),
#                        which the first time builds Qt for Windows (about half an hour)
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/install-deps.sh
./tools/install-test-deps.sh
sanitize=${LIRAWEN_SANITIZE:-OFF}
build=${LIRAWEN_BUILD_DIR:-build/debug}
[ "$sanitize" = ON ] && build=${LIRAWEN_BUILD_DIR:-build/sanitize}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${LIRAWEN_BUILD_TYPE:-Debug} \
    -DLIRAWEN_WERROR=${LIRAWEN_WERROR:-OFF} -DLIRAWEN_SANITIZE="$sanitize" >/dev/null
cmake --build "$build"
if [ "$sanitize" = ON ]; then
    # Every test, and every program a test starts, reports leaks but those of the system
    # libraries listed in the suppressions.
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
./tools/guarded-suite.sh ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
if [ "${LIRAWEN_WINDOWS:-ON}" = ON ]; then
    ./tools/windows/test.sh
fi
