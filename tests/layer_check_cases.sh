#!/usr/bin/env bash
# The layer check over a scratch tree of one include each: it must refuse every include that
# reaches a layer the file's layer may not use (up, or across to a layer it is not built on: as
# written from the root, relative to the file, in angle brackets, spaced out) and pass those that
# reach down or within. Usage: layer_check_cases.sh CHECK_SCRIPT
set -euo pipefail
check="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# file | its include line | up or fine
cases=(
  'pack/a.cpp|#include "ui/b.h"|up'
  'compose/a.cpp|#include "app/b.h"|up'
  'runtime/a.h|#  include "pictures/b.h"|up'
  'pictures/a.h|#include "../compose/b.h"|up'
  'app/a.cpp|#include <tests/b.h>|up'
  'ui/a.h.in|#include "compose/b.h"|up'
  'ui/a.cpp|#include "pack/b.h"|fine'
  'app/a.cpp|#include "runtime/b.h"|fine'
  'pack/a.cpp|#include "pack/b.h"|fine'
  'tests/a.cpp|#include "app/b.h"|fine'
  'render/a.cpp|#include "pack/b.h"|up'
  'render/a.cpp|#include "ui/b.h"|up'
  'render/a.cpp|#include "desktop/b.h"|up'
  'render/a.cpp|#include "document/b.h"|up'
  'document/a.cpp|#include "render/b.h"|up'
  'paint/a.h|#include "pack/b.h"|up'
  'pictures/a.cpp|#include "desktop/b.h"|up'
  'render/a.cpp|#include "pictures/b.h"|fine'
  'compose/a.cpp|#include "document/b.h"|fine'
  'pack/a.cpp|#include "desktop/b.h"|fine'
  'compose/a.cpp|#include "render/b.h"|up'
  'pictures/a.cpp|#include "faces/b.h"|up'
  'faces/a.cpp|#include "pack/b.h"|up'
  'faces/a.cpp|#include "paint/b.h"|up'
  'faces/a.cpp|#include "pictures/b.h"|fine'
  'render/a.cpp|#include "faces/b.h"|fine'
  'document/a.cpp|#include "faces/b.h"|fine'
)
failed=0
for row in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$row"
  tree="$scratch/tree"
  rm -rf "$tree"
  for folder in runtime pictures faces paint document render desktop pack ui compose app tests; do
    mkdir -p "$tree/$folder"
    touch "$tree/$folder/b.h"
  done
  echo "$include" >"$tree/$file"
  if "$check" "$tree" >/dev/null 2>&1; then got=fine; else got=up; fi
  if [ "$got" != "$expected" ]; then
    echo "layer check: $file with '$include' was taken as $got, not $expected" >&2
    failed=1
  fi
done
exit "$failed"
