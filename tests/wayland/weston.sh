#!/usr/bin/env bash
# Runs a program on a Wayland compositor of its own, as a Wayland desktop runs it: weston's
# headless back end with its software renderer, a plain background, no panel and no animations;
# the screenshooter is allowed. The program gets WAYLAND_DISPLAY and XDG_RUNTIME_DIR, and
# neither DISPLAY nor QT_QPA_PLATFORM: it must choose Wayland itself.
# Usage: weston.sh PROGRAM [ARGUMENTS...]; exits with the program's exit status.
set -uo pipefail
command -v weston >/dev/null || { echo "weston.sh: weston is missing" >&2; exit 1; }
runtime="$(mktemp -d)"
chmod 700 "$runtime"
weston_pid=""
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

# The background is the colour tst_wayland lays the translucent window over.
cat >"$runtime/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff204060
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
socket=chanyingfang-test
XDG_RUNTIME_DIR="$runtime" weston --config="$runtime/weston.ini" --backend=headless-backend.so \
  --use-pixman --width=1280 --height=800 --socket="$socket" --debug \
  --log="$runtime/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  echo "weston.sh: weston did not start:" >&2
  cat "$runtime/weston.log" >&2
  exit 1
fi
# Under AddressSanitizer (scripts/sanitize.sh) allocations are traced in full: the Mesa EGL driver
# that Qt's Wayland platform loads, and unloads at exit, keeps state that LeakSanitizer can only
# tie to its library (tests/lsan.supp) through the frames of the library that loaded it.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"
fi
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" "$@"
