#!/usr/bin/env bash
# Builds in Release (build-release/), runs every benchmark and prints one table: for each figure
# our cost, a baseline measured in the same run, their ratio and the goal. Each figure is the
# median of repeated runs. Usage: ./bench.sh
set -euo pipefail
export CHANYINGFANG_BUILD_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/build-release"
export CHANYINGFANG_BUILD_TYPE=Release
export CHANYINGFANG_EXTRA_PACKAGES="valgrind xvfb imagemagick"
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

bench="$build_dir/bench"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
rows="$(mktemp)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -f "$rows"
}
trap cleanup EXIT

# A display number nobody uses, for an X server of our own.
free_display() {
  local n
  for n in $(seq 90 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      echo "$n"
      return
    fi
  done
  return 1
}

# Each benchmark prints its rows ("| ... |") on stdout and its commentary on stderr.
run() {
  echo "running $*" >&2
  "$@" | tee -a "$rows" >&2
}

QT_QPA_PLATFORM=offscreen run "$bench/bench_startup" 11

display="$(free_display)"
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
DISPLAY=":$display" QT_QPA_PLATFORM=xcb run "$bench/bench_startup" 11
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""

export QT_QPA_PLATFORM=offscreen
run "$bench/bench_catalogue" 5
run "$bench/bench_photos" 3
run "$bench/bench_interaction" 5
run "$bench/bench_export" 51
run "$bench/bench_faces" 11
run "$bench/bench_framing" 7
run "$bench/bench_batch" 1000 3
run "$bench/bench_bombs" 5

echo
echo "| figure | ours | baseline | ratio | goal | met? |"
echo "|---|---|---|---|---|---|"
grep '^|' "$rows"
