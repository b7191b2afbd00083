#!/usr/bin/env bash
# The game under a window manager, as a player's desktop has one: openbox on an X server of its
# own (Xvfb), started here and stopped by process id.
# 1. The suite's road tests, played through the game's windows on that desktop.
# 2. The window manager check: the windows as the X server shows them (tests/desktop/windowManagerCheck.cpp).
# 3. The game itself, to its main menu and out with ESCAPE, on a fresh openbox desktop.
# Usage: openbox.sh TEST_SHELL WINDOW_MANAGER_CHECK GAME DATA_DIR SUPPRESSIONS
set -u
test_shell="$1"
check="$2"
game="$3"
data="$4"
suppressions="$5"
here="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "FAIL: $*"; exit 1; }
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh --tests"
done
source "$here/../helpers/xServer.sh"
trap stop_x_server EXIT
start_x_server openbox || fail "no openbox desktop"
echo "openbox on $DISPLAY"

# The suite's programs on that desktop instead of the offscreen platform.
suite=(env ZL_TEST_PLATFORM=xcb SDL_AUDIODRIVER=dummy ZL_DATA_DIR="$data" ASAN_OPTIONS=detect_leaks=1
       LSAN_OPTIONS="suppressions=$suppressions")
# A filter that matches no test must not pass unseen.
"${suite[@]}" "$test_shell" --gtest_filter='RoadTest.*' 2>&1 | tee "$x_server_work/road.log"
[ "${PIPESTATUS[0]}" -eq 0 ] && grep -q 'PASSED  \] [1-9]' "$x_server_work/road.log" || fail "the road tests under openbox"
"${suite[@]}" "$check" || fail "the window manager check"
stop_x_server

bash "$here/../helpers/quitWithEscape.sh" "$game" "$suppressions" openbox || fail "the game under openbox"
