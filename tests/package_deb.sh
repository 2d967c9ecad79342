#!/usr/bin/env bash
# The Debian package as a user gets it: cpack builds it from the build tree, dpkg-deb shows what
# it declares and holds, lintian accepts it, and the program unpacked from it into a temporary
# folder starts there and finds its catalogue.
# Usage: package_deb.sh BUILD_DIR VERSION PROBE_LIBRARY
set -euo pipefail
build="$1"
version="$2"
probe="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source "$(dirname "${BASH_SOURCE[0]}")/support/privatehome.sh"
private_home "$work"
# lintian leaves a file of its own in the temporary folder.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
fail() { echo "package: $*" >&2; exit 1; }

# The program has no maintainer address of its own: without one named, no package is made, and
# cpack says how to name one.
if env -u DEBFULLNAME -u DEBEMAIL cpack -G DEB --config "$build/CPackConfig.cmake" \
  -B "$work/unnamed" >"$work/unnamed.log" 2>&1; then
  fail "a package was made without a maintainer"
fi
grep -q "set DEBFULLNAME and DEBEMAIL" "$work/unnamed.log" ||
  fail "cpack did not say how to name a maintainer: $(cat "$work/unnamed.log")"
# Whoever makes the package names themselves, as for Debian's own tools.
maintainer="Lin Packager <lin@packagers.test>"
DEBFULLNAME="Lin Packager" DEBEMAIL="lin@packagers.test" \
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/out/chanyingfang_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"

# What it declares: the libraries found by dpkg-shlibdeps, and what is loaded without linking.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = chanyingfang ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version '$(field Version)'"
depends="$(field Depends)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libgif7 libheif1 libc6 qt6-qpa-plugins \
  qt6-image-formats-plugins fonts-noto-cjk; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -q fcitx5-frontend-qt6 <<<"$(field Suggests) $(field Recommends)" ||
  fail "neither Suggests nor Recommends names fcitx5-frontend-qt6"
grep -Eq "(^|, )qt6-wayland(,|$)" <<<"$(field Recommends)" ||
  fail "Recommends lacks qt6-wayland: $(field Recommends)"
dpkg-deb -I "$deb" >"$work/info"
grep -q '^ Description: ' "$work/info" || fail "no description"
[ "$(field Maintainer)" = "$maintainer" ] || fail "maintainer '$(field Maintainer)'"
# No placeholder: a home page is named only when one is configured.
grep -q '^ Homepage:' "$work/info" && fail "a home page that nobody configured: $(field Homepage)"
grep -qi 'example\.' "$work/info" && fail "a placeholder address: $(grep -i 'example\.' "$work/info")"

# What it holds: everything under /usr, owned by root, the program beside its catalogue.
dpkg-deb -c "$deb" >"$work/contents"
awk '{print $6}' "$work/contents" | grep -v '^\./usr/' | grep -v '^\./$' &&
  fail "files outside /usr"
awk '$2 != "root/root"' "$work/contents" | grep . && fail "files not owned by root"
holds() { grep -Fq -- " ./usr/$1" "$work/contents" || fail "the package lacks /usr/$1"; }
grep -Eq '^-rwxr-xr-x .* \./usr/bin/chanyingfang$' "$work/contents" || fail "no executable launcher"
holds "lib/chanyingfang/chanyingfang"
for i in $(seq 12); do holds "lib/chanyingfang/images/挖掘机 ($i).jpg"; done
holds "share/applications/chanyingfang.desktop"
for size in 16 24 32 48 64 128 256 512; do
  holds "share/icons/hicolor/${size}x${size}/apps/chanyingfang.png"
done
holds "share/metainfo/io.github.chanyingfang.chanyingfang.metainfo.xml"
holds "share/man/man1/chanyingfang.1.gz"
holds "share/doc/chanyingfang/copyright"
holds "share/doc/chanyingfang/changelog.gz"
# The README, which the manual page names, and the file where the program keeps its settings.
holds "share/doc/chanyingfang/README.md"
zcat "$build/packaging/chanyingfang.1.gz" >"$work/manual"
for named in /usr/share/doc/chanyingfang/README.md "~/.config/chanyingfang/chanyingfang.conf"; do
  grep -Fqx ".I $named" "$work/manual" || fail "the manual page does not name $named"
done

# Errors and warnings fail; what lintian only informs of is printed.
lintian --fail-on error,warning "$deb" 2>&1 | grep -v '^running with root privileges' ||
  [ "${PIPESTATUS[0]}" -eq 0 ] || fail "lintian found errors or warnings"

# Unpacked where nothing was installed before, the launcher starts the program from there; it
# logs how many catalogue pictures its store held when it ends.
dpkg-deb -x "$deb" "$work/root"
# The changelog's entries are signed by the same maintainer, and no file under share/ holds a
# placeholder address.
zcat "$work/root/usr/share/doc/chanyingfang/changelog.gz" | grep -q "^ -- $maintainer  " ||
  fail "the changelog is not signed by $maintainer"
placeholders="$(grep -rIli 'example\.com' "$work/root/usr/share" || true)"
[ -z "$placeholders" ] || fail "placeholder addresses in: $placeholders"
# The pictures the installed README shows are installed beside it.
readme="$work/root/usr/share/doc/chanyingfang/README.md"
pictures="$(grep -o '(docs/[^)]*\.png)' "$readme" | tr -d '()')"
[ -n "$pictures" ] || fail "the README shows no pictures"
for picture in $pictures; do
  [ -f "$(dirname "$readme")/$picture" ] || fail "the README shows $picture, which is not installed"
done
log="$(QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='chanyingfang.lifecycle.info=true' \
  LD_PRELOAD="$probe" timeout 60 "$work/root/usr/bin/chanyingfang" 2>&1)" ||
  fail "the unpacked program ended with $?: $log"
grep -q 'releasing the picture store: 12 elements, 12 pictures' <<<"$log" ||
  fail "the unpacked program did not load its catalogue: $log"
echo "package: $(basename "$deb") as expected"
