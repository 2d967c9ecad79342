#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UBSan in build-asan/ and run there: any
# memory error or undefined behaviour stops the test that meets it, and a leak of the program's
# own objects at exit fails it (tests/lsan.supp lists only the toolkit's one-time allocations).
# Needs the packages of scripts/setup.sh (./test.sh installs them).
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${CHANYINGFANG_ASAN_DIR:-$repo/build-asan}"

source "$repo/scripts/configure.sh"
cyf_configure "$repo" "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCHANYINGFANG_SANITIZE=ON -DCHANYINGFANG_BENCH=OFF
cmake --build "$build_dir" -- -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp:print_suppressions=0"
# Left out: the checks of the configure step, which run only CMake.
ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)" -E '^buildsettings_.*$'
