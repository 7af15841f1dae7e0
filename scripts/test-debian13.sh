#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# `make test` on Debian 13 (trixie), from a clean clone of HEAD, on a host of another
# release. The root is made once from Debian's packages with mmdebstrap and kept in
# $HUEPICK_CACHE/debian13/root with every package that deps/build*.txt, deps/test*.txt
# and deps/bench*.txt name, so later runs need no network; packages the lists gain
# later are added to it. Each run works on an overlay of that root in mount, PID,
# network, IPC and UTS namespaces of its own (its own /proc, /dev, /sys, /tmp and
# loopback, so its X servers, compositors and buses meet none of the host's), is
# killed whole after $DEBIAN13_TIMEOUT, and leaves nothing behind but its log and
# ctest's in build-debian13/. Run `rm -rf /var/cache/huepick/debian13` to start the
# root afresh from the archive's current packages.
set -euo pipefail

cache=${HUEPICK_CACHE:-/var/cache/huepick}
base=$cache/debian13
mirror=${DEBIAN13_MIRROR:-http://deb.debian.org/debian}
timeout=${DEBIAN13_TIMEOUT:-40m}
jobs=${JOBS:-$(nproc)}
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

# The inner half: runs as PID 1 of the new namespaces, mounts the run's root, and runs
# COMMAND in DIRECTORY inside it: --inside RUN DIRECTORY [--bind] COMMAND...
if [ "${1-}" = --inside ]; then
  run=$2 dir=$3
  shift 3
  root=$run/merged
  ip link set lo up
  mount -t overlay overlay -o "lowerdir=$base/root,upperdir=$run/upper,workdir=$run/work" "$root"
  if [ "$1" = --bind ]; then
    shift
    mkdir -p "$root$dir"
    mount --bind "$dir" "$root$dir"
  fi
  mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
  mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/tmp"
  mount -t tmpfs -o mode=755,nosuid tmpfs "$root/dev"
  for node in null zero full random urandom tty; do
    touch "$root/dev/$node"
    mount --bind "/dev/$node" "$root/dev/$node"
  done
  mkdir "$root/dev/pts" "$root/dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
  ln -s pts/ptmx "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
  ln -s /proc/self/fd "$root/dev/fd"
  ln -s /proc/self/fd/0 "$root/dev/stdin"
  ln -s /proc/self/fd/1 "$root/dev/stdout"
  ln -s /proc/self/fd/2 "$root/dev/stderr"
  hostname debian13
  cd "$root$dir"
  chroot "$root" /usr/bin/env -i PATH="$path" HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    JOBS="$jobs" WARNINGS_AS_ERRORS="${WARNINGS_AS_ERRORS:-OFF}" \
    /bin/sh -c 'cd "$0" && exec "$@"' "$dir" "$@"
  exit
fi

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=HUEPICK_CACHE,DEBIAN13_MIRROR,DEBIAN13_TIMEOUT,JOBS,WARNINGS_AS_ERRORS \
    "$0" "$@"
fi

repo=$(git rev-parse --show-toplevel)
cd "$repo"
commit=$(git rev-parse HEAD)
git diff --quiet HEAD -- || echo "test-debian13: testing $commit; changes not committed are left out" >&2

# The packages `make test` installs (scripts/install-deps.sh reads the same lists), and the
# cross compilers and other architectures' libraries of `make test-cpus`.
packages=$(sed -e 's/#.*//' deps/build*.txt deps/test*.txt deps/bench*.txt deps/debian13-cross.txt |
  awk 'NF { print $1 }' | sort -u)
# The s390x libraries unpacked into the root, and the other architectures apt there knows
# beside the root's own amd64: those the packages name (libhwy-dev:riscv64), and s390x.
s390x_libs=$(sed -e 's/#.*//' deps/debian13-s390x-libs.txt | awk 'NF { print $1 }' | sort -u)
s390x_dir=/opt/s390x-libs
foreign=$( (echo "$packages" | sed -n 's/^[^:]*://p'; echo s390x) | sort -u)

# Runs a command in the cached root with the host's network, for apt-get.
in_base() {
  unshare --mount --propagation private /bin/sh -c '
    root=$1; shift
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    exec chroot "$root" /usr/bin/env -i PATH="'"$path"'" DEBIAN_FRONTEND=noninteractive "$@"' \
    sh "$base/root" "$@"
}

# What the lists name and the root lacks, or "none" before the root is made.
missing() {
  if [ ! -e "$base/root/.complete" ]; then
    echo none
    return
  fi
  # shellcheck disable=SC2086 # one word a package
  chroot "$base/root" dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' $packages 2>&1 |
    awk '$1 != "ii" { print $NF }' || true
}

# Whether the unpacked s390x libraries are not those the list names.
s390x_libs_stale() {
  [ "$(cat "$base/root$s390x_dir/.packages" 2>/dev/null)" != "$s390x_libs" ]
}

unpack_s390x_libs() {
  echo "test-debian13: unpacking the s390x libraries into $s390x_dir"
  in_base dpkg --add-architecture s390x
  in_base apt-get -qq update
  # shellcheck disable=SC2016,SC2086
  in_base /bin/sh -ec 'rm -rf "$0"; mkdir -p "$0/debs"; cd "$0/debs"; shift
    for pkg; do apt-get download -qq "$pkg:s390x" 2>&1 | grep -v unsandboxed || true; done
    for deb in *.deb; do dpkg-deb -x "$deb" "$0"; done
    cd /; rm -r "$0/debs"' "$s390x_dir" $s390x_libs
  echo "$s390x_libs" >"$base/root$s390x_dir/.packages"
}

# Runs share the root under a shared lock; it changes only under the exclusive one, once no
# run uses it.
mkdir -p "$cache"
exec 9>"$cache/debian13.lock"
flock -s 9
if [ -n "$(missing)" ] || s390x_libs_stale; then
  flock -x 9
  lacking=$(missing)
  if [ "$lacking" = none ]; then
    scripts/install-deps.sh deps/debian13-root.txt
    rm -rf "$base"
    mkdir -p "$base"
    echo "test-debian13: making the Debian 13 root in $base/root"
    # Package lists stay in the root so that packages the deps lists gain later can be added.
    mmdebstrap --variant=apt --skip=cleanup/apt/lists --include="$(echo "$packages" | paste -sd,)" \
      --architectures="$(echo amd64 $foreign | tr ' ' ,)" \
      trixie "$base/root" "deb $mirror trixie main" "deb $mirror trixie-updates main" \
      "deb http://deb.debian.org/debian-security trixie-security main"
    touch "$base/root/.complete"
  elif [ -n "$lacking" ]; then
    echo "test-debian13: adding to the root:" $lacking
    for arch in $foreign; do
      chroot "$base/root" dpkg --print-foreign-architectures | grep -qx "$arch" ||
        in_base dpkg --add-architecture "$arch"
    done
    in_base apt-get -qq update
    # shellcheck disable=SC2086
    in_base apt-get install -y -qq --no-install-recommends $lacking
    in_base apt-get clean
  fi
  if s390x_libs_stale; then
    unpack_s390x_libs
  fi
  flock -s 9
fi

run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf "$run"' EXIT
mkdir "$run/upper" "$run/work" "$run/merged"
namespaces=(unshare --mount --pid --net --ipc --uts --fork --kill-child --propagation private)

# For work on Debian 13 itself: COMMAND (a shell without one) in this worktree, mounted at the
# same path with its changes, files written there kept. Build in a directory of its own
# (cmake --preset dev -B build-d13): build/ belongs to the host's tools.
if [ "${1-}" = --here ]; then
  shift
  [ $# -gt 0 ] || set -- bash
  timeout --foreground --kill-after=30s "$timeout" \
    "${namespaces[@]}" "$repo/scripts/test-debian13.sh" --inside "$run" "$repo" --bind "$@"
  exit
fi

git clone -q --no-hardlinks "$repo" "$run/upper/huepick"
git -C "$run/upper/huepick" checkout -q --detach "$commit"

out=$repo/build-debian13
rm -rf "$out"
mkdir -p "$out"
echo "test-debian13: make test on Debian 13 at $commit, $jobs jobs, at most $timeout"
start=$(date +%s)
status=0
timeout --kill-after=30s "$timeout" "${namespaces[@]}" \
  "$repo/scripts/test-debian13.sh" --inside "$run" /huepick make test JOBS="$jobs" 2>&1 |
  tee "$out/make-test.log" || status=$?
[ "$status" -ne 124 ] || echo "test-debian13: stopped after $timeout"
cp -r "$run/upper/huepick/build/Testing" "$out/" 2>/dev/null || true

# ctest's summary, which the fuzz run's output pushes far up.
echo
echo "test-debian13: Debian 13, $(($(date +%s) - start)) s:"
sed -n '/tests passed, .* tests failed out of/,/^Total Test time/p;/The following tests FAILED/,/^Errors while running CTest/p' \
  "$out/make-test.log"
exit "$status"
