#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Unpacks the Debian package into a scratch root and checks what an installation would get:
# control fields with the shared-library dependencies, files under /usr owned by root, a program
# without a run path, an entry and metainfo that validate as installed, and the entry's icon at
# every size of the hicolor theme.
#   check-package.sh DEB_DIR APP_ID VERSION "ICON_SIZES"
set -uo pipefail
deb_dir=$1 app_id=$2 version=$3 icon_sizes=$4

debs=("$deb_dir"/*.deb)
deb=${debs[0]}
root=$(mktemp -d) scratch=$(mktemp -d)
trap 'rm -rf "$root" "$scratch"' EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
field() { dpkg-deb --field "$deb" "$1"; }
items() { tr ',' '\n' | sed 's/^ *//; s/ *$//' | sed '/^$/d' | sort; }

[ "$(field Package)" = huepick ] || fail "package name is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "architecture is '$(field Architecture)'"
# GNOME and Plasma users get the native Wayland window only with Qt's Wayland plugin.
field Recommends | items | grep -qx qt6-wayland || fail "Recommends lacks qt6-wayland: $(field Recommends)"
strangers=$(dpkg-deb --contents "$deb" | awk '$2 != "root/root" { print $2, $6 }')
[ -z "$strangers" ] || fail "files not owned by root: $strangers"

dpkg-deb --extract "$deb" "$root" || fail "dpkg-deb cannot unpack $deb"
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ ! -e "$root/usr/local" ] || fail "files under /usr/local"

program=$root/usr/bin/huepick
desktop=$root/usr/share/applications/$app_id.desktop
manpage=$root/usr/share/man/man1/huepick.1.gz
for file in "$desktop" "$root/usr/share/metainfo/$app_id.metainfo.xml" "$manpage" \
  "$root/usr/share/doc/huepick/changelog.gz" "$root/usr/share/doc/huepick/copyright"; do
  [ -f "$file" ] || fail "missing ${file#"$root"}"
done

if [ -x "$program" ]; then
  runpath=$(readelf --dynamic "$program" | grep -E 'R(UN)?PATH')
  [ -z "$runpath" ] || fail "the program has a run path: $runpath"
else
  fail "missing /usr/bin/huepick"
fi

# Depends must name what dpkg-shlibdeps derives from the installed program, by whatever names this
# distribution gives the libraries' packages (libqt6core6 on Debian 12, libqt6core6t64 on 13).
if [ -x "$program" ]; then
  mkdir "$scratch/debian"
  : >"$scratch/debian/control"
  if derived=$(cd "$scratch" && dpkg-shlibdeps -O -e "$program" 2>"$scratch/log"); then
    derived=${derived#shlibs:Depends=}
    [ -n "$derived" ] || fail "dpkg-shlibdeps derives no dependency"
    missing=$(comm -23 <(items <<<"$derived") <(field Depends | items))
    [ -z "$missing" ] || fail "Depends lacks $(paste -sd, <<<"$missing") of what dpkg-shlibdeps derives: $(field Depends)"
  else
    fail "dpkg-shlibdeps: $(cat "$scratch/log")"
  fi
fi

exec_line=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$root/usr/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"

icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in $icon_sizes; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/$icon.png
  if [ -f "$png" ]; then
    file --brief "$png" | grep -q "^PNG image data, $size x $size," ||
      fail "${png#"$root"} is not a $size x $size PNG: $(file --brief "$png")"
  else
    fail "missing ${png#"$root"}"
  fi
done

check() {
  "$(dirname "$0")/expect-silent.sh" "$@" || failures=$((failures + 1))
}
check desktop-file-validate "$desktop"
check --ignore-stdout env LC_ALL=C.UTF-8 man --warnings --local-file "$manpage"
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"

exit $((failures > 0))
