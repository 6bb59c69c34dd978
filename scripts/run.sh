#!/usr/bin/env bash
# Sets up, builds and starts the game in its program directory.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
gamedir=${TESSELS_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tessels}
mkdir -p "$gamedir"
cp -rn data/. "$gamedir"/   # lay out the program directory; never overwrite the player's files
cd "$gamedir"
exec "$OLDPWD/build/tessels" "$@"
