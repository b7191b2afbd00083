#!/usr/bin/env bash
# The Debian package as make package builds it: a release build of its own (dist/debian.cmake, only
# the game; the tree stays, so a later run rebuilds only what changed), packed by CPack, its control data read, unpacked into
# a temporary root, and the unpacked game started on an X server of its own: it must find its data
# folder (the main menu shows its pictures) and quit with ESCAPE with status 0. lintian finds no error.
# Usage: debianPackage.sh SOURCE WORK VERSION
set -u
source="$1"
work="$2"
version="$3"
fail() { echo "FAIL: $*"; exit 1; }
# An X server of its own and the game's main menu window on it.
source "$(dirname "$0")/../helpers/xServer.sh"
for tool in dpkg-deb dpkg-shlibdeps lintian Xvfb xdotool import; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps.sh --tests"
done

# 1. The package, built as make package builds it.
build="$work/build"
rm -rf "$work/root" "$work/home" "$build"/zerolith_*.deb
mkdir -p "$build"
cmake -S "$source" -B "$build" -C "$source/dist/debian.cmake" \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "configure failed"; }
cmake --build "$build" -j "$(nproc)" --target zerolith >"$work/build.log" 2>&1 ||
  { tail -50 "$work/build.log"; fail "build failed"; }
(cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$build/zerolith_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$build"; fail "no $(basename "$deb")"; }

# 2. Its control data: the section, the General MIDI bank, the fonts and the Qt libraries.
info=$(dpkg-deb -I "$deb")
echo "$info" | sed -n '/Package:/,$p'
field() { echo "$info" | sed -n "s/^ $1: //p"; }
[ "$(field Package)" = zerolith ] || fail "package name"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), not $version"
[ "$(field Architecture)" = amd64 ] || fail "architecture"
[ "$(field Section)" = games ] || fail "section"
depends=$(field Depends)
for needed in timgm6mb-soundfont fonts-dejavu-core libqt6core6 libqt6gui6 libqt6widgets6 libsdl2-mixer libfluidsynth; do
  echo "$depends" | grep -q -E "(^|, )$needed" || fail "Depends lacks $needed: $depends"
done

# Debian's own checks find no error in it.
lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1
lint=$?
grep -v 'running with root privileges' "$work/lintian.log"
[ "$lint" -eq 0 ] || fail "lintian finds errors in the package"

# 3. Its files in Debian's places, the program stripped.
root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
for f in usr/games/zerolith usr/share/games/zerolith/id/m-01.imz usr/share/games/zerolith/id/x-09.imz \
         usr/share/games/zerolith/id/mid/si-3.mid usr/share/applications/org.zerolith.Zerolith.desktop \
         usr/share/metainfo/org.zerolith.Zerolith.metainfo.xml usr/share/icons/hicolor/48x48/apps/org.zerolith.Zerolith.png \
         usr/share/icons/hicolor/scalable/apps/org.zerolith.Zerolith.svg usr/share/man/man6/zerolith.6.gz \
         usr/share/doc/zerolith/copyright usr/share/doc/zerolith/changelog.gz; do
  [ -f "$root/$f" ] || fail "missing in the package: /$f"
done
file "$root/usr/games/zerolith" | grep -q ', stripped' || fail "the program is not stripped"
[ "$("$root/usr/games/zerolith" --version)" = "Zerolith $version" ] || fail "--version of the packaged game"

# 4. The unpacked game on an X server of its own, with a fresh user, to the main menu and out.
mkdir -p "$work/home/runtime"
chmod 700 "$work/home/runtime"
game=""
trap '[ -n "$game" ] && kill $game 2>/dev/null; stop_x_server' EXIT
start_x_server || fail "no X server"
export SDL_AUDIODRIVER=dummy HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  XDG_DATA_HOME="$work/home/data" XDG_DATA_DIRS="$work/home/none" XDG_RUNTIME_DIR="$work/home/runtime"
unset QT_QPA_PLATFORM ZL_DATA_DIR
"$root/usr/games/zerolith" &
game=$!
window=$(shown_window "$game" '^Menu$')
[ -n "$window" ] || fail "the packaged game showed no main menu"
# Pictures from the data folder: with them the menu shows some 2,400 colours, without them only
# its texts' few hundred. The window may show a moment before its first paint.
for _ in $(seq 50); do
  colours=$(import -window "$window" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null)
  [ "${colours:-0}" -gt 1000 ] && break
  sleep 0.1
done
echo "the main menu shows $colours colours"
[ "${colours:-0}" -gt 1000 ] || fail "the main menu shows no pictures: the game did not find its data folder"
xdotool windowactivate --sync "$window" >/dev/null 2>&1
xdotool key --window "$window" Escape
wait "$game"
status=$?
game=""
[ "$status" -eq 0 ] || fail "the packaged game quit with status $status"
echo "the packaged game quit with status 0"
