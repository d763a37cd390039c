#!/usr/bin/env bash
# Builds the Qt that the Windows toolbar links against, from Debian's own qt6-base source package
# (the same Qt version as the Linux build), cross-compiled with mingw-w64 and cut down to what the
# toolbar uses. It is built once per machine into a cache outside the checkout, keyed by version
# and options; prints the install prefix.
#   LIRAWEN_CACHE  the cache folder (default: $XDG_CACHE_HOME/lirawen or ~/.cache/lirawen)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cache=${LIRAWEN_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lirawen}

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
upstream=${upstream#*:}

# Only Core, Gui and Widgets, with Qt's bundled third-party libraries. Tablet input is off because
# Debian's source drops the header it needs; the XPM reader stays, as drag and drop (which Qt's
# widgets do not build without) needs it; with Direct2D off, the DirectWrite font database must be
# off too, or the platform plugin asks for a class that is not built. FreeType stays for the
# offscreen platform the unit tests draw on. What the toolbar never uses is off, so that a machine
# without the cache builds it in time: the network, Markdown, PDF, style sheets, the Fusion style
# and the stock dialogs and widgets it has none of (but the input dialog, which the system's style
# plugin includes).
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_libpng=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_md4c=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_sql_sqlite=OFF -DFEATURE_openssl=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=ON -DFEATURE_direct2d=OFF
  -DFEATURE_directwrite3=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_imageformat_bmp=ON -DFEATURE_imageformat_ppm=OFF
  -DFEATURE_imageformat_xbm=OFF
  -DFEATURE_network=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_pdf=OFF -DFEATURE_style_stylesheet=OFF
  -DFEATURE_style_fusion=OFF -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
)
key=$(printf '%s\n' "$version" "${options[@]}" "$(cat "$root/cmake/mingw-w64-x86_64.cmake")" \
  | sha256sum | cut -c1-12)
prefix="$cache/qt-$upstream-mingw64-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

"$root/tools/windows/install-deps.sh"
# The build folder is named by version only, so that a build that stopped (a failure, a change of
# options) goes on in it; it goes once Qt is installed.
work="$cache/qt-build-$upstream"
mkdir -p "$work"

# The source package through a list of its own, so the machine's apt configuration is untouched.
src="$work/source"
if [ ! -f "$src/.unpacked" ]; then
  apt="$work/apt"
  mkdir -p "$apt/lists/partial" "$src"
  printf 'deb-src http://deb.debian.org/debian bookworm main\n' >"$apt/sources.list"
  aptopts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=-"
           -o "Dir::State::Lists=$apt/lists" -o "APT::Get::List-Cleanup=0")
  apt-get "${aptopts[@]}" update -qq >&2
  rm -rf "$src"/*
  (cd "$src" && apt-get "${aptopts[@]}" source -qq "qt6-base=$version" >&2)
  touch "$src/.unpacked"
fi
qtsrc=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -1)

build="$work/build"
# The options come from this script alone, not from what an earlier configure left in the cache
# (an option taken out would stay set); the compiled objects are kept.
rm -f "$build/CMakeCache.txt"
cmake -S "$qtsrc" -B "$build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$build" --parallel "$(nproc)" >&2
cmake --install "$build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
