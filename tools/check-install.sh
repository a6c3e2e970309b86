#!/usr/bin/env bash
# Checks the game as a desktop installs it: makes the Debian package from a built tree,
# unpacks it into a scratch root and starts the unpacked game there, which must find its
# content from its own install prefix and draw its first menu frame.
#   tools/check-install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-install.sh BUILD_DIR}
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! (cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1); then
  cat "$work/cpack.log" >&2
  exit 1
fi
deb=$(ls "$work"/package/learning-game_*.deb)
dpkg-deb -x "$deb" "$work/root"

for f in usr/bin/learning-game usr/share/applications/learning-game.desktop \
         usr/share/icons/hicolor/scalable/apps/learning-game.svg \
         usr/share/learning-game/assets/fonts/game.ttf; do
  [ -e "$work/root/$f" ] || { echo "check-install: the package lacks $f" >&2; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libcurl4 xdg-utils; do
  grep -q "$lib" <<<"$depends" || { echo "check-install: Depends lacks $lib: $depends" >&2; exit 1; }
done

# Started from elsewhere, with no assets next to it: the install prefix must be found.
(cd "$work" && "$work/root/usr/bin/learning-game" --headless --seconds 1 --data-dir "$work/data" \
   --screenshot "$work/menu.png")
[ -s "$work/menu.png" ] || { echo "check-install: the installed game drew nothing" >&2; exit 1; }
echo "check-install: $(basename "$deb") installs and starts"
