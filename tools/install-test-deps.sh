#!/usr/bin/env bash
# The Debian packages the tests, benchmarks and fuzzing add to those of building and running
# (tools/install-deps.sh): tools/test.sh and CI install both.
# Idempotent and quiet: installs only what is missing.
set -euo pipefail

packages=(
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
  # end-to-end tests: a virtual display, a window manager, input and screenshots; XTest for
  # input and grabs without a process each
  xvfb openbox xdotool x11-utils x11-apps imagemagick xterm libxtst6
  # reading what the user can select in a window
  xclip
  # real browsers as the default browser, and GNOME's opener, which xdg-open uses under GNOME
  chromium firefox-esr libglib2.0-bin
  # the window managers the toolbar is tried under, and the tool that asks them as a pager does;
  # a headless Wayland compositor, with XWayland and without
  xfwm4 fluxbox icewm i3-wm awesome fvwm jwm wmctrl weston xwayland
  # xfwm4 reads its settings through a session bus of its own
  dbus-daemon xfconf
  # kwin with the frame it draws by default, which its package only recommends
  kwin-x11 kwin-style-breeze
  # guidance window tests: a test video is encoded, served on a private network namespace
  ffmpeg iproute2 util-linux
  # asset tests: the freedesktop validators for the desktop entry and the AppStream metadata
  desktop-file-utils appstream file librsvg2-bin
  # packaging tests: the manual's checker and the Debian package's tools and checker
  groff-base dpkg-dev lintian
  # accessibility tests: a session bus, the accessibility bus and registry, and a client of it
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
)

exec "$(dirname "$0")/apt-install.sh" "${packages[@]}"
