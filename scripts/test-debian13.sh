#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# `make test` on Debian 13 (trixie), from a clean clone of HEAD, on a host of another
# release, in the root of scripts/debian-root.sh kept in $HUEPICK_CACHE/debian13/root
# with every package that deps/build*.txt, deps/test*.txt and deps/bench*.txt name, and
# what `make test-cpus` cross-builds with (deps/debian13-cross.txt, and the s390x
# libraries of deps/debian13-s390x-libs.txt unpacked into /opt/s390x-libs). A run is
# killed whole after $DEBIAN13_TIMEOUT and leaves nothing behind but its log and ctest's
# in build-debian13/; TEST_EXCLUDE and SKIP_FUZZ are passed on to its `make test`. With
# --here [COMMAND...], COMMAND (a shell without one) runs in this worktree instead, mounted
# at the same path with its changes, files written there kept: build in a directory of its
# own (cmake --preset dev -B build-d13), as build/ belongs to the host's tools.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

root_name=debian13
root_suite=trixie
root_lists="$(echo deps/build*.txt deps/test*.txt deps/bench*.txt) deps/debian13-cross.txt"
root_timeout=${DEBIAN13_TIMEOUT:-40m}

s390x_dir=/opt/s390x-libs
s390x_libs=$(sed -e 's/#.*//' deps/debian13-s390x-libs.txt 2>/dev/null | awk 'NF { print $1 }' | sort -u)

# Whether the unpacked s390x libraries are not those the list names.
root_extras_stale() {
  [ "$(cat "$base/root$s390x_dir/.packages" 2>/dev/null)" != "$s390x_libs" ]
}

root_add_extras() {
  echo "debian13: unpacking the s390x libraries into $s390x_dir"
  in_base dpkg --add-architecture s390x
  in_base apt-get -qq update
  # shellcheck disable=SC2016,SC2086
  in_base /bin/sh -ec 'rm -rf "$0"; mkdir -p "$0/debs"; cd "$0/debs"; shift
    for pkg; do apt-get download -qq "$pkg:s390x" 2>&1 | grep -v unsandboxed || true; done
    for deb in *.deb; do dpkg-deb -x "$deb" "$0"; done
    cd /; rm -r "$0/debs"' "$s390x_dir" $s390x_libs
  echo "$s390x_libs" >"$base/root$s390x_dir/.packages"
}

# shellcheck source=scripts/debian-root.sh
source scripts/debian-root.sh

repo=$(pwd)
root_prepare

if [ "${1-}" = --here ]; then
  shift
  [ $# -gt 0 ] || set -- bash
  root_run --foreground "$repo" --bind "$@"
  exit
fi

commit=$(git rev-parse HEAD)
git diff --quiet HEAD -- || echo "test-debian13: testing $commit; changes not committed are left out" >&2
git clone -q --no-hardlinks "$repo" "$run/upper/huepick"
git -C "$run/upper/huepick" checkout -q --detach "$commit"

out=$repo/build-debian13
rm -rf "$out"
mkdir -p "$out"
echo "test-debian13: make test on Debian 13 at $commit, $jobs jobs, at most $root_timeout${TEST_EXCLUDE:+, leaving out $TEST_EXCLUDE}${SKIP_FUZZ:+, without the fuzzing run}"
start=$(date +%s)
status=0
root_run /huepick make test JOBS="$jobs" TEST_EXCLUDE="${TEST_EXCLUDE-}" SKIP_FUZZ="${SKIP_FUZZ-}" 2>&1 | tee "$out/make-test.log" || status=$?
[ "$status" -ne 124 ] || echo "test-debian13: stopped after $root_timeout"
cp -r "$run/upper/huepick/build/Testing" "$out/" 2>/dev/null || true

# ctest's summary, which the fuzz run's output pushes far up.
echo
echo "test-debian13: Debian 13, $(($(date +%s) - start)) s:"
sed -n '/tests passed, .* tests failed out of/,/^Total Test time/p;/The following tests FAILED/,/^Errors while running CTest/p' \
  "$out/make-test.log"
exit "$status"
