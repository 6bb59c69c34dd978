// Challenge mode and Minegram.
#pragma once

#include "engine/model.h"

namespace tessels {

// --- Challenge (challenge.cpp) ---
// Starts Random Challenge stage i; false when its generation was cancelled.
bool startchallenge(Game& g, int i);
// Starts Picture Challenge stage i from its level file; true.
bool startpchallenge(Game& g, int i);
// Leaves Challenge mode and returns to the intro screen.
void endchallenge(Game& g);

// --- Minegram (minegram.cpp) ---
// Starts Minegram level 1..3; false when generation was cancelled.
bool startnono(Game& g, int level);

} // namespace tessels
