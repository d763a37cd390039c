#!/usr/bin/env bash
# Builds the measured programs in a Release build folder of their own and measures the toolbar
# beside its bare Qt yardsticks, and the guidance video beside mpv's own player (see measure.py).
# Arguments after the folder go to measure.py.
#
#   bench/measure.sh [BUILD_DIR] [--runs N] [--rounds N] [--seconds S] [--repetitions N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
shift || true
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" -j2 lirawen bare_window bare_poll paint_watch frame_watch player_probe \
    bench_redraw bench_hover_tick bench_form1_build bench_picture_decode >/dev/null
exec python3 "$root/bench/measure.py" "$build" "$@"
