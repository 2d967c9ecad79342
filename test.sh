#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; exits non-zero on any failure.
set -euo pipefail
# Beyond what building and running need: a real X server with a compositor, input and screenshots
# for the end-to-end check, the clipboard tool, xprop (x11-utils) for window properties, a session
# bus with the accessibility bus and the Python client that screen readers use, a Wayland
# compositor with Qt's Wayland platform for the run on Wayland, and the Debian tools that build
# and check the package, its metainfo, desktop entry and manual page.
test_tools=(
  xvfb xauth xdotool xcompmgr imagemagick xclip x11-utils weston qt6-wayland
  dbus-daemon at-spi2-core python3-pyatspi
  dpkg-dev lintian appstream desktop-file-utils man-db
)
export CHANYINGFANG_EXTRA_PACKAGES="${CHANYINGFANG_EXTRA_PACKAGES:-} ${test_tools[*]}"
unset CHANYINGFANG_BUILD_TARGETS # every target: the tests and benchmarks too
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
