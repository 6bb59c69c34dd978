#!/usr/bin/env bash
# Retakes the help pages' dialog screenshots from the real program under a virtual X server
# (1024 x 768 screen, fresh program folder) and crops each to its dialog.
#   scripts/helpshots.sh [BUILD_DIR]
# Needs what scripts/screenshot.sh needs, and convert (imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
help=data/rodevadi.ziv
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
export TESSELS_SCREEN=1024x768x24
# name, keys, crop (W x H + X + Y of the dialog on the screen)
shot() {
  bash scripts/screenshot.sh "$tmp/$1.png" "$build" $2 > /dev/null
  convert "$tmp/$1.png" -crop "$3" +repage "$help/$1.png"
  echo "$help/$1.png"
}
shot options F10 330x382+347+206
shot colouroptions F11 306x322+363+232
shot puzzleinfo "ctrl+r Return focus ctrl+i" 152x176+414+306
