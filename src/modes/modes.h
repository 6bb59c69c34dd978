// SPDX-License-Identifier: GPL-3.0-or-later
// Challenge mode and Minegram.
#pragma once

#include "engine/model.h"

#include <cstdint>

namespace tessels {

// --- Challenge (challenge.cpp) ---
// Starts Random Challenge stage i (0..15), always fixed by moving blocks; false when its
// generation was cancelled or the player kept the editor's changed picture, which leaves
// the game in progress as it was.
bool startchallenge(Game& g, int i);
// The same with srand(seed) in place of the tick count.
bool startchallenge(Game& g, int i, uint32_t seed);
// Starts Picture Challenge stage i (0..15) from basedir/Challenge/Puzzle<i+1>.nch; false,
// with nothing changed, when the stage has no valid record, its file cannot be read or the
// player kept the editor's changed picture.
bool startpchallenge(Game& g, int i);
// Leaves Challenge mode and returns to the intro screen (made unless it is shown).
void endchallenge(Game& g);

// --- Minegram (minegram.cpp) ---
// Starts Minegram level 1..3, leaving the random settings at that level's; false when
// generation was cancelled, the level is outside 1..3 or the player kept the editor's
// changed picture (then nothing changes).
bool startnono(Game& g, int level);
// The same with srand(seed) in place of the tick count.
bool startnono(Game& g, int level, uint32_t seed);

} // namespace tessels
