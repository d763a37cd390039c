#!/bin/sh
# Runs a command on a session bus of its own, with a runtime folder and a home of its own. The
# accessibility bus that the session starts puts its socket in the runtime folder, or without one
# in ~/.cache/at-spi, which every session of the user shares: two test runs side by side would
# each find the other's bus there. And it saves the desktop's accessibility setting, once a
# client switches it on, into ~/.config/dconf: in the user's own home, every later toolbar of
# that user would start in keyboard mode.
runtime=$(mktemp -d) || exit 1
trap 'rm -rf "$runtime"' EXIT
mkdir "$runtime/home"
HOME=$runtime/home XDG_CONFIG_HOME=$runtime/home/.config XDG_CACHE_HOME=$runtime/home/.cache \
    XDG_DATA_HOME=$runtime/home/.local/share XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@"
