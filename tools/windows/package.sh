#!/usr/bin/env bash
# Makes the Windows packages from the cross build (tools/windows/build.sh): a portable zip of the
# program with exactly the libraries and Qt plugins it loads, and a per-user installer. Both land
# in build/windows/packages; their names and sizes are printed.
#   LIRAWEN_WINDOWS_BUILD  the build folder (default: build/windows)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build=${LIRAWEN_WINDOWS_BUILD:-build/windows}
bin="$build/bin"
objdump=x86_64-w64-mingw32-objdump
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
out="$build/packages"
stage="$out/Lirawen"
rm -rf "$out"
mkdir -p "$stage"

# The Qt plugins the program loads: the desktop's platform and the system's look.
plugins=(platforms/qwindows.dll styles/qwindowsvistastyle.dll)
# Every library these import that the build put beside them; the system's own are left out.
wanted=(lirawen.exe "${plugins[@]}")
declare -A seen=()
while [ ${#wanted[@]} -gt 0 ]; do
    file=${wanted[0]}
    wanted=("${wanted[@]:1}")
    [ -n "${seen[$file]:-}" ] && continue
    seen[$file]=1
    for dll in $("$objdump" -p "$bin/$file" | sed -n 's/^\s*DLL Name: //p'); do
        [ -f "$bin/$dll" ] && wanted+=("$dll")
    done
done
for file in "${!seen[@]}"; do
    mkdir -p "$stage/$(dirname "$file")"
    cp "$bin/$file" "$stage/$file"
    # Symbols serve no one on the user's machine and make up most of the runtimes' size.
    x86_64-w64-mingw32-strip --strip-unneeded "$stage/$file"
done
# The classic fonts, drawn from the built-in glyph strikes wherever their content is the one the
# strikes were taken from.
cp -r "$bin/wine" "$stage/"
# The licences of what the package carries besides the program: Qt, the fonts, the runtimes.
mkdir -p "$stage/licenses"
cp /usr/share/doc/qt6-base-dev/copyright "$stage/licenses/Qt.txt"
cp /usr/share/doc/fonts-wine/copyright "$stage/licenses/fonts-wine.txt"
cp /usr/share/doc/gcc-mingw-w64-x86-64-posix/copyright "$stage/licenses/mingw-w64-gcc.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64.txt"

zip="$out/Lirawen-$version-windows-x64.zip"
(cd "$out" && zip -qr9 "$(basename "$zip")" Lirawen)

# The installer's lists: each file installed, and removed again, by its own name.
cp assets/icons/main.ico "$out/lirawen.ico"
files="$out/files.nsh"
remove="$out/remove.nsh"
: >"$files"
: >"$remove"
dirs=$(cd "$stage" && find . -mindepth 1 -type d | sed 's|^\./||' | sort)
for dir in "" $dirs; do
    win=${dir//\//\\}
    echo "SetOutPath \"\$INSTDIR${win:+\\$win}\"" >>"$files"
    while IFS= read -r file; do
        wfile=${file//\//\\}
        echo "File \"$root/$stage/$file\"" >>"$files"
        echo "Delete \"\$INSTDIR\\$wfile\"" >>"$remove"
    done < <(cd "$stage" && find "./${dir:-.}" -maxdepth 1 -type f | sed 's|^\./||; s|^\./||' | sort)
done
for dir in $(echo "$dirs" | sort -r); do
    echo "RMDir \"\$INSTDIR\\${dir//\//\\}\"" >>"$remove"
done
installer="$out/Lirawen-$version-windows-x64-setup.exe"
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DSTAGE="$root/$stage" -DFILES="$root/$files" \
    -DREMOVE="$root/$remove" -DSIZE_KB="$size_kb" -DOUTFILE="$root/$installer" \
    tools/windows/installer.nsi >/dev/null
for package in "$zip" "$installer"; do
    printf '%s\t%s bytes\n' "$package" "$(stat -c %s "$package")"
done
