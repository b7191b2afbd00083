# An X server of its own for a desktop check (Xvfb), and a window manager on it (openbox), as a
# player's desktop has one. Sourced by the checks; never touches the machine's own session.
#   start_x_server [openbox]   sets DISPLAY; with "openbox", start_openbox as well
#   start_openbox              openbox on that server with its packaged settings only
#   stop_x_server              stops what these started, by process id
#   shown_window PID TITLE     the first window of that process on screen whose title matches, polled
#                              for up to a minute while the process lives; nothing when none shows
# The starts fail with a message when what they start does not come up.

# No session bus: a desktop here has none, and without an address libdbus "autolaunches" one by forking
# from whichever thread asks first (SDL's sound thread, Qt's accessibility bridge). A sanitized game
# forked from a busy thread can hang in the child before it runs anything, and libdbus keeps its global
# lock the while, so the game's first window never shows. A dead address fails at once instead.
export DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/zerolith-checks-have-no-session-bus"

x_server_pid=""
window_manager_pid=""
x_server_work=""

stop_x_server() {
  if [ -n "$window_manager_pid" ]; then
    kill "$window_manager_pid" 2>/dev/null
    wait "$window_manager_pid" 2>/dev/null
  fi
  if [ -n "$x_server_pid" ]; then
    kill "$x_server_pid" 2>/dev/null
    wait "$x_server_pid" 2>/dev/null
  fi
  [ -n "$x_server_work" ] && rm -rf "$x_server_work"
  window_manager_pid=""
  x_server_pid=""
  x_server_work=""
}

start_x_server() {
  x_server_work=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$x_server_work/display" >/dev/null 2>&1 &
  x_server_pid=$!
  for _ in $(seq 100); do [ -s "$x_server_work/display" ] && break; sleep 0.1; done
  [ -s "$x_server_work/display" ] || { echo "Xvfb did not start"; return 1; }
  export DISPLAY=":$(cat "$x_server_work/display")"
  # Nothing is started on the server before it answers a client.
  for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
  xprop -root >/dev/null 2>&1 || { echo "Xvfb on $DISPLAY does not answer"; return 1; }
  [ "${1:-}" = openbox ] || return 0
  start_openbox
}

start_openbox() {
  # No user's configuration, no session manager.
  mkdir -p "$x_server_work/config"
  # openbox now and then fails to open a display that answers every other client (its connection is
  # dropped while it is set up, about one start in ten on Xvfb); such a start is tried again.
  local attempt
  for attempt in 1 2 3; do
    XDG_CONFIG_HOME="$x_server_work/config" openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml \
      >"$x_server_work/openbox.log" 2>&1 &
    window_manager_pid=$!
    # openbox has taken the screen once it names its check window on the root window.
    for _ in $(seq 100); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$window_manager_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$window_manager_pid" 2>/dev/null
    wait "$window_manager_pid" 2>/dev/null
    window_manager_pid=""
    grep -q 'Failed to open the display' "$x_server_work/openbox.log" || break
  done
  cat "$x_server_work/openbox.log"
  echo "openbox did not start"
  return 1
}

shown_window() {
  local window
  for _ in $(seq 600); do
    # A search that meets a window being destroyed (the start-up window's) fails; the next one goes on.
    window=$(xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
