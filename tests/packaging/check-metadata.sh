#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# The desktop entry, the metainfo, the man page, the changelog and the build must tell the same story: one id,
# one version, one program name, and a screenshot that the repository really has.
#   check-metadata.sh SOURCE_DIR APP_ID VERSION PROGRAM
set -uo pipefail
source_dir=$1 app_id=$2 version=$3 program=$4

desktop=$source_dir/packaging/$app_id.desktop
metainfo=$source_dir/packaging/$app_id.metainfo.xml
manpage=$source_dir/packaging/huepick.1

failures=0
expect() { # what, expected, actual
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$2', found '$3'"
    failures=$((failures + 1))
  fi
}
require() { # what, value
  if [ -z "$2" ]; then
    echo "FAIL: $1 is missing"
    failures=$((failures + 1))
  fi
}
entry() { sed -n "s/^$1=//p" "$desktop"; }
xpath() { xmllint --xpath "string($1)" "$metainfo"; }

expect "metainfo id" "$app_id" "$(xpath /component/id)"
expect "metainfo launchable" "$app_id.desktop" "$(xpath '/component/launchable[@type="desktop-id"]')"
expect "Korean name" "$(entry 'Name\[ko\]')" "$(xpath '/component/name[@xml:lang="ko"]')"
# Korean readers get the whole story too: the summary and every paragraph and item of the description.
require "the desktop entry's Korean comment" "$(entry 'Comment\[ko\]')"
require "the metainfo's Korean summary" "$(xpath '/component/summary[@xml:lang="ko"]')"
for part in p li; do
  expect "Korean ${part} elements of the description" \
    "$(xpath "count(/component/description//${part}[not(@xml:lang)])")" \
    "$(xpath "count(/component/description//${part}[@xml:lang=\"ko\"])")"
done
expect "desktop entry icon" "$app_id" "$(entry Icon)"
expect "desktop entry command" "$program" "$(entry Exec)"
expect "desktop entry TryExec" "$program" "$(entry TryExec)"
expect "metainfo binary" "$program" "$(xpath /component/provides/binary)"
expect "newest release in the metainfo" "$version" "$(xpath '/component/releases/release[1]/@version')"
expect "changelog version" "$version" "$(dpkg-parsechangelog -l "$source_dir/packaging/changelog" -S Version)"
expect "man page version" "huepick $version" "$(sed -n 's/^\.TH [^"]*"\([^"]*\)".*/\1/p' "$manpage")"

# The man page's window manager rule must match the class the entry announces.
expect "class in the man page's openbox rule" "$(entry StartupWMClass)" \
  "$(sed -n 's/^<application class="\([^"]*\)".*/\1/p' "$manpage")"

# The screenshot is served from the repository's main branch: the path after it must exist here.
url=$(xpath '/component/screenshots/screenshot[@type="default"]/image')
path=${url#*/main/}
if [ "$path" = "$url" ] || [ ! -f "$source_dir/$path" ]; then
  echo "FAIL: the screenshot $url is not a file of the repository"
  failures=$((failures + 1))
fi

exit $((failures > 0))
