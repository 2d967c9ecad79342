#!/usr/bin/env bash
# run.sh builds the target "program" alone: it must make the executable and copy its catalogue,
# and build nothing that only the tests, benchmarks, tools or fuzz targets are made of.
# Usage: program_target.sh NINJA BUILD_DIR
set -euo pipefail
ninja="$1"
build="$2"
fail() { echo "program target: $*" >&2; exit 1; }

# Every command that building it from nothing runs, whatever is up to date now.
commands="$("$ninja" -C "$build" -t commands program)" || fail "ninja cannot list its commands"
grep -q -- "-o chanyingfang " <<<"$commands" || fail "the executable is not linked"
grep -q "images.stamp" <<<"$commands" || fail "the catalogue is not copied"
extra="$(grep -E "/(tests|bench|tools|fuzz)/" <<<"$commands" || true)"
[ -z "$extra" ] || fail "it builds more than running needs: $(head -c 300 <<<"$extra")"
echo "program target: $(wc -l <<<"$commands") commands, none for the tests, benchmarks or tools"
