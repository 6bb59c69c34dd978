// Minegram: the three fixed levels, played as White Noise random puzzles under
// minesweeper rules.
#include "engine/engine.h"
#include "making/making.h"
#include "modes/modes.h"

namespace tessels {

namespace {
struct MinegramLevel { int width, height, black; };
constexpr MinegramLevel levels[3] = {{6, 6, 78}, {10, 10, 64}, {15, 12, 50}};
} // namespace

// The settings changed here stay changed: the Random dialog shows them next time.
static bool setupnono(Game& g, int level) {
    if (level < 1 || level > 3) return false;
    g.rdiff = 4;
    g.fixambigs = 1;
    g.randomtype = 0;
    g.xblocks = levels[level - 1].width;
    g.yblocks = levels[level - 1].height;
    g.blackpct = levels[level - 1].black;
    clearnonoinfo(g);
    g.minesweeper = minegramrequest(level);
    return true;
}

bool startnono(Game& g, int level) { return setupnono(g, level) && startrandom(g); }

bool startnono(Game& g, int level, uint32_t seed) {
    return setupnono(g, level) && startrandom(g, g.xblocks, g.yblocks, seed);
}

} // namespace tessels
