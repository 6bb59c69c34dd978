#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game under a virtual X server with a fresh program folder (which the game
# lays out from data/), optionally presses keys, and saves a screenshot of the screen.
#   scripts/screenshot.sh OUT.png [BUILD_DIR] [KEY...]     e.g. scripts/screenshot.sh /tmp/s.png build ctrl+r Return
# The key "focus" gives the main window the keyboard again (with no window manager, nothing
# does that when a dialog closes); "click:X,Y" clicks the left button at a point of the screen
# ("rclick:X,Y" the right one), "type:TEXT" types
# TEXT (no blanks), "wait:S" waits S seconds. TESSELS_SCREEN sets the virtual screen (default 1024x768x24); QT_SCALE_FACTOR=2 shows the game at HiDPI.
# TESSELS_SHOT_WINDOW="TITLE" saves only the last window whose title is TITLE (a dialog, or the main window
# "Radoz Or Uveraza") instead of the screen.
# Needs xvfb-run, import (imagemagick) and, for keys, xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?output png}; build=${2:-build}; shift $(( $# >= 2 ? 2 : 1 ))
for tool in xvfb-run import; do
  command -v "$tool" > /dev/null || { echo "missing $tool (apt-get install xvfb imagemagick xdotool)"; exit 1; }
done
game=$(mktemp -d); trap 'rm -rf "$game"' EXIT
exe="$PWD/$build/tessels"
keys="$*"
xvfb-run -a -s "-screen 0 ${TESSELS_SCREEN:-1024x768x24}" bash -c '
  TESSELS_HOME="$1" "$2" & pid=$!; sleep 2
  if [ -n "$4" ]; then
    main=$(xdotool search --name "^Radoz Or Uveraza$" | head -1)
    xdotool windowfocus "$main"; sleep 0.3
    for k in $4; do
      case "$k" in
        focus) xdotool windowfocus "$main"; sleep 0.3 ;;
        click:*) xy=${k#click:}; xdotool mousemove "${xy%,*}" "${xy#*,}" click 1; sleep 0.4 ;;
        rclick:*) xy=${k#rclick:}; xdotool mousemove "${xy%,*}" "${xy#*,}" click 3; sleep 0.4 ;;
        type:*) xdotool type --delay 20 "${k#type:}"; sleep 0.5 ;;
        wait:*) sleep "${k#wait:}" ;;
        *) xdotool key "$k"; sleep 1 ;;
      esac
    done
  fi
  win=root
  if [ -n "$5" ]; then win=$(xdotool search --name "^$5\$" | tail -1); [ -n "$win" ] || { echo "no window $5"; kill $pid; exit 1; }; fi
  import -window "$win" "$3"; kill $pid' _ "$game" "$exe" "$(realpath -m "$out")" "$keys" "${TESSELS_SHOT_WINDOW:-}"
echo "saved $out"
