#!/usr/bin/env bash
# Makes the Debian package from the build and checks its name, what it declares it needs, that
# it holds every installed file in its place under /usr, and that lintian finds neither an error
# nor a warning in it.
#   deb_test.sh <build folder>
set -euo pipefail
build=$(cd "${1:?build folder}" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package="$out/lirawen_${version}_amd64.deb"
[ -f "$package" ] || fail "no $(basename "$package"): $(ls "$out")"

depends=$(dpkg-deb -f "$package" Depends)
for needed in libqt6widgets6 xdg-utils fonts-wine; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "it does not depend on $needed: $depends"
done
# The guidance window's library is loaded only when it opens: recommended, never required.
[[ ", $depends," != *", libmpv"* ]] || fail "it depends on libmpv: $depends"
recommends=$(dpkg-deb -f "$package" Recommends)
[[ ", $recommends," == *", libmpv2,"* ]] || fail "it does not recommend libmpv2: $recommends"

dpkg-deb -x "$package" "$out/root"
for file in usr/bin/lirawen usr/share/applications/lirawen.desktop \
            usr/share/metainfo/org.example.lirawen.metainfo.xml usr/share/man/man1/lirawen.1.gz \
            usr/share/doc/lirawen/copyright usr/share/doc/lirawen/changelog.gz \
            usr/share/icons/hicolor/scalable/apps/lirawen.svg \
            usr/share/icons/hicolor/{32x32,64x64,128x128}/apps/lirawen.png; do
    [ -f "$out/root/$file" ] || fail "the package lacks /$file"
done
grep -qxF 'Exec="/usr/bin/lirawen"' "$out/root/usr/share/applications/lirawen.desktop" ||
    fail "the packaged desktop entry does not start /usr/bin/lirawen"
# The changelog's newest entry is this version's.
newest=$(zcat "$out/root/usr/share/doc/lirawen/changelog.gz" | sed -n '1s/^lirawen (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "the changelog's newest entry is ${newest:-none}, not $version"

findings=$(lintian --fail-on error,warning "$package" 2>&1) ||
    fail "lintian finds errors or warnings: $findings"
echo "$(basename "$package"): depends on $depends; lintian finds no error or warning"
