#!/usr/bin/env bash
# Message boxes on an X server of their own (Xvfb), once with no window manager and once under
# openbox: each box takes the keyboard as it opens, and ENTER, keypad Enter, SPACE and ESCAPE
# pressed on the X server close it (the helper zl_box_keys says which did not).
# Usage: messageBoxKeys.sh HELPER SUPPRESSIONS
set -u
helper="$1"
suppressions="$2"
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool openbox; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh --tests"
done
work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work"

echo "without a window manager:"
"$helper" || fail "without a window manager"

HOME="$work" openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# openbox has taken the screen once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
echo "under openbox:"
"$helper" || fail "under openbox"
