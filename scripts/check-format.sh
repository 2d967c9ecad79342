#!/usr/bin/env bash
# Fails when a tracked C++ file is not as clang-format 14 lays it out with the repository's
# .clang-format (other versions lay some constructs out differently), printing what it would
# change. Needs clang-format: CI installs it with the other packages (CHANYINGFANG_EXTRA_PACKAGES).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if ! version="$(clang-format --version 2>/dev/null)"; then
  echo "error: clang-format is missing: apt-get install clang-format" >&2
  exit 1
fi
if ! grep -q 'version 14\.' <<<"$version"; then
  echo "error: the layout is clang-format 14's, and this is: $version" >&2
  exit 1
fi

git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "format: every tracked C++ file as clang-format lays it out"
