#!/usr/bin/env bash
# Message boxes on an X server of their own (Xvfb), once with no window manager and once under
# openbox: each box takes the keyboard as it opens, and ENTER, keypad Enter, SPACE and ESCAPE
# pressed on the X server close it (the helper zl_box_keys says which did not).
# Usage: messageBoxKeys.sh HELPER SUPPRESSIONS
set -u
helper="$1"
suppressions="$2"
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xprop openbox; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh --tests"
done
source "$(dirname "$0")/../helpers/xServer.sh"
work=$(mktemp -d)
trap 'stop_x_server; rm -rf "$work"' EXIT
start_x_server || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" HOME="$work"

echo "without a window manager:"
"$helper" || fail "without a window manager"

start_openbox || fail "openbox did not start"
echo "under openbox:"
"$helper" || fail "under openbox"
