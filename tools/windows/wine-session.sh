#!/usr/bin/env bash
# Starts (start) or ends (end) the one Wine session that the unit tests of a ctest run share, in
# the build's Wine prefix (wine-run.sh's), without a display: the unit tests paint on images. ctest
# runs it before the first unit test and after the last.
#
# Left to itself, Debian's server ends a moment after the last program of the prefix ends, and
# exits regardless of any program that started meanwhile: one test ending as the next starts
# kills that one at start. And the programs a session starts for itself (services, the desktop)
# keep the output of the program that made them start, which ctest then waits on until they end.
# So the server is made to stay, and the session's programs are started here, with no output of a
# test's. Wine closes the desktop a second after the last program that uses it, and the next
# program would start it again with its own output: a program that waits for ever holds it.
#
# No program with a window may run in this session: its desktop has no display, and a program
# that joins it cannot make a window, whatever display it was given (the end-to-end tests run in
# prefixes of their own, tests/windows/wine_session.py).
#   LIRAWEN_WINEPREFIX  the prefix (default: the one wine-run.sh uses)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=${LIRAWEN_WINEPREFIX:-$root/build/windows/wineprefix}
export LIRAWEN_WINEPREFIX=$WINEPREFIX
unset DISPLAY WAYLAND_DISPLAY
input=$WINEPREFIX.session-input
log=$WINEPREFIX.session.log

case "${1:-}" in
start)
    mkdir -p "$WINEPREFIX"
    # A server from before (the tests' listing, a run that stopped) goes first, with its programs.
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w
    # A new prefix is made first (wine-run.sh), in a session of its own that ends when it is made:
    # its server writes the registry out only then, which a server that stays would not do.
    "$root/tools/windows/wine-run.sh" cmd.exe /c exit </dev/null >/dev/null 2>&1
    wineserver -w
    # Debian's wrapper asks for -p0; the later -p wins: the server stays until ended.
    wineserver -p </dev/null >/dev/null 2>&1
    # The holder: a command shell that asks for the desktop, which starts it, says so and then
    # waits on an input that never ends (the pipe is open for writing too).
    rm -f "$input"
    mkfifo "$input"
    setsid "$root/tools/windows/wine-run.sh" cmd.exe /c \
        "rundll32.exe user32.dll,GetDesktopWindow & echo lirawen-session-up & pause" \
        0<>"$input" >"$log" 2>&1 &
    holder=$!
    # Booting a prefix on a loaded machine takes a while; nothing here depends on how long.
    for _ in $(seq 600); do
        grep -q lirawen-session-up "$log" && exit 0
        kill -0 "$holder" 2>/dev/null || break
        sleep 1
    done
    echo "the Wine session did not come up:" >&2
    cat "$log" >&2
    exit 1
    ;;
end)
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w
    rm -f "$input" "$log"
    ;;
*)
    echo "usage: $0 start|end" >&2
    exit 2
    ;;
esac
