#!/usr/bin/env bash
# The single list of the Debian packages this project needs to build, run and test.
# Idempotent and quiet: installs only what is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-qpa-plugins libgl-dev libx11-dev libxcb1-dev libxfixes-dev
  # the guidance window's media player
  libmpv-dev
  # benchmarks: mpv's own player as the guidance window's yardstick, and the OpenGL drivers its
  # default output draws with
  mpv libgl1-mesa-dri libegl-mesa0
  libgtest-dev libgmock-dev libbenchmark-dev clang-format
  # benchmarks: the watcher that times a first frame uses the X DAMAGE extension
  libxdamage-dev
  # benchmarks: the watcher that times the guidance video's first frame clicks through XTest
  libxtst-dev
  # fuzzing: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
  # run: the classic bitmap-metric fonts the captions are drawn in
  fonts-wine fonts-dejavu-core
  # end-to-end tests: a virtual display, a window manager, input and screenshots; XTest for
  # input and grabs without a process each
  xvfb openbox xdotool x11-utils x11-apps imagemagick xterm libxtst6
  # guidance window tests: a test video is encoded, served on a private network namespace
  ffmpeg iproute2 util-linux
  # asset tests: the freedesktop validators for the desktop entry and the AppStream metadata
  desktop-file-utils appstream file
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another install on the same machine holds the package locks for a while: wait for it.
wait_lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${wait_lock[@]}" update -qq >/dev/null
$sudo apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
