#!/usr/bin/env bash
# Fails when a file of a layer includes a file of a layer it may not use. Each layer may use the
# layers it is built on (below) and whatever those use in turn, nothing else:
#   runtime                      the ground: texts, files, the pool, the fatal path (no widgets)
#   pictures  <- runtime         decoding and encoding picture files
#   faces     <- pictures        finding faces in pictures and framing them
#   paint     <- pictures        the avatar as a scene and its one painting, caption text, fonts
#   document  <- paint faces     the avatar being made, its undo history, its photo's face
#   render    <- paint faces     avatars without a window: requests, scenes, files
#   desktop   <- runtime         the application object with widgets, windows, the fatal box
#   pack      <- paint desktop   our skinned controls
#   ui        <- pack document   the two windows' descriptions
#   compose   <- ui              the canvas handlers: views of the document, drags, export
#   app       <- compose render  the start, the catalogue, the wiring, the command line
# So nothing widget-free (runtime, pictures, faces, paint, document, render) includes desktop,
# pack or ui. tests/, bench/, fuzz/ and tools/ stand outside, over every layer: no layer includes
# them.
# An include is taken as written from the root ("ui/mainwindow.h"), or relative to the including
# file where that names a file ("../ui/mainwindow.h"). The build refuses most such includes by
# itself; this also catches those in headers that no file of their own layer compiles.
# Usage: check-layers.sh [SOURCE_ROOT]
set -euo pipefail

declare -A builtOn=(
  [runtime]=""
  [pictures]="runtime"
  [faces]="pictures"
  [paint]="pictures"
  [document]="paint faces"
  [render]="paint faces"
  [desktop]="runtime"
  [pack]="paint desktop"
  [ui]="pack document"
  [compose]="ui"
  [app]="compose render"
)
outside=(tests bench fuzz tools)
root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
cd "$root"

# The layers a layer may use: itself and the closure of what it is built on.
uses() {
  local layer=$1 below
  echo "$layer"
  for below in ${builtOn[$layer]}; do uses "$below"; done
}
declare -A known
for layer in "${!builtOn[@]}"; do known[$layer]=1; done
for folder in "${outside[@]}"; do known[$folder]=1; done

failed=0
for layer in "${!builtOn[@]}"; do
  [ -d "$layer" ] || continue
  allowed=" $(uses "$layer" | sort -u | tr '\n' ' ')"
  while IFS= read -r -d '' file; do
    while IFS=: read -r line text; do
      [[ $text =~ include[[:space:]]*[\"\<]([^\">]*) ]] || continue
      included=${BASH_REMATCH[1]}
      path=$included
      if [ -e "${file%/*}/$included" ]; then
        path=$(realpath -m --relative-to="$root" "${file%/*}/$included")
      fi
      folder=${path%%/*}
      [ "$folder" != "$path" ] && [ -n "${known[$folder]+set}" ] || continue
      if [[ $allowed != *" $folder "* ]]; then
        echo "$file:$line: includes $included, a file of $folder/; $layer/ may use only${allowed% }" >&2
        failed=1
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" || true)
  done < <(find "$layer" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print0)
done

if ((failed)); then
  echo "layers: an include reaches a layer it may not use" >&2
  exit 1
fi
echo "layers: every include reaches a layer it may use"
