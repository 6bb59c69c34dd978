// SPDX-License-Identifier: GPL-3.0-or-later
// Minegram: the three fixed levels, played as White Noise random puzzles under
// minesweeper rules.
#include "engine/engine.h"
#include "making/making.h"
#include "modes/modes.h"

#include <memory>

namespace tessels {

namespace {
struct MinegramLevel { int width, height, black; };
constexpr MinegramLevel levels[3] = {{6, 6, 78}, {10, 10, 64}, {15, 12, 50}};
} // namespace

// The level's settings become the player's random settings when the game begins:
// the Random dialog shows them next time.
bool startnono(Game& g, int level, uint32_t seed) {
    if (level < 1 || level > 3) return false;
    auto s = std::make_unique<GameStart>();
    s->setsrandom = true;
    s->rdiff = 4;
    s->fixambigs = 1;
    s->proveunique = g.settings.proveunique; // kept for random puzzles; a level is never proved
    s->noguessing = g.settings.noguessing;
    s->randomtype = 0;
    s->xblocks = levels[level - 1].width;
    s->yblocks = levels[level - 1].height;
    s->blackpct = levels[level - 1].black;
    s->minesweeper = level;
    if (!preparerandom(g, *s, seed)) return false;
    return begingame(g, *s);
}

bool startnono(Game& g, int level) { return startnono(g, level, g.shell->now()); }

} // namespace tessels
