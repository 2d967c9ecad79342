# Sourced by the build scripts. cyf_configure SOURCE BUILD [-DNAME=VALUE ...] configures SOURCE in
# BUILD with Ninja when BUILD holds no build yet. CHANYINGFANG_WERROR (ON or OFF; CI sets ON, so
# that any warning fails the build) joins the settings, and a build made with the other value is
# configured again with it.
cyf_configure() {
  local source=$1 build=$2
  shift 2
  local werror=()
  if [ -n "${CHANYINGFANG_WERROR:-}" ]; then
    werror=(-DCHANYINGFANG_WERROR="$CHANYINGFANG_WERROR")
  fi
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$source" -B "$build" -G Ninja "$@" "${werror[@]}"
  elif ((${#werror[@]})) &&
       ! grep -qx "CHANYINGFANG_WERROR:BOOL=$CHANYINGFANG_WERROR" "$build/CMakeCache.txt"; then
    cmake -S "$source" -B "$build" "${werror[@]}"
  fi
}
