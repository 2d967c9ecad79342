#!/usr/bin/env bash
# The program links none of the libraries whose names match the pattern: they would load at every
# start, for work most sessions never do. Usage: not_linked.sh PROGRAM PATTERN
set -euo pipefail
needed="$(readelf -d "$1" | grep NEEDED)"
! grep -E "$2" <<<"$needed"
