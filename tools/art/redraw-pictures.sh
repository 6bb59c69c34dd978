#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the fixed pictures under data/Resources and data/Blocks, and the application icon under
# desktop/icons, with tools/art/drawart.cpp.
#   bash tools/art/redraw-pictures.sh [PREVIEWDIR]
# With PREVIEWDIR, enlarged PNG copies and a contact sheet are written there for looking at.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${TESSELS_ART_BUILD:-build-art}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSELS_ART=ON > /dev/null
cmake --build "$build" -j2 --target drawart
if [ $# -ge 1 ]; then
  "$build/drawart" data --icons desktop/icons --preview "$1"
else
  "$build/drawart" data --icons desktop/icons
fi
