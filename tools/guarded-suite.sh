#!/usr/bin/env bash
# Runs a test suite, given as the command to run, with a home and settings folders of its own,
# and fails it where it changed the user's own settings, data or caches or left a program of its
# own running (tests/support/suite_guard.py).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
guard=$root/tests/support/suite_guard.py
state=$(mktemp)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
python3 "$guard" begin "$state" >/dev/null
status=0
LIRAWEN_SUITE=$state HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache "$@" || status=$?
python3 "$guard" end "$state" || { [ "$status" -ne 0 ] || status=1; }
exit "$status"
