#!/usr/bin/env bash
# Fails when a file of a layer includes a file of a layer above it. The layers, lowest first:
#   runtime <- pictures <- faces <- pack <- ui <- compose <- app
# tests/, bench/, fuzz/ and tools/ stand outside them, over every layer: no layer includes them.
# An include is taken as written from the root ("ui/mainwindow.h"), or relative to the including
# file where that names a file ("../ui/mainwindow.h"). The build refuses most upward includes by
# itself; this also catches those in headers that no file of their own layer compiles.
# Usage: check-layers.sh [SOURCE_ROOT]
set -euo pipefail

layers=(runtime pictures faces pack ui compose app)
outside=(tests bench fuzz tools)
root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
cd "$root"

declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
for folder in "${outside[@]}"; do rank[$folder]=${#layers[@]}; done

failed=0
for layer in "${layers[@]}"; do
  [ -d "$layer" ] || continue
  below="${layers[*]:0:$((rank[$layer] + 1))}"
  while IFS= read -r -d '' file; do
    while IFS=: read -r line text; do
      [[ $text =~ include[[:space:]]*[\"\<]([^\">]*) ]] || continue
      included=${BASH_REMATCH[1]}
      path=$included
      if [ -e "${file%/*}/$included" ]; then
        path=$(realpath -m --relative-to="$root" "${file%/*}/$included")
      fi
      folder=${path%%/*}
      [ "$folder" != "$path" ] && [ -n "${rank[$folder]+set}" ] || continue
      if ((rank[$folder] > rank[$layer])); then
        echo "$file:$line: includes $included, a file of $folder/; $layer/ may include only ${below// /, }" >&2
        failed=1
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
  done < <(find "$layer" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print0)
done

if ((failed)); then
  echo "layers: an include points up (order, lowest first: ${layers[*]})" >&2
  exit 1
fi
echo "layers: no include points up (order, lowest first: ${layers[*]})"
