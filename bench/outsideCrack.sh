#!/usr/bin/env bash
# The crack timed from outside the game, as a player sees it: a copy of the build's game on an X
# server of its own (Xvfb; with "openbox", under that window manager) loads a career whose servers
# all have the password "abcdefgh", opens the Password Cracker from the control center, types a
# server's address, and zerolith_outside_crack presses Return through the X server and reads the
# control center's data list on the screen every millisecond until the cracked address shows.
# Three cracks, each in a freshly opened cracker (whose first tick comes after 100 ms); prints each,
# the median against the design the crack engine gives, and fails when the median is off by more
# than 0.3 %.
# Usage: outsideCrack.sh BUILD [openbox]
set -u
build="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../tests/helpers/xServer.sh"
rounds=3
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_x_server; rm -rf "$work"' EXIT

# The game runs from a folder of its own, so the career it saves beside itself is not the build's.
mkdir -p "$work/game"
cp "$build/zerolith" "$build/zerolith_outside_crack" "$work/game/"
cp -r "$build/id" "$work/game/"
export SDL_AUDIODRIVER=dummy HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache"
unset QT_QPA_PLATFORM
designed=$("$work/game/zerolith_outside_crack" career "$rounds") || { echo "the career could not be saved"; exit 1; }

start_x_server "${2:-}" || exit 1
"$work/game/zerolith" 2>"$work/stderr" &
pid=$!

fail() {
  echo "$1${2:+ under $2}; the game said:"
  cat "$work/stderr"
  local screen="${TMPDIR:-/tmp}/outsideCrack-failure.png"
  import -window root "$screen" 2>/dev/null && echo "(the screen at the failure: $screen)"
  exit 1
}

# A click at a point of a window, in its own pixels.
click() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.5
}

menu=$(shown_window "$pid" '^Menu$') || fail "the main menu never showed" "${2:-}"
click "$menu" 288 259        # LOAD AGENT
click "$menu" 476 440        # the first saved career in the list
click "$menu" 636 551        # LOAD
center=$(shown_window "$pid" '^Zerolith$') || fail "the control center never showed" "${2:-}"
# The data list (List1) on the screen: the control center's client area, where the X server has it.
read -r left top < <(xwininfo -id "$center" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {print x, $NF}')
list=($((left + 28)) $((top + 269)) 137 197)

times=()
for round in $(seq "$rounds"); do
  click "$center" 73 229     # PROGRAMS
  click "$center" 84 296     # Pass Cracker, the third of the tools the career owns
  cracker=$(shown_window "$pid" '^Password Cracker$') || fail "the cracker never showed" "${2:-}"
  xdotool windowactivate "$cracker" 2>/dev/null || xdotool windowfocus "$cracker"
  click "$cracker" 124 49    # the target box
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 20 "10.0.0.$round"
  sleep 0.5
  ms=$("$work/game/zerolith_outside_crack" watch "${list[@]}") || fail "crack $round never reached the data list" "${2:-}"
  times+=("$ms")
  sleep 0.5
  xdotool key Escape         # in the target box: closes the cracker; the next crack opens a fresh one
  sleep 0.5
done

median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (rounds + 1) / 2 ))p")
awk -v d="$designed" -v m="$median" -v t="${times[*]}" -v wm="${2:-no window manager}" 'BEGIN {
  off = (m - d) / d * 100
  printf "crack of \"abcdefgh\" at 100 MHz seen from outside (key in, data list on screen, %s): %s ms; median %.1f ms, designed %d ms (%+.3f %%)\n", wm, t, m, d, off
  exit (off < -0.3 || off > 0.3) ? 1 : 0
}'
