#!/usr/bin/env bash
# Installs the build into a temporary prefix whose path has a space in it, as a user's may, and
# checks that everything lands in its standard place and validates there, that the desktop entry
# starts the installed program with the prefix off the PATH, and that the uninstall target takes
# it all away again.
#   install_test.sh <build folder>
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
prefix="$top/a prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
program="$prefix/bin/lirawen"
[ -x "$program" ] || fail "bin/lirawen is missing or not executable"
desktop="$prefix/share/applications/lirawen.desktop"
metainfo="$prefix/share/metainfo/org.example.lirawen.metainfo.xml"
manual="$prefix/share/man/man1/lirawen.1.gz"
svg="$prefix/share/icons/hicolor/scalable/apps/lirawen.svg"
for file in "$desktop" "$metainfo" "$manual" "$svg"; do
    [ -f "$file" ] || fail "${file#"$prefix/"} is missing"
done
for size in 32 64 128; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/lirawen.png"
    [ -f "$icon" ] || fail "the ${size}px icon is missing"
    file "$icon" | grep -q "${size} x ${size}" || fail "the ${size}px icon is not ${size} x ${size}"
done
rsvg-convert -w 256 -h 256 "$svg" | file - | grep -q "256 x 256" || fail "the SVG icon does not draw"

# The entry names the installed program, whatever the prefix, and starts it with the prefix off
# the PATH, as a menu does on a desktop whose session does not know ~/.local/bin.
grep -qxF "Exec=\"$program\"" "$desktop" || fail "the desktop entry does not start $program"
grep -qxF "TryExec=$program" "$desktop" || fail "the desktop entry does not try $program"
grep -qx 'Icon=lirawen' "$desktop" || fail "the desktop entry does not name the installed icon"
grep -qxF "Exec=\"$program\" --keyboard" "$desktop" ||
    fail "the desktop entry's keyboard mode action does not start $program --keyboard"
desktop-file-validate "$desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
status=0
env -i PATH=/usr/bin:/bin HOME="$top" QT_QPA_PLATFORM=offscreen \
    timeout 3 sh -c "exec $exec_line" >/dev/null 2>&1 || status=$?
[ "$status" = 124 ] || fail "the desktop entry's command ended with status $status, not running"

appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo"

# The manual reads without a warning and tells of every option --help names.
text=$(zcat "$manual") || fail "the manual is not a gzip file"
warnings=$(printf '%s\n' "$text" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "the manual has warnings: $warnings"
options=$("$program" --help | grep -oE -- '(^| )--?[a-z-]+' | sort -u)
for option in $options; do
    printf '%s\n' "$text" | grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" ||
        fail "the manual does not tell of $option"
done

cmake --build "$build" --target uninstall >/dev/null
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "the uninstall left: $left"
echo "installed, valid, started from its desktop entry and uninstalled: bin/lirawen, the" \
     "desktop entry, the metainfo, the manual, 4 icons"
