#!/usr/bin/env bash
# Takes the README's picture of the toolbar: the real program on a virtual display of its own,
# framed by a window manager, cropped to the window.
#   tools/screenshot.sh <path to lirawen> <output.png>
set -euo pipefail
program=${1:?path to the lirawen executable}
output=${2:?output PNG}
tmp=$(mktemp -d)
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x200x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$tmp"' EXIT
for _ in $(seq 50); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$tmp/display")" XDG_RUNTIME_DIR="$tmp"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
openbox --sm-disable >/dev/null 2>&1 &
sleep 1
"$program" >/dev/null 2>&1 &
xdotool search --sync --onlyvisible --name Lirawen >/dev/null
sleep 1
xwd -root -silent | /usr/bin/convert xwd:- -crop 1026x115+0+0 +repage "$output"
kill "$xvfb"
