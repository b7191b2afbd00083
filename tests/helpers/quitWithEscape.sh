#!/usr/bin/env bash
# The game on an X server of its own (Xvfb; with "openbox", under that window manager): started with
# a fresh user's folders, shown its main menu, and quit with Escape as a player would; passes when it
# exits with status 0. Built with sanitizers, a leak or fault of the game's own makes that status fail.
# Usage: quitWithEscape.sh GAME SUPPRESSIONS [openbox]
set -u
game="$1"
suppressions="$2"
source "$(dirname "$0")/xServer.sh"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_x_server; rm -rf "$work"' EXIT
start_x_server "${3:-}" || exit 1
export SDL_AUDIODRIVER=dummy HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions"
unset QT_QPA_PLATFORM
"$game" 2>"$work/stderr" &
pid=$!
window=$(shown_window "$pid" '^Menu$')
if [ -z "$window" ]; then
  echo "the main menu never showed; the game said:"
  cat "$work/stderr"
  exit 1
fi
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key --window "$window" Escape
wait "$pid"
status=$?
pid=""
cat "$work/stderr" >&2
echo "the game quit with status $status${3:+ under $3}"
exit "$status"
