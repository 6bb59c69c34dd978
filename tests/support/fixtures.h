// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the tests: a game on the heap, grids written as strings and
// games started from a drawn solution.
#pragma once

#include "engine/engine.h"
#include "engine/model.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tessels {

// A fresh game with every initial value (it is too large for the stack).
inline std::unique_ptr<Game> makegame() { return std::make_unique<Game>(); }

// Sets xblocks/yblocks from the rows and fills `grid`: '#' black (1), '.' white (0),
// a digit that value.
inline void setgrid(Game& g, Grid& grid, std::initializer_list<std::string> rows) {
    cleargrid(grid);
    g.yblocks = static_cast<int>(rows.size());
    int y = 0;
    for (const std::string& r : rows) {
        g.xblocks = static_cast<int>(r.size());
        for (int x = 0; x < g.xblocks; x++)
            grid[x][y] = r[x] == '#' ? 1 : (r[x] >= '0' && r[x] <= '9') ? r[x] - '0' : 0;
        y++;
    }
}

// The grid's used area as strings ('#' for 1, '.' for 0, digits otherwise).
inline std::vector<std::string> gridrows(const Game& g, const Grid& grid) {
    std::vector<std::string> out;
    for (int y = 0; y < g.yblocks; y++) {
        std::string r;
        for (int x = 0; x < g.xblocks; x++)
            r += grid[x][y] == 1 ? '#' : grid[x][y] == 0 ? '.' : char('0' + grid[x][y]);
        out.push_back(r);
    }
    return out;
}

// Starts a w x h game as a game source does: the solution black where black(x, y) holds,
// its clues derived, the player's grid empty.
template <typename Black>
void startdrawn(Game& g, int w, int h, int playing, Black black) {
    cleargrid(g.realblock);
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) g.realblock[x][y] = black(x, y) ? CELL_BLACK : CELL_EMPTY;
    cleargrid(g.block);
    g.xblocks = w;
    g.yblocks = h;
    initclues(g, g.realblock, g.vclues, g.hclues, true);
    g.playing = playing;
    startgame(g);
}

// The clue numbers of one line.
inline std::vector<int> clues(const CLUELINE& line) {
    std::vector<int> v;
    for (int i = 0; i < line.count; i++) v.push_back(line.clue[i].num);
    return v;
}

} // namespace tessels
