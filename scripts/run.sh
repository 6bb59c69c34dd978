#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds the game and the tool (without the tests) and starts the game.
# The game plays in its program folder
# ($TESSELS_HOME, else $XDG_DATA_HOME/tessels, else ~/.local/share/tessels), which it
# lays out from data/ at start without overwriting the player's files.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build -DBUILD_TESTING=OFF
exec build/tessels "$@"
