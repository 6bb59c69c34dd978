// SPDX-License-Identifier: GPL-3.0-or-later
// A game wired to a recording shell, for the mode tests.
#pragma once

#include "engine/engine.h"
#include "support/testgame.h"

#include <memory>

namespace tessels {

struct ModeGame : TestGame {
    // A puzzle in progress that a start that fails must leave alone.
    void inprogress() {
        setgrid(g, g.realblock, {"#.#", ".#.", "##."});
        g.block[2][2] = CELL_BLACK;
        g.playing = PLAY_PUZZLE;
        g.info.name = "BEFORE";
        g.settings.rdiff = 1;
        g.settings.fixambigs = 0;
        g.settings.randomtype = 3;
        g.settings.blackpct = 33;
        sh.log.clear();
    }
};

} // namespace tessels
