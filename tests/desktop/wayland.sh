#!/usr/bin/env bash
# The game on a Wayland desktop of its own: weston on its headless backend with XWayland, in a
# private runtime folder. With an X server at hand (DISPLAY set to weston's XWayland) and no
# platform chosen, the game runs on XWayland: its main menu appears on that X server and ESCAPE
# quits it with status 0. Without DISPLAY it runs on Wayland itself: the main menu window appears
# (seen in the game's own protocol log), the game stays up until it is told to quit, and it prints
# nothing about window positions. Usage: wayland.sh GAME SUPPRESSIONS
set -u
game="$1"
suppressions="$2"
fail() { echo "FAIL: $*"; exit 1; }
# shown_window: the game's main menu window on the X server, polled.
source "$(dirname "$0")/../helpers/xServer.sh"
for tool in weston Xwayland xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh --tests"
done

work=$(mktemp -d)
runtime="$work/runtime"
mkdir -m 700 "$runtime" "$work/home"
socket="zl-weston-$$"
weston_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# XWayland listens in the X servers' common socket folder, which weston does not make.
[ -d /tmp/.X11-unix ] || { mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix; }
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --xwayland --socket="$socket" --no-config \
  --idle-time=0 --width=1280 --height=1024 --use-pixman --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
# weston names the display its XWayland answers on once the socket is ready.
display=""
for _ in $(seq 200); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" 2>/dev/null | head -1)
  [ -n "$display" ] && [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$display" ] || { cat "$work/weston.log"; fail "weston with XWayland did not start"; }
echo "weston on $socket, XWayland on $display"

# The session a player has: Wayland named, both sockets at hand, no platform chosen.
session=(HOME="$work/home" XDG_RUNTIME_DIR="$runtime" XDG_SESSION_TYPE=wayland
         WAYLAND_DISPLAY="$socket" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
         SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$suppressions")

# 1. XWayland: the main menu is an X window, and ESCAPE ends the game.
env -u QT_QPA_PLATFORM "${session[@]}" DISPLAY="$display" "$game" 2>"$work/xwayland.err" &
game_pid=$!
window=$(DISPLAY="$display" shown_window "$game_pid" '^Menu$')
[ -n "$window" ] || { cat "$work/xwayland.err"; fail "no main menu on XWayland's X server"; }
DISPLAY="$display" xdotool windowactivate --sync "$window" >/dev/null 2>&1
DISPLAY="$display" xdotool key --window "$window" Escape 2>/dev/null
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || { cat "$work/xwayland.err"; fail "the game on XWayland quit with status $status"; }
echo "XWayland: main menu shown, quit with status 0"

# 2. Wayland alone: no X server named. The client's protocol log shows the windows it makes.
env -u QT_QPA_PLATFORM -u DISPLAY "${session[@]}" WAYLAND_DEBUG=client "$game" 2>"$work/wayland.err" &
game_pid=$!
menu_title='xdg_toplevel@[0-9]*\.set_title("Menu")'
for _ in $(seq 600); do
  grep -q "$menu_title" "$work/wayland.err" && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
grep -q "$menu_title" "$work/wayland.err" || { grep -v '^\[' "$work/wayland.err"; fail "no main menu on Wayland"; }
kill -0 "$game_pid" 2>/dev/null || fail "the game on Wayland ended by itself"
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=""
# Killed by the signal it was sent (128 + 15), not by a fault of its own before.
[ "$status" -eq 143 ] || { grep -v '^\[' "$work/wayland.err"; fail "the game on Wayland ended with status $status"; }
# Everything but the protocol log is what the player would see on the terminal.
grep -v '^\[ *[0-9]*\.[0-9]*\]' "$work/wayland.err" >"$work/wayland.said"
if grep -i -E 'position|geometry|move' "$work/wayland.said"; then
  fail "the game on Wayland warned about window positions"
fi
echo "Wayland: main menu shown, up until told to quit; on its stderr besides the protocol log:"
cat "$work/wayland.said"
