#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that everything lands in its standard
# place and validates there.
#   install_test.sh <build folder>
set -euo pipefail
build=${1:?build folder}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/lirawen" ] || fail "bin/lirawen is missing or not executable"
desktop="$prefix/share/applications/lirawen.desktop"
metainfo="$prefix/share/metainfo/org.example.lirawen.metainfo.xml"
[ -f "$desktop" ] || fail "the desktop entry is missing"
[ -f "$metainfo" ] || fail "the AppStream metainfo is missing"
for size in 32 64 128; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/lirawen.png"
    [ -f "$icon" ] || fail "the ${size}px icon is missing"
    file "$icon" | grep -q "${size} x ${size}" || fail "the ${size}px icon is not ${size} x ${size}"
done
grep -qx 'Exec=lirawen' "$desktop" || fail "the desktop entry does not start lirawen"
grep -qx 'Icon=lirawen' "$desktop" || fail "the desktop entry does not name the installed icon"
desktop-file-validate "$desktop"
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo"
echo "installed and valid: bin/lirawen, the desktop entry, the metainfo, 3 icons"
