#!/usr/bin/env bash
# The Debian packages the Windows build needs besides the Linux ones: the cross compilers, the
# tools that unpack Qt's source package, Wine to run the tests, and NSIS for the installer.
set -euo pipefail

packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  mingw-w64-x86-64-dev mingw-w64-tools
  # Qt's source package is fetched and unpacked with apt-get source; its host tools come from
  # the Linux Qt of the same version
  dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools cmake ninja-build
  # run the Windows build: Wine, and the ASF demuxer that Wine's media stack plays WMV with
  wine64 wine gstreamer1.0-plugins-ugly gstreamer1.0-plugins-good gstreamer1.0-plugins-base
  gstreamer1.0-libav
  # package it
  nsis zip unzip
)

exec "$(dirname "$0")/../apt-install.sh" "${packages[@]}"
