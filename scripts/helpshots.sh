#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes every picture of the help pages from the real program under a virtual X server (1024 x 768
# screen, a fresh program folder each time): a dialog is saved as its own window, a game as the main
# window scaled to two thirds.
#   scripts/helpshots.sh [BUILD_DIR] [NAME...]     (only the pictures named, e.g. options puzzleinfo)
# Needs what scripts/screenshot.sh needs, and convert (imagemagick).
# The points clicked are those of the 1024 x 768 screen: the File menu, the intro's pictures and the
# cells of "Little Heart" (heart.tsl, 99-pixel cells from (139, 97)).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}; shift || true
only=" $* "
help=data/rodevadi.ziv
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
export TESSELS_SCREEN=1024x768x24
main="Radoz Or Uveraza"

# name, window title, keys
shot() {
  [ "$only" = "  " ] || [[ "$only" == *" $1 "* ]] || return 0
  TESSELS_SHOT_WINDOW="$2" bash scripts/screenshot.sh "$tmp/$1.png" "$build" $3 > /dev/null
  if [ "$2" = "$main" ]; then
    convert "$tmp/$1.png" -resize 66% "$help/$1.png"
  else
    cp "$tmp/$1.png" "$help/$1.png"
  fi
  echo "$help/$1.png"
}

filemenu="click:142,40"
heart="ctrl+l click:336,549 click:503,545"     # Load Puzzle, Little Heart, Play
cell() { echo "${3:-}click:$((188 + 99 * $1)),$((146 + 99 * $2))"; }
heartsome="$(cell 0 0) $(cell 1 0) $(cell 0 1) $(cell 1 1) $(cell 2 1) $(cell 2 3) $(cell 2 4)"
heartall=""
for xy in 0,0 1,0 3,0 4,0 0,1 1,1 2,1 3,1 4,1 0,2 1,2 2,2 3,2 4,2 1,3 2,3 3,3 2,4; do
  heartall="$heartall $(cell "${xy%,*}" "${xy#*,}")"
done
for xy in 2,0 0,3 4,3 0,4 1,4 3,4 4,4; do
  heartall="$heartall $(cell "${xy%,*}" "${xy#*,}" r)"
done
# A picture of a house to turn into a puzzle.
picture="$tmp/house.png"
# In the editor (20 x 20 cells of 31 pixels from (149, 107)): a heart and, apart from it, two cells on a diagonal,
# which the clues cannot tell from the other diagonal.
edcell() { echo "click:$((164 + 31 * $1)),$((122 + 31 * $2))"; }
drawing=""
for xy in 8,7 9,7 11,7 12,7 8,8 9,8 10,8 11,8 12,8 8,9 9,9 10,9 11,9 12,9 9,10 10,10 11,10 10,11 3,14 4,15; do
  drawing="$drawing $(edcell "${xy%,*}" "${xy#*,}")"
done
convert -size 240x200 xc:white -fill black -draw "polygon 20,100 120,20 220,100" -draw "rectangle 45,100 195,190" \
  -fill white -draw "rectangle 102,128 138,190" -draw "rectangle 62,115 88,141" -draw "rectangle 152,115 178,141" "$picture"

# The program's screens
shot intro "$main" ""
shot playpuzzle "$main" "$heart $heartsome"
shot playhint "$main" "$heart $heartsome ctrl+h"
shot solvedheart "$main" "$heart $heartall wait:1 Return focus"
shot playrandom "$main" "ctrl+r Return focus"
shot playeditor "$main" "click:630,398 $drawing click:246,40 d wait:1"
shot playchallenge "$main" "click:390,483 click:616,212 Return"
shot playminegram "$main" "F6 focus"
# The dialogs
shot newgame "Start New Game" "F2"
shot randomoptions "Random Game Options" "ctrl+r"
shot imagedialog "Create Game From Image" "$filemenu i click:395,273 ctrl+a type:24 Tab click:667,273 type:$picture Return"
shot library "Load Tessel" "ctrl+l click:336,549"
shot challengestages "Challenge Mode" "click:390,483"
shot challengeinfo "Challenge Information" "click:390,483 click:616,212"
shot minegramlevels "Minegram" "click:630,483"
shot hiscores "High Scores" "F12"
shot besttimes "High Scores" "$filemenu m click:440,245"
shot options "Options" "F10"
shot colouroptions "Colour Options" "F11"
shot puzzleinfo "Puzzle Information" "$heart focus ctrl+i"
shot print "Print Puzzle" "$heart focus ctrl+p"
shot loadgame "Load Game" "$filemenu click:210,129"
shot congratulations "Congratulations" "$heart $heartall wait:1"
