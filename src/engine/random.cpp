// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own 15-bit generator, the same on every platform.
#include "engine/engine.h"

namespace tessels {

void srand(Game& g, uint32_t seed) { g.randstate = seed; }

int rand(uint32_t& state) {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

int rand(Game& g) { return rand(g.randstate); }

} // namespace tessels
