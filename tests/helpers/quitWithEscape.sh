#!/usr/bin/env bash
# The game on an X server of its own (Xvfb): started, shown its main menu, and quit with Escape
# as a player would; passes when it exits with status 0. Built with sanitizers, a leak or fault
# of the game's own makes that status fail. Usage: quitWithEscape.sh GAME SUPPRESSIONS
set -u
game="$1"
suppressions="$2"
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions"
"$game" &
pid=$!
window=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$pid" --name '^Menu$' | head -1)
if [ -z "$window" ]; then
  echo "the main menu never showed"
  kill "$pid"
  exit 1
fi
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key --window "$window" Escape
wait "$pid"
status=$?
echo "the game quit with status $status"
exit "$status"
