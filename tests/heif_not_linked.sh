#!/usr/bin/env bash
# The program links neither libheif nor any of its codecs: they would load at every start.
# Usage: heif_not_linked.sh PROGRAM
set -euo pipefail
needed="$(readelf -d "$1" | grep NEEDED)"
! grep -E 'lib(heif|x265|aom|dav1d|de265)' <<<"$needed"
