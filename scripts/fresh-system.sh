#!/usr/bin/env bash
# The README's test command on a system that has nothing but a minimal Debian 12: debootstrap
# makes one (kept in a cache folder, never changed by a run), a run copies it to a folder of its
# own, puts a clean clone of HEAD in the home of a normal user who may use sudo, as a first-time
# user has it, and runs ./test.sh there in a chroot. Whatever the set-up fails to install shows
# as a failure here. Needs root (debootstrap, chroot, mounts). The mirror is the one this
# machine's apt reads. CHANYINGFANG_FRESH_CACHE (default: chanyingfang/fresh-system in the
# user's cache folder) holds the base; it is made anew once it is CHANYINGFANG_FRESH_CACHE_DAYS
# (default 30) old, so that the base stays close to what the mirror serves.
set -euo pipefail

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
suite=bookworm
cache="${CHANYINGFANG_FRESH_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/chanyingfang/fresh-system}"
cache_days="${CHANYINGFANG_FRESH_CACHE_DAYS:-30}"
# A first-time user's own tools beyond the minimal base: they cloned with git and may use sudo.
debootstrap_args=(--variant=minbase "--include=sudo,git" "$suite")
user=newcomer

say() { echo "fresh-system: $*"; }
die() {
  echo "fresh-system: error: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || die "needs root for debootstrap, chroot and mounts (sudo $0)"
if ! dpkg-query -W -f='${Status}' debootstrap 2>/dev/null | grep -q 'install ok installed'; then
  say "installing debootstrap"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
fi

# The host's Debian entries (its release and that release's -updates, -security ...), turned to
# this suite's names.
host_release="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
host_release="${host_release:-$suite}"
mapfile -t sources < <("$repo/scripts/apt-sources.sh" |
  awk -v from="$host_release" -v to="$suite" \
    '$2 == from || index($2, from "-") == 1 { $2 = to substr($2, length(from) + 1); print }')
mirror=""
for entry in "${sources[@]}"; do
  read -r uri entry_suite _ <<<"$entry"
  if [ "$entry_suite" = "$suite" ]; then
    mirror="$uri"
    break
  fi
done
[ -n "$mirror" ] || die "no Debian mirror for '$host_release' in the apt sources of this machine"

work="$(realpath "$(mktemp -d "${TMPDIR:-/var/tmp}/chanyingfang-fresh.XXXXXX")")"
root="$work/root"
fresh_base=""
mounts=()
unmounted() { # unmounted DIR: true when nothing is mounted under DIR any more, else says what is
  ! grep -F " $1/" /proc/self/mountinfo >&2 || {
    echo "fresh-system: still mounted under $1 (shown above), left in place" >&2
    false
  }
}
in_chroot() { # the processes whose root is the chroot's
  local pid
  for pid in /proc/[0-9]*; do
    [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && echo "${pid#/proc/}"
  done
  true
}
cleanup() {
  # Whatever the run left running in the chroot (asked, then made, to stop; what they start
  # meanwhile is found in the next round), then the mounts, innermost first.
  local signal=TERM pids
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    mapfile -t pids < <(in_chroot)
    ((${#pids[@]})) || break
    kill -"$signal" "${pids[@]}" 2>/dev/null || true
    signal=KILL
    sleep 0.5
  done
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}" || true
  done
  if [ -n "$fresh_base" ] && unmounted "$fresh_base"; then
    rm -rf --one-file-system "$fresh_base" "$fresh_base.log"
  fi
  if unmounted "$work"; then
    rm -rf --one-file-system "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The cached base, made once for each mirror and set of arguments; a base that is being made
# lies beside it under another name until it is complete.
key="$(printf '%s\n' "$mirror" "${debootstrap_args[@]}" | sha256sum | cut -c1-16)"
base="$cache/$suite-$key"
if [ -f "$base.done" ] && [ -z "$(find "$base.done" -mtime +"$cache_days")" ]; then
  say "base from the cache: $base"
else
  say "debootstrap $suite from $mirror into $base"
  mkdir -p "$cache"
  fresh_base="$(mktemp -d "$base.new.XXXXXX")"
  chmod 755 "$fresh_base" # the root folder, which mktemp makes for its owner alone
  if ! debootstrap "${debootstrap_args[@]}" "$fresh_base" "$mirror" >"$fresh_base.log" 2>&1; then
    cat "$fresh_base.log" >&2
    die "debootstrap failed"
  fi
  rm -f "$base.done"
  if [ -e "$base" ]; then
    unmounted "$base" || die "the old base is still in use"
    rm -rf --one-file-system "$base"
  fi
  rm -f "$fresh_base.log"
  mv -T "$fresh_base" "$base"
  fresh_base=""
  touch "$base.done"
fi

mount_in() { # mount_in PLACE MOUNT-ARGUMENTS...: mounted, and unmounted again by cleanup
  local place="$root$1"
  shift
  mkdir -p "$place"
  mount "$@" "$place"
  mounts+=("$place")
}

say "copying the base to $root"
cp -a "$base" "$root"

# What a booted system has and a debootstrap lacks: its own machine id, a name server, its host
# name, the mirror's suites, a /dev of its own (the host's stays untouched), /run. Services that
# packages would start stay stopped: nothing is left running when the run ends.
od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$root/etc/machine-id"
echo >>"$root/etc/machine-id"
cp --dereference /etc/resolv.conf "$root/etc/resolv.conf"
printf '127.0.0.1 localhost\n127.0.1.1 %s\n::1 localhost ip6-localhost ip6-loopback\n' \
  "$(hostname)" >"$root/etc/hosts"
printf 'deb %s\n' "${sources[@]}" >"$root/etc/apt/sources.list"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

mount_in /proc -t proc proc
mount_in /sys -t sysfs -o ro sysfs
mount_in /dev -t tmpfs -o mode=755,nosuid tmpfs
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
  IFS=: read -r name major minor <<<"$node"
  mknod -m 666 "$root/dev/$name" c "$major" "$minor"
done
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
ln -s pts/ptmx "$root/dev/ptmx"
mount_in /dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=620,gid=5 devpts
mount_in /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
mount_in /run -t tmpfs -o mode=755,nosuid,nodev tmpfs
mkdir -p "$root/run/lock"
chmod 1777 "$root/run/lock"

# The user, who may use sudo as the set-up asks (without a password: CI has no terminal).
chroot "$root" useradd --create-home --shell /bin/bash --groups sudo "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"
uid="$(chroot "$root" id -u "$user")"
gid="$(chroot "$root" id -g "$user")"
groups="$(chroot "$root" id -G "$user" | tr ' ' ,)"
home="/home/$user"
# The user's runtime folder, as a desktop login makes it.
runtime_dir="/run/user/$uid"
mkdir -p "$root$runtime_dir"
chown "$uid:$gid" "$root$runtime_dir"
chmod 700 "$root$runtime_dir"

commit="$(git -C "$repo" rev-parse HEAD)"
say "a clean clone of $commit"
if [ -n "$(git -C "$repo" status --porcelain --untracked-files=no)" ]; then
  say "(changes not committed are not in it)"
fi
git clone --quiet --no-hardlinks "$repo" "$root$home/chanyingfang"
git -C "$root$home/chanyingfang" checkout --quiet --detach "$commit"
chown -R "$uid:$gid" "$root$home/chanyingfang"

# As the user's login shell runs it, in the UTF-8 locale that every Debian has (a desktop gives
# its user one); no input, as in CI. Nothing of this script's environment reaches it.
log="$cache/last-run.log"
say "./test.sh as $user in the chroot (its output: $log)"
start=$SECONDS
# In the background, so that a signal to this script stops the run at once (cleanup ends it).
chroot --userspec="$uid:$gid" --groups="$groups" "$root" \
  /usr/bin/env -i HOME="$home" USER="$user" LOGNAME="$user" SHELL=/bin/bash LANG=C.UTF-8 \
  XDG_RUNTIME_DIR="$runtime_dir" \
  /bin/bash -l -c 'cd ~/chanyingfang && ./test.sh' </dev/null >"$log" 2>&1 &
if wait $!; then
  tail -n 5 "$log"
  say "./test.sh passed on a fresh $suite in $((SECONDS - start)) s"
else
  status=$?
  cat "$log"
  say "./test.sh FAILED (exit $status) on a fresh $suite after $((SECONDS - start)) s"
  exit 1
fi
