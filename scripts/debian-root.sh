#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# A Debian root with the packages some deps lists name, made once from Debian's packages with
# mmdebstrap and kept in $HUEPICK_CACHE/NAME/root, so later runs need no network; packages
# the lists gain later are added to it. Each run works on an overlay of that root in mount,
# PID, network, IPC and UTS namespaces of its own (its own /proc, /dev, /sys, /tmp and
# loopback, so its X servers, compositors and buses meet none of the host's), is killed whole
# after its time, and leaves nothing mounted or running. Run `rm -rf /var/cache/huepick/NAME`
# to start a root afresh from the archive's current packages.
#
# Sourced, with its arguments, by the scripts that run in a root, which set first:
#   root_name     the root's name (debian13), root_suite its release (trixie);
#   root_lists    the lists of the packages it holds, of amd64 or, as libhwy-dev:arm64, of
#                 another architecture, which the root then knows too;
#   root_timeout  how long a run may take;
#   root_binfmt   empty, or NAME:MAGIC:MASK of a CPU whose programs the kernel hands to the
#                 root's /usr/bin/NAME (qemu-user) in the run, as in a root of that CPU:
#                 registered in a binfmt_misc of the run's own user namespace (Linux 6.7 or
#                 later), whose IDs 0 to 65535 are the host's, so the host's table stays as
#                 it was;
# and may define root_extras_stale and root_add_extras, for what a root holds beyond its
# packages. Then root_prepare, and root_run DIRECTORY [--bind] COMMAND... runs COMMAND in
# DIRECTORY of the root, with --bind that directory of the host itself mounted there.
# shellcheck disable=SC2154 # root_name and the others: set by the script that sources this
set -euo pipefail

cache=${HUEPICK_CACHE:-/var/cache/huepick}
base=$cache/$root_name
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
root_binfmt=${root_binfmt-}
jobs=${JOBS:-$(nproc)}
path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
self=$(realpath "$0")

# A user namespace of its own for COMMAND, with IDs 0 to 65535 the host's: written from here
# once it exists, and waited for before COMMAND starts.
in_own_user_namespace() {
  # shellcheck disable=SC2016
  unshare --user /bin/sh -c 'while [ -z "$(cat /proc/self/uid_map)" ]; do sleep 0.01; done
    exec "$@"' sh "$@" &
  local pid=$!
  while [ "$(readlink "/proc/$pid/ns/user")" = "$(readlink /proc/self/ns/user)" ]; do
    sleep 0.01
  done
  echo "0 0 65536" >"/proc/$pid/uid_map"
  echo "0 0 65536" >"/proc/$pid/gid_map"
  wait "$pid"
}

if [ "${1-}" = --own-user-namespace ]; then
  shift
  in_own_user_namespace "$@"
  exit
fi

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
  if [ -n "$root_binfmt" ]; then
    IFS=: read -r cpu magic mask <<<"$root_binfmt"
    mount -t binfmt_misc binfmt_misc "$root/proc/sys/fs/binfmt_misc"
    # F: the interpreter is opened now, from outside the root.
    printf ':%s:M::%s:%s:%s:FOC' "$cpu" "$magic" "$mask" "$root/usr/bin/$cpu" \
      >"$root/proc/sys/fs/binfmt_misc/register"
  fi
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
  hostname "$root_name"
  cd "$root$dir"
  chroot "$root" /usr/bin/env -i PATH="$path" HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    JOBS="$jobs" WARNINGS_AS_ERRORS="${WARNINGS_AS_ERRORS:-OFF}" \
    /bin/sh -c 'cd "$0" && exec "$@"' "$dir" "$@"
  exit
fi

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=HUEPICK_CACHE,DEBIAN_MIRROR,DEBIAN13_TIMEOUT,ARM64_TIMEOUT,JOBS,WARNINGS_AS_ERRORS,TEST_EXCLUDE,SKIP_FUZZ \
    "$0" "$@"
fi

# shellcheck disable=SC2086 # the lists are file names
packages=$(sed -e 's/#.*//' $root_lists | awk 'NF { print $1 }' | sort -u)
# The other architectures the packages name (libhwy-dev:riscv64), beside the root's own amd64.
foreign=$(echo "$packages" | sed -n 's/^[^:]*://p' | sort -u)

if ! declare -F root_extras_stale >/dev/null; then
  root_extras_stale() { false; }
  root_add_extras() { :; }
fi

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
  chroot "$base/root" dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' $packages 2>&1 |
    awk '$1 != "ii" { print $NF }' || true
}

# Makes the root, or adds what it lacks. Runs share the root under a shared lock; it changes
# only under the exclusive one, once no run uses it.
root_prepare() {
  mkdir -p "$cache"
  exec 9>"$cache/$root_name.lock"
  flock -s 9
  if [ -z "$(missing)" ] && ! root_extras_stale; then
    return
  fi
  flock -x 9
  local lacking
  lacking=$(missing)
  if [ "$lacking" = none ]; then
    scripts/install-deps.sh deps/debian-root.txt
    rm -rf "$base"
    mkdir -p "$base"
    echo "$root_name: making the root in $base/root"
    local security=deb.debian.org/debian-security
    # Package lists stay in the root so that packages the deps lists gain later can be added.
    # shellcheck disable=SC2086
    mmdebstrap --variant=apt --skip=cleanup/apt/lists --include="$(echo "$packages" | paste -sd,)" \
      --architectures="$(echo amd64 $foreign | tr ' ' ,)" \
      "$root_suite" "$base/root" "deb $mirror $root_suite main" \
      "deb $mirror $root_suite-updates main" "deb http://$security $root_suite-security main"
    touch "$base/root/.complete"
  elif [ -n "$lacking" ]; then
    echo "$root_name: adding to the root:" $lacking
    for arch in $foreign; do
      chroot "$base/root" dpkg --print-foreign-architectures | grep -qx "$arch" ||
        in_base dpkg --add-architecture "$arch"
    done
    in_base apt-get -qq update
    # shellcheck disable=SC2086
    in_base apt-get install -y -qq --no-install-recommends $lacking
    in_base apt-get clean
  fi
  if root_extras_stale; then
    root_add_extras
  fi
  flock -s 9
}

# A run's overlay, removed when the script ends.
mkdir -p "$cache"
run=$(mktemp -d "$cache/run.XXXXXX")
trap 'rm -rf "$run"' EXIT
mkdir "$run/upper" "$run/work" "$run/merged"

# [--foreground] DIRECTORY [--bind] COMMAND...: with --foreground and a terminal, COMMAND may
# read it (a shell), and at the time limit only COMMAND is stopped, not all it started.
root_run() {
  local limit=(timeout --kill-after=30s)
  if [ "$1" = --foreground ]; then
    if [ -t 0 ]; then
      limit+=(--foreground)
    fi
    shift
  fi
  local namespaces=(unshare --mount --pid --net --ipc --uts --fork --kill-child --propagation private)
  if [ -n "$root_binfmt" ]; then
    namespaces=("$self" --own-user-namespace "${namespaces[@]}")
  fi
  "${limit[@]}" "$root_timeout" "${namespaces[@]}" "$self" --inside "$run" "$@"
}
