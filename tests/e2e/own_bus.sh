#!/bin/sh
# Runs a command on a session bus of its own, with a runtime folder of its own. The accessibility
# bus that the session starts puts its socket in the runtime folder, or without one in
# ~/.cache/at-spi, which every session of the user shares: two test runs side by side would each
# find the other's bus there.
runtime=$(mktemp -d) || exit 1
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@"
