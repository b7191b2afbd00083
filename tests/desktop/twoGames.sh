#!/usr/bin/env bash
# Two copies of the game on one saved folder, as a second click on the launcher makes them, on an X
# server of its own (Xvfb). The game runs from a folder of its own here (the program linked beside a
# link to the build's data folder), so its saved folder is that folder's "saved":
# 1. the first game takes the folder's lock as it starts (making the folder) and shows its main menu;
# 2. a second start, while the first runs, shows the box "Already Running" and no other window, says
#    so in one line on standard error, ends with status 1 once the box is closed, and leaves the
#    folder as it was: not a file made, changed or removed (a commit journal cut short stays, which
#    the start-up of a game that plays removes); on the offscreen platform it ends at once, no box;
#    --version and --help answer as ever;
# 3. the first game killed with SIGKILL, a new start takes its lock over and plays; it quits with
#    ESCAPE (status 0) and its lock file goes with it; one ended by SIGTERM still dies of it and its
#    lock file goes too;
# 4. a saved folder that cannot be made (a file stands in its place): the game plays as before the
#    lock, with one line on standard error, and quits with status 0.
# Usage: twoGames.sh GAME SUPPRESSIONS
set -u
game="$1"
suppressions="$2"
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh --tests"
done
source "$here/../helpers/xServer.sh"

# Beside the build's program, so that a hard link to it is the same program (a copy else).
work=$(mktemp -d "$(dirname "$game")/two-games.XXXXXX")
# The games started here that have not been waited for: only they are killed at the end.
games=()
cleanup() {
  local pid
  for pid in "${games[@]}"; do kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  stop_x_server
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/game" "$work/home/runtime"
chmod 700 "$work/home/runtime"
ln "$game" "$work/game/zerolith" 2>/dev/null || cp "$game" "$work/game/zerolith" || fail "no copy of the game"
ln -s "$(cd "$(dirname "$game")" && pwd)/id" "$work/game/id"
saved="$work/game/saved"
lock="$saved/.zerolith.lock"

start_x_server || fail "no X server"
export SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  XDG_DATA_HOME="$work/home/data" XDG_RUNTIME_DIR="$work/home/runtime" \
  ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions"
unset QT_QPA_PLATFORM

# start NAME: a game in the background, its standard error in $work/NAME.err; sets $pid.
start() {
  "$work/game/zerolith" 2>"$work/$1.err" &
  pid=$!
  games+=("$pid")
}
# menu_of PID NAME: the game's main menu window; nothing, and what the game said, when none shows.
menu_of() {
  shown_window "$1" '^Menu$' && return 0
  cat "$work/$2.err" >&2
  return 1
}
# ended PID: waits for the game and gives its status; it is no longer the script's to kill.
ended() {
  local status pid kept=()
  wait "$1"
  status=$?
  for pid in "${games[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  games=("${kept[@]}")
  return "$status"
}
quit_with_escape() {
  xdotool windowactivate --sync "$2" >/dev/null 2>&1
  xdotool key --window "$2" Escape
  ended "$1"
}
# Every entry of the saved folder with its size, mode, time of change and bytes.
folder_state() {
  (cd "$saved" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
}
holder() { head -n 1 "$lock" 2>/dev/null; }

# 1. The first game: no saved folder yet.
start first
first=$pid
first_menu=$(menu_of "$first" first) || fail "the first game showed no main menu"
[ -d "$saved" ] || fail "the first game made no saved folder"
[ "$(holder)" = "$first" ] || fail "the lock names '$(holder)', not the first game ($first)"
echo "1. the first game ($first) holds $lock"

# 2. A second start while it plays. The folder holds a career and a commit journal cut short after
#    its first line, which any start-up that reads the folder removes.
printf 'agent:Nyx\r\n' >"$saved/Nyx.tvr"
printf 'a note of the player\n' >"$saved/notes.txt"
printf 'zerolith commit\n' >"$saved/Nyx.jnl"
before=$(folder_state)
start second
second=$pid
box=$(shown_window "$second" '^Already Running$')
[ -n "$box" ] || { cat "$work/second.err"; fail "the second game showed no box"; }
others=$(xdotool search --all --onlyvisible --pid "$second" --name '.' 2>/dev/null | grep -vx "$box")
[ -z "$others" ] || fail "the second game showed more than its box: $(for w in $others; do xdotool getwindowname "$w"; done)"
import -window "$box" "$work/box.png" 2>/dev/null && echo "   the box: $(identify -format '%wx%h, %k colours' "$work/box.png")"
xdotool windowactivate --sync "$box" >/dev/null 2>&1
xdotool key --window "$box" Return 2>/dev/null   # the box is gone before the key is up
ended "$second"
status=$?
[ "$status" -eq 1 ] || { cat "$work/second.err"; fail "the second game ended with status $status, not 1"; }
said=$(grep -c 'Zerolith is already running' "$work/second.err")
[ "$said" -eq 1 ] || { cat "$work/second.err"; fail "the second game said it $said times on standard error"; }
grep -q "already running with the saved folder $saved (process $first" "$work/second.err" \
  || { cat "$work/second.err"; fail "the second game's line does not name the folder and the first game"; }
[ "$(folder_state)" = "$before" ] || { diff <(echo "$before") <(folder_state); fail "the second game changed the saved folder"; }
kill -0 "$first" 2>/dev/null || fail "the first game ended"
echo "2. the second game showed 'Already Running', ended with status 1 and left the folder as it was"

for option in --version --help; do
  "$work/game/zerolith" "$option" >/dev/null 2>"$work/option.err" || { cat "$work/option.err"; fail "$option while a game plays"; }
done
[ "$(folder_state)" = "$before" ] || fail "--version or --help changed the saved folder"
echo "   --version and --help answer while the first game plays"

env QT_QPA_PLATFORM=offscreen timeout 60 "$work/game/zerolith" 2>"$work/offscreen.err"
status=$?
[ "$status" -eq 1 ] || { cat "$work/offscreen.err"; fail "offscreen, the second game ended with status $status, not 1"; }
grep -q 'Zerolith is already running' "$work/offscreen.err" || { cat "$work/offscreen.err"; fail "offscreen, no line said why"; }
[ "$(folder_state)" = "$before" ] || fail "offscreen, the second game changed the saved folder"
echo "   offscreen: status 1 at once, the folder as it was"

# 3. The first game killed: its lock stays behind, and the next start takes it over.
kill -KILL "$first"
ended "$first" 2>/dev/null
[ "$(holder)" = "$first" ] || fail "the killed game's lock is gone: nothing left to take over"
start third
third=$pid
third_menu=$(menu_of "$third" third) || fail "the third game showed no main menu"
[ "$(holder)" = "$third" ] || fail "the lock names '$(holder)', not the third game ($third)"
[ ! -e "$saved/Nyx.jnl" ] || fail "the third game's start-up left the cut journal: the check of step 2 sees nothing"
[ -f "$saved/notes.txt" ] || fail "the player's file is gone"
quit_with_escape "$third" "$third_menu"
status=$?
[ "$status" -eq 0 ] || { cat "$work/third.err"; fail "the third game quit with status $status"; }
[ ! -e "$lock" ] || fail "the third game quit and left its lock file"
echo "3. a new start took the killed game's lock over; ESCAPE quit it (status 0) and removed the lock"

start fourth
fourth=$pid
menu_of "$fourth" fourth >/dev/null || fail "the fourth game showed no main menu"
[ "$(holder)" = "$fourth" ] || fail "the lock names '$(holder)', not the fourth game ($fourth)"
kill -TERM "$fourth"
ended "$fourth"
status=$?
[ "$status" -eq 143 ] || { cat "$work/fourth.err"; fail "the game sent SIGTERM ended with status $status, not 143"; }
[ ! -e "$lock" ] || fail "the game ended by SIGTERM left its lock file"
[ -z "$(find "$saved" -name '.zerolith.lock*')" ] || fail "a lock file stayed: $(ls -a "$saved")"
echo "   ended by SIGTERM: status 143, the lock removed"

# 4. A file where the saved folder should be: no lock can be made, and the game plays as before.
rm -rf "$saved"
printf 'not a folder\n' >"$saved"
start fifth
fifth=$pid
fifth_menu=$(menu_of "$fifth" fifth) || fail "without a lock the game showed no main menu"
quit_with_escape "$fifth" "$fifth_menu"
status=$?
[ "$status" -eq 0 ] || { cat "$work/fifth.err"; fail "without a lock the game quit with status $status"; }
grep -q "no lock can be made in the saved folder $saved" "$work/fifth.err" \
  || { cat "$work/fifth.err"; fail "without a lock the game said nothing about it"; }
[ "$(cat "$saved")" = "not a folder" ] || fail "the file in the saved folder's place changed"
echo "4. a saved folder that cannot be made: the game played without a lock and quit with status 0"
