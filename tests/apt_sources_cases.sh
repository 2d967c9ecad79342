#!/usr/bin/env bash
# The apt sources reader over scratch /etc/apt folders: each case lays out files (NAME=TEXT, "\n"
# between lines) and names the "URI SUITE COMPONENTS" lines that must come out, in that order.
# Usage: apt_sources_cases.sh READER
set -euo pipefail
reader="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# label | file=text ... | expected lines
cases=(
  'one-line, comments and deb-src|sources.list=# deb http://old/debian bookworm main\n\ndeb http://m/debian bookworm main contrib\ndeb-src http://m/debian bookworm main\n  deb http://m/debian bookworm-updates main # trailing\n|http://m/debian bookworm main contrib\nhttp://m/debian bookworm-updates main'
  'one-line options, spaced or not|sources.list=deb [arch=amd64 signed-by=/k.gpg] http://m/debian bookworm main\ndeb [ trusted=yes ] http://s/debian-security bookworm-security main\n|http://m/debian bookworm main\nhttp://s/debian-security bookworm-security main'
  'deb822 as Debian 12 writes it|sources.list.d/debian.sources=Types: deb\n# http://snapshot/archive/debian/2025\nURIs: http://m/debian\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\nTypes: deb\nURIs: http://m/debian-security\nSuites: bookworm-security\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n|http://m/debian bookworm main\nhttp://m/debian bookworm-updates main\nhttp://m/debian-security bookworm-security main'
  'deb822 disabled, source-only, both types|sources.list.d/a.sources=Types: deb\nURIs: http://off/debian\nSuites: bookworm\nComponents: main\nEnabled: no\n\nTypes: deb-src\nURIs: http://src/debian\nSuites: bookworm\nComponents: main\n\nTypes: deb-src deb\nURIs: http://m/debian\nSuites: bookworm\nComponents: main\n|http://m/debian bookworm main'
  'deb822 fields in any case, folded, several URIs, no final blank|sources.list.d/b.sources=types: deb\nuris: http://a/debian\n http://b/debian\nSUITES: bookworm\ncomponents: main\n  contrib\nSigned-By:\n -----BEGIN PGP PUBLIC KEY BLOCK-----\n .\n Suites: not-a-field\n -----END PGP PUBLIC KEY BLOCK-----|http://a/debian bookworm main contrib\nhttp://b/debian bookworm main contrib'
  'paragraphs parted by several blank lines, comment between|sources.list.d/c.sources=\n\nTypes: deb\nURIs: http://m/debian\nSuites: bookworm\n\n\n# another\n\nTypes: deb\nURIs: http://m/debian\nSuites: bookworm-updates\nComponents: main\n|http://m/debian bookworm\nhttp://m/debian bookworm-updates main'
  'files apt does not read are left out|sources.list.d/x.list.disabled=deb http://no/debian bookworm main\n|sources.list.d/y.sources.save=Types: deb\nURIs: http://no/debian\nSuites: bookworm\n|sources.list.d/z.list=deb http://yes/debian bookworm main\n|http://yes/debian bookworm main'
  'sources.list first, then the parts by name|sources.list.d/b.list=deb http://b/debian bookworm main\n|sources.list.d/a.sources=Types: deb\nURIs: http://a/debian\nSuites: bookworm\nComponents: main\n|sources.list=deb http://first/debian bookworm main\n|http://first/debian bookworm main\nhttp://a/debian bookworm main\nhttp://b/debian bookworm main'
  'no sources at all||'
)
failed=0
for row in "${cases[@]}"; do
  IFS='|' read -ra fields <<<"$row"
  label="${fields[0]}"
  expected="$(printf '%b' "${fields[${#fields[@]} - 1]:-}")"
  etc="$scratch/etc-apt"
  rm -rf "$etc"
  mkdir -p "$etc/sources.list.d"
  for ((i = 1; i < ${#fields[@]} - 1; i++)); do
    [ -n "${fields[i]}" ] || continue
    printf '%b' "${fields[i]#*=}" >"$etc/${fields[i]%%=*}"
  done
  if ! got="$("$reader" "$etc" 2>&1)"; then
    echo "apt sources: '$label': the reader failed: $got" >&2
    failed=1
  elif [ "$got" != "$expected" ]; then
    printf "apt sources: '%s': got\n%s\nnot\n%s\n" "$label" "$got" "$expected" >&2
    failed=1
  fi
done
exit "$failed"
