#!/usr/bin/env bash
# cmake --install lays the program out for a user: the executable with its catalogue beside it,
# a launcher on bin/ that finds it (also through a symbolic link), the desktop entry and the icon;
# without a display the program says so, and renders all the same.
# Usage: install_layout.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
home="$(mktemp -d)"
trap 'rm -rf "$prefix" "$home"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/support/privatehome.sh"
private_home "$home"

cmake --install "$build" --prefix "$prefix" >/dev/null

expect() { [ -e "$prefix/$1" ] || { echo "install: missing $1" >&2; exit 1; }; }
expect "lib/chanyingfang/chanyingfang"
for i in $(seq 12); do expect "lib/chanyingfang/images/挖掘机 ($i).jpg"; done
expect "bin/chanyingfang"
expect "share/applications/chanyingfang.desktop"
expect "share/icons/hicolor/256x256/apps/chanyingfang.png"
expect "share/doc/chanyingfang/README.md"
[ -x "$prefix/bin/chanyingfang" ] || { echo "install: launcher not executable" >&2; exit 1; }
grep -qx 'Exec=chanyingfang %f' "$prefix/share/applications/chanyingfang.desktop" ||
  { echo "install: desktop entry does not start chanyingfang" >&2; exit 1; }

# Without any display the installed program says so in one line and exits 1, instead of Qt's
# abort; --render needs none, and finds the catalogue beside the installed executable.
nodisplay() { (cd "$prefix" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"); }
code=0
said=$(nodisplay "$prefix/bin/chanyingfang" 2>&1 >/dev/null) || code=$?
[ "$code" = 1 ] && [ "$(echo "$said" | grep '^chanyingfang')" = \
  "chanyingfang: no display: set DISPLAY or WAYLAND_DISPLAY, or use --render" ] ||
  { echo "install: without a display: exit $code, '$said'" >&2; exit 1; }
nodisplay "$prefix/bin/chanyingfang" --render avatar.png --excavator 12 2>/dev/null ||
  { echo "install: --render failed without a display" >&2; exit 1; }
expect "avatar.png"

# The launcher, reached through a link elsewhere, starts the installed executable with every
# argument as it was given: a stand-in that reports where it runs from and what it got takes the
# executable's place.
# A new file: the installed one may still be mapped by the run above for a moment after it ended.
stand_in="$prefix/lib/chanyingfang/chanyingfang"
rm -f "$stand_in"
printf '#!/bin/sh\necho "started $0"\nfor a; do printf "[%%s]\\n" "$a"; done\n' >"$stand_in"
chmod +x "$stand_in"
ln -s "$prefix/bin/chanyingfang" "$prefix/link"
started=$("$prefix/link" "my photo.jpg" "" "*" "-n" "a  b")
expected="started $prefix/bin/../lib/chanyingfang/chanyingfang
[my photo.jpg]
[]
[*]
[-n]
[a  b]"
[ "$started" = "$expected" ] || { echo "install: launcher gave '$started'" >&2; exit 1; }
echo "install: layout as expected"
