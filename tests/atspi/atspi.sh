#!/usr/bin/env bash
# The program's accessibility over AT-SPI, as screen readers read it: an X server and a session
# bus of the test's own, then check_tree.py against the built program.
# Usage: atspi.sh PROGRAM
set -uo pipefail

program="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

for tool in Xvfb dbus-run-session; do
  command -v "$tool" >/dev/null || { echo "atspi: $tool is missing" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "atspi: python3-pyatspi is missing" >&2; exit 1; }

exec 3>"$work/display"
# -noreset: by default the server resets whenever its last client leaves; here the accessibility
# bus's launcher and the program come and go at about the same time, with no other client.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "atspi: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The session bus starts the accessibility bus and its registry on demand.
dbus-run-session -- /usr/bin/python3 "$here/check_tree.py" "$program" 2> >(grep -v '^dbus-daemon\|^SpiRegistry' >&2)
