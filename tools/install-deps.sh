#!/usr/bin/env bash
# The Debian packages that building and running the toolbar need (tools/run.sh): nothing of the
# tests'. What the tests, benchmarks and fuzzing add is tools/install-test-deps.sh.
# Idempotent and quiet: installs only what is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config python3
  qt6-base-dev qt6-qpa-plugins qt6-l10n-tools libgl-dev libx11-dev libxcb1-dev libxfixes-dev
  # the layout of the XInput 2 pointer events the toolbar reads (headers only)
  libxcb-xinput-dev
  # a look at the accessibility bus before Qt joins it
  libdbus-1-dev
  # run: without an X display, a Wayland session is used natively
  qt6-wayland
  # the guidance window's media player
  libmpv-dev
  # run: the classic bitmap-metric fonts the captions are drawn in; xdg-open, which hands a
  # chapter's page to the desktop's browser
  fonts-wine fonts-dejavu-core xdg-utils
)

exec "$(dirname "$0")/apt-install.sh" "${packages[@]}"
