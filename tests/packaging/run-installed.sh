#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root, starts the installed program on its own Xvfb
# server and waits, within a bound, for its window to be mapped under the expected caption; the
# window's class must be the one the desktop entry announces, or desktops cannot tie the two.
# Whatever happens, everything started here is stopped and the scratch root removed.
#   run-installed.sh DEB_DIR APP_ID CAPTION
set -uo pipefail
deb_dir=$1 app_id=$2 caption=$3
deadline_seconds=30

debs=("$deb_dir"/*.deb)
scratch=$(mktemp -d)
root=$scratch/root
xvfb_pid='' program_pid=''
cleanup() {
  for pid in $program_pid $xvfb_pid; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}
seconds_left() { [ "$SECONDS" -lt "$deadline_seconds" ]; }

dpkg-deb --extract "${debs[0]}" "$root" || fail "dpkg-deb cannot unpack ${debs[0]}"

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 2880x1800x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
until [ -s "$scratch/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  seconds_left || fail "Xvfb gave no display number"
  sleep 0.1
done
export DISPLAY=:$(head -n 1 "$scratch/display")

mkdir -m 700 "$scratch/runtime"
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$scratch/runtime" "$root/usr/bin/huepick" \
  >"$scratch/program.log" 2>&1 &
program_pid=$!

window=''
until [ -n "$window" ]; do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    fail "the program ended with status $? before showing its window: $(cat "$scratch/program.log")"
  fi
  seconds_left || fail "no window captioned '$caption' within ${deadline_seconds}s"
  window=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$caption\$" 2>/dev/null |
    head -n 1)
  [ -n "$window" ] || sleep 0.1
done

class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
expected=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$app_id.desktop")
[ "$class" = "$expected" ] || fail "the window's class is '$class', the desktop entry says '$expected'"
echo "window $window captioned '$caption', class '$class', after ${SECONDS}s"
