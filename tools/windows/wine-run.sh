#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, in a Wine prefix of the build's own so that the
# user's is never touched, and with Wine's own messages off but one: a library the program cannot
# load, for which Wine would otherwise end it without a word. ctest runs every Windows test
# through it.
#   LIRAWEN_WINEPREFIX  the prefix (default: build/windows/wineprefix under the checkout)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
export WINEPREFIX=${LIRAWEN_WINEPREFIX:-$root/build/windows/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all,err+module}
# No browser engine or .NET runtime is wanted, so Wine never asks to install one; and Wine's menu
# builder stays off, which would write the prefix's shortcuts and file types into the user's own
# menus and settings.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    # Made once, under a lock: tests that start side by side would each begin making it. The
    # registry file appears only as the server writes it out, when the boot's session ends: the
    # lock is held until then, and not handed to the session's programs, which outlive the boot.
    mkdir -p "$WINEPREFIX"
    (flock 9; [ -f "$WINEPREFIX/system.reg" ] \
        || { wine wineboot --init >/dev/null 2>&1 9>&-; wineserver -w 9>&-; }) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
