#!/usr/bin/env bash
# Installs the Debian packages the game needs, and with --tests those its tests need as well (with
# --package those of make package, with --bench those of make bench, with --fuzz those of the fuzz
# targets); does nothing when all are present.
set -eu
packages=(cmake make g++ pkg-config qt6-base-dev libxcb1-dev qt6-wayland fonts-dejavu-core
          libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont)
# Building the Debian package: dpkg-shlibdeps and dpkg-buildflags, and file, which CPack asks.
package=(dpkg-dev file)
case "${1:-}" in
  # The desktop checks run the game on X servers of their own (Xvfb, and weston's XWayland) and on
  # weston's Wayland, look at its windows, and unpack and start the Debian package; the message
  # boxes are tried on Xvfb with no window manager and under openbox, and the game's windows under
  # openbox are read back from the X server (XCB). clang-format checks the layout of the code.
  --tests) packages+=(libgtest-dev libgmock-dev desktop-file-utils appstream xvfb xdotool x11-utils imagemagick
                      openbox weston xwayland clang-format-14 "${package[@]}" lintian) ;;
  --package) packages+=("${package[@]}" lintian) ;;
  # The bench builds on the tests' support and measures the windows on an X server of its own; it
  # times a crack from outside the game through that server (XTest, xwininfo).
  --bench) packages+=(libgtest-dev libgmock-dev desktop-file-utils appstream xvfb xdotool x11-utils libxtst-dev) ;;
  # The fuzz targets: clang with libFuzzer and its sanitizer runtimes.
  --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
