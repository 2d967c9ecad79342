#!/usr/bin/env bash
# A packager's home page and screenshot land in the metainfo as valid elements, escaped as XML
# text. Checked without the network: these addresses lead nowhere.
# Usage: metainfo_addresses.sh SETTINGS_PROJECT BUILD_DIR
set -euo pipefail
project="$1"
build="$2"
fail() { echo "metainfo: $*" >&2; exit 1; }

cmake -DCHANYINGFANG_HOMEPAGE=https://chanyingfang.example.org/ \
  "-DCHANYINGFANG_SCREENSHOT_ADDRESS=https://shots.example.org/main.png?w=702&lang=zh" \
  -S "$project" -B "$build" >/dev/null
metainfo="$build/metainfo.xml"
grep -Fq '<url type="homepage">https://chanyingfang.example.org/</url>' "$metainfo" ||
  fail "no home page in $metainfo"
grep -Fq '<image>https://shots.example.org/main.png?w=702&amp;lang=zh</image>' "$metainfo" ||
  fail "no screenshot, or its address unescaped, in $metainfo"
appstreamcli validate --no-net --strict --explain "$metainfo"
