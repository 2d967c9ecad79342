# Sourced by run.sh and test.sh: installs the Debian packages that building and running need when
# they are missing, then configures and builds in build/. A second run with nothing changed only
# checks. CHANYINGFANG_EXTRA_PACKAGES (a space-separated list) adds what a caller needs beyond
# that, such as test.sh its test tools; CHANYINGFANG_BUILD_DIR and CHANYINGFANG_BUILD_TYPE let
# other scripts, such as bench.sh, build elsewhere with other settings; CHANYINGFANG_WERROR=ON
# makes every warning an error (scripts/configure.sh). CHANYINGFANG_BUILD_TARGETS (space-separated)
# builds only those targets, such as run.sh the program; unset, everything is built.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${CHANYINGFANG_BUILD_DIR:-$repo/build}"
build_type="${CHANYINGFANG_BUILD_TYPE:-RelWithDebInfo}"

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgif-dev libjpeg62-turbo-dev libxcb1-dev qt6-image-formats-plugins
  # HEIC/HEIF and AVIF: Debian 12's libheif1 has its codecs linked in (libde265 for HEVC, dav1d
  # and aom for AV1, x265 and aom for the tests' encoding), so no plugin package is needed.
  libheif-dev
  # Finding faces: dlib's frontal face detector, compiled in from its headers and static library.
  libdlib-dev
  fonts-noto-cjk qt6-translations-l10n
  zlib1g-dev # the bad-picture fixtures of the tests and fuzz seeds sum PNG chunks with it
)
read -ra extra_packages <<<"${CHANYINGFANG_EXTRA_PACKAGES:-}"
packages+=("${extra_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: these Debian packages are missing and there is no sudo to install them:" >&2
      echo "  ${missing[*]}" >&2
      echo "Install them as root: apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  # Through env: sudo would drop DEBIAN_FRONTEND from the environment, and the packages would
  # ask their questions on the terminal.
  if ! { "${sudo[@]}" apt-get update -qq &&
         "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
           apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "error: could not install: ${missing[*]}" >&2
    exit 1
  fi
fi

source "$repo/scripts/configure.sh"
# An existing build keeps its type unless a caller asks for one explicitly.
if [ -f "$build_dir/build.ninja" ] && [ -n "${CHANYINGFANG_BUILD_TYPE:-}" ] &&
   ! grep -qx "CMAKE_BUILD_TYPE:STRING=$build_type" "$build_dir/CMakeCache.txt"; then
  cmake -S "$repo" -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type"
fi
cyf_configure "$repo" "$build_dir" -DCMAKE_BUILD_TYPE="$build_type"
read -ra build_targets <<<"${CHANYINGFANG_BUILD_TARGETS:-}"
if ((${#build_targets[@]})); then
  cmake --build "$build_dir" --target "${build_targets[@]}" -- -j"$(nproc)"
else
  cmake --build "$build_dir" -- -j"$(nproc)"
fi
