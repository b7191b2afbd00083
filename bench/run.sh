#!/usr/bin/env bash
# Runs the bench programs of a build folder on a display: the current one, or an Xvfb server of its
# own (tests/helpers/xServer.sh) that it stops afterwards.
#   run.sh [BUILD]        every figure (make bench)
#   run.sh BUILD pace     only the pace of the crack and the trace (make pace)
set -eu
build="${1:-build-rel}"
only="${2:-}"
export SDL_AUDIODRIVER=dummy
if [ -z "${DISPLAY:-}" ] && command -v Xvfb >/dev/null; then
  source "$(dirname "$0")/../tests/helpers/xServer.sh"
  trap stop_x_server EXIT
  start_x_server
fi
echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(uname -sr), $(nproc) cores of $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
if [ "$only" != pace ]; then
  "./$build/zerolith_bench"
  echo
fi
# The cracker's pace in a real crack, when the build has its program.
if [ -x "./$build/zerolith_crack_pace" ]; then
  "./$build/zerolith_crack_pace"
fi
# The same crack seen from outside the game, when the build has the program that times it.
if [ -x "./$build/zerolith_outside_crack" ]; then
  echo
  bash "$(dirname "$0")/outsideCrack.sh" "$build"
fi
