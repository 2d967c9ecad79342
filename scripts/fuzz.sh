#!/usr/bin/env bash
# libFuzzer over the picture decoder (with the fit rule) and the number reading, each for a
# bounded time (CHANYINGFANG_FUZZ_SECONDS, 60 by default), in build-fuzz/. The starting corpora
# are written by fuzz_seeds from the tests' bad-picture fixtures; what the fuzzers find worth
# keeping stays in build-fuzz/corpus/ for the next run. A crash leaves its input in
# build-fuzz/crashes/ and fails the run: each one becomes a fixture of tst_robustness.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fuzz_dir="${CHANYINGFANG_FUZZ_DIR:-$repo/build-fuzz}"
seconds="${CHANYINGFANG_FUZZ_SECONDS:-60}"

# clang and its libFuzzer runtime, installed the way every other package is.
CHANYINGFANG_EXTRA_PACKAGES="clang libclang-rt-14-dev" source "$repo/scripts/setup.sh"
if ! command -v clang++ >/dev/null 2>&1; then
  echo "error: clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi

cyf_configure "$repo/fuzz" "$fuzz_dir" -DCMAKE_CXX_COMPILER=clang++
cmake --build "$fuzz_dir" -- -j"$(nproc)"

"$fuzz_dir/fuzz_seeds" "$fuzz_dir/seeds/decode" "$fuzz_dir/seeds/tointeger"
mkdir -p "$fuzz_dir/corpus/decode" "$fuzz_dir/corpus/tointeger" "$fuzz_dir/crashes"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$repo/tests/lsan.supp:print_suppressions=0"
export QT_LOGGING_RULES="qt.gui.imageio*=false" # the readers' complaints about every mutant

failed=0
fuzz() {
  local name=$1 max_len=$2
  # -timeout: a picture that keeps the decoder busy this long is a fault, as a crash is.
  "$fuzz_dir/$name" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$fuzz_dir/crashes/$name-" \
    "$fuzz_dir/corpus/${name#fuzz_}" "$fuzz_dir/seeds/${name#fuzz_}" || failed=1
}
fuzz fuzz_decode 65536
fuzz fuzz_tointeger 256

if ((failed)); then
  echo "fuzz: inputs that failed are in $fuzz_dir/crashes/" >&2
  exit 1
fi
