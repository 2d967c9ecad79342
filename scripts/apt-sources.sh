#!/usr/bin/env bash
# Prints the binary package sources that apt reads under ETC_APT (/etc/apt by default), one line
# for each address and suite: "URI SUITE [COMPONENT ...]". Reads what apt reads: sources.list and
# the *.list files of sources.list.d/ in the one-line form, its *.sources files in the deb822 form
# (fields in any case, folded lines, Enabled: no), in apt's order; source-only entries are left
# out. Usage: apt-sources.sh [ETC_APT]
set -euo pipefail
export LC_ALL=C # apt's file order
etc="${1:-/etc/apt}"

files=()
[ -f "$etc/sources.list" ] && files+=("$etc/sources.list")
for f in "$etc"/sources.list.d/*; do
  case "$f" in *.list | *.sources) [ -f "$f" ] && files+=("$f") ;; esac
done
((${#files[@]})) || exit 0

for f in "${files[@]}"; do
  case "$f" in
  *.sources)
    awk '
      function flush(   t, u, s, n, nu, ns, i, j, wanted, types, uris, suites) {
        if (enabled != "no") {
          n = split(field["types"], types, /[ \t]+/)
          for (i = 1; i <= n; i++) if (types[i] == "deb") wanted = 1
          if (wanted) {
            nu = split(field["uris"], uris, /[ \t]+/)
            ns = split(field["suites"], suites, /[ \t]+/)
            for (i = 1; i <= nu; i++)
              for (j = 1; j <= ns; j++)
                if (uris[i] != "" && suites[j] != "")
                  print uris[i], suites[j], field["components"]
          }
        }
        delete field
        enabled = ""
        name = ""
      }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { if (name != "") field[name] = field[name] " " $0; next }
      {
        colon = index($0, ":")
        if (!colon) next
        name = tolower(substr($0, 1, colon - 1))
        field[name] = substr($0, colon + 1)
        if (name == "enabled") { enabled = tolower(field[name]); gsub(/[ \t]/, "", enabled) }
      }
      END { flush() }
    ' "$f" | awk '{ $1 = $1; print }'
    ;;
  *)
    awk '
      { sub(/#.*/, "") }
      $1 != "deb" { next }
      {
        i = 2
        if (substr($i, 1, 1) == "[") {
          while (i <= NF && substr($i, length($i)) != "]") i++
          i++
        }
        if (i + 1 > NF) next
        line = $i
        for (j = i + 1; j <= NF; j++) line = line " " $j
        print line
      }
    ' "$f"
    ;;
  esac
done
