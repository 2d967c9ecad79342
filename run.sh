#!/usr/bin/env bash
# Installs what is missing, builds what running needs (not the tests and benchmarks, which
# test.sh builds), and starts 铲影坊.
set -euo pipefail
export CHANYINGFANG_BUILD_TARGETS=program
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "铲影坊 needs a graphical display, and none is set (neither DISPLAY nor WAYLAND_DISPLAY)." >&2
  echo "Start it from a desktop session, or under a virtual X server, e.g.:" >&2
  echo "  Xvfb :7 -screen 0 1280x800x24 & DISPLAY=:7 ./run.sh" >&2
  exit 1
fi
exec "$build_dir/chanyingfang" "$@"
