#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The HuePick developers
#
# SPDX-License-Identifier: MIT

# Unpacks the Debian package into a scratch root, starts the installed program on its own Xvfb
# server and waits, within a bound, for its window under the expected caption. The window's class
# must be the one the desktop entry announces, or desktops cannot tie the two together.
#
# With RULE maximised or minimised, openbox manages the screen with the per-application rule
# that the installed man page gives, and the window must open in that state.
# Whatever happens, everything started here is stopped and the scratch root removed.
#   run-installed.sh DEB_DIR APP_ID CAPTION alone|maximised|minimised
set -uo pipefail
deb_dir=$1 app_id=$2 caption=$3 rule=$4
deadline_seconds=30

debs=("$deb_dir"/*.deb)
scratch=$(mktemp -d)
root=$scratch/root
xvfb_pid='' wm_pid='' program_pid=''
cleanup() {
  for pid in $program_pid $wm_pid $xvfb_pid; do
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
program_alive() {
  kill -0 "$program_pid" 2>/dev/null && return
  wait "$program_pid"
  fail "the program ended with status $? while the test waited: $(cat "$scratch/program.log")"
}

dpkg-deb --extract "${debs[0]}" "$root" || fail "dpkg-deb cannot unpack ${debs[0]}"

# Xvfb picks a free display itself and writes its number once it accepts connections. Without
# -noreset it starts over whenever its last client leaves, as each poll below does, and a client
# connecting just then (openbox starting) is refused.
Xvfb -displayfd 3 -screen 0 2880x1800x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
until [ -s "$scratch/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  seconds_left || fail "Xvfb gave no display number"
  sleep 0.1
done
export DISPLAY=:$(head -n 1 "$scratch/display")
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ "$rule" != alone ]; then
  # The man page's example rule, as a user would paste it; "minimised" swaps in <iconic>.
  example=$(zcat "$root/usr/share/man/man1/huepick.1.gz" | sed -n '/^\.EX$/,/^\.EE$/{/^\.E[XE]$/!p}')
  case $rule in
    maximised) ;;
    minimised) example=${example/<maximized>yes<\/maximized>/<iconic>yes</iconic>} ;;
    *) fail "unknown rule '$rule'" ;;
  esac
  grep -q '<application ' <<<"$example" || fail "the man page gives no openbox rule"
  cat >"$scratch/rc.xml" <<RC
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
<applications>
$example
</applications>
</openbox_config>
RC
  openbox --config-file "$scratch/rc.xml" >"$scratch/openbox.log" 2>&1 &
  wm_pid=$!
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 "$wm_pid" 2>/dev/null || fail "openbox did not start: $(cat "$scratch/openbox.log")"
    seconds_left || fail "openbox did not take the screen"
    sleep 0.1
  done
fi

env -u QT_QPA_PLATFORM "$root/usr/bin/huepick" >"$scratch/program.log" 2>&1 &
program_pid=$!

# A minimised window is never mapped, so it is looked for among all windows.
visible=--onlyvisible
[ "$rule" = minimised ] && visible=''
window=''
until [ -n "$window" ]; do
  program_alive
  # Openbox can leave a window mapped while it starts unmanaged until the next event reaches
  # it; a property change on the root window is one.
  [ "$rule" = alone ] || xprop -root -f _HUEPICK_WAKE 32c -set _HUEPICK_WAKE "$SECONDS"
  seconds_left || fail "no window captioned '$caption' within ${deadline_seconds}s"
  window=$(xdotool search --all $visible --pid "$program_pid" --name "^$caption\$" 2>/dev/null |
    head -n 1)
  [ -n "$window" ] || sleep 0.1
done

class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
expected=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$app_id.desktop")
[ "$class" = "$expected" ] || fail "the window's class is '$class', the desktop entry says '$expected'"

case $rule in
  maximised)
    until xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_VERT' &&
      xprop -id "$window" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ'; do
      program_alive
      seconds_left || fail "not maximised: $(xprop -id "$window" _NET_WM_STATE)"
      sleep 0.1
    done
    width=$(xwininfo -id "$window" | sed -n 's/^ *Width: //p')
    [ "$width" -gt 2000 ] || fail "maximised, yet only $width pixels wide"
    ;;
  minimised)
    until xprop -id "$window" WM_STATE | grep -q 'window state: Iconic'; do
      program_alive
      seconds_left || fail "not minimised: $(xprop -id "$window" WM_STATE)"
      sleep 0.1
    done
    ;;
esac
echo "window $window captioned '$caption', class '$class', $rule, after ${SECONDS}s"
