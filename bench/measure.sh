#!/usr/bin/env bash
# Builds the measured programs in a Release build folder of their own and measures the toolbar
# beside its bare Qt yardsticks, and the guidance video beside mpv's own player (see measure.py).
# Arguments after the folder go to measure.py.
#
#   bench/measure.sh [BUILD_DIR] [--runs N] [--rounds N] [--seconds S] [--repetitions N]
#                    [--only start|hover|benchmarks|guidance|wine]...
#
# The wine part, asked for alone, cross-builds the Windows toolbar first (tools/windows/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
shift || true
# Only what the parts asked for is built.
declare -A part_targets=(
    [start]="lirawen bare_window paint_watch"
    [hover]="lirawen bare_poll bare_wakeup"
    [benchmarks]="bench_redraw bench_hover_tick bench_form1_build bench_picture_decode"
    [guidance]="lirawen frame_watch player_probe"
    [wine]="paint_watch"
)
parts=()
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
    [ "${args[i]}" = --only ] && parts+=("${args[i + 1]:-}")
done
[ ${#parts[@]} -eq 0 ] && parts=(start hover benchmarks guidance)
for part in "${parts[@]}"; do
    [ "$part" = wine ] && "$root/tools/windows/build.sh" >/dev/null
done
targets=()
for part in "${parts[@]}"; do
    [ -n "${part_targets[$part]:-}" ] && targets+=(${part_targets[$part]})
done
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
ninja -C "$build" -j2 "${targets[@]}" >/dev/null
exec python3 "$root/bench/measure.py" "$build" "$@"
