// SPDX-License-Identifier: GPL-3.0-or-later
// A game under test (TestGame) and a way to start a puzzle from strings. Cells are 10 pixels; the whole grid is visible.
#pragma once

#include "engine/engine.h"
#include "support/testgame.h"

#include <memory>
#include <string>
#include <vector>

namespace tessels {

struct Play : TestGame {
    // Starts `solution` as a game of kind `playing` with an empty player's grid, the
    // puzzle information and Challenge stage set in g, and Minegram level `minegram`.
    void start(const std::vector<std::string>& solution, int playing = PLAY_PUZZLE, int minegram = 0) {
        auto s = std::make_unique<GameStart>();
        replaystart(g, *s);
        cleargrid(s->picture);
        s->yblocks = int(solution.size());
        s->xblocks = int(solution[0].size());
        for (int y = 0; y < s->yblocks; y++)
            for (int x = 0; x < s->xblocks; x++) s->picture[x][y] = solution[y][x] == '#';
        s->playing = playing;
        s->level = g.level;
        s->minesweeper = minegram;
        g.settings.blocksize = 10;
        g.view.gwxsize = 10 * s->xblocks + 1;
        g.view.gwysize = 10 * s->yblocks + 1;
        begingame(g, *s);
        sh.log.clear();
    }

    // Pixel at the middle of cell x (or row y).
    static int px(int x) { return 10 * x + 5; }

    // One press-release click with `button` on cell (x, y), as the window layer sends it.
    void click(int x, int y, MouseButton button = MouseButton::Left) {
        Buttons3 down{button == MouseButton::Left, button == MouseButton::Right, false};
        cellpointer(g, Pointer::Press, px(x), px(y), button, down);
        cellpointer(g, Pointer::Release, px(x), px(y), button, Buttons3{});
    }

    // A press on cell `from`, moves along row y to cell `to`, and the release.
    void drag(int from, int to, int y, MouseButton button = MouseButton::Left) {
        Buttons3 down{button == MouseButton::Left, button == MouseButton::Right, false};
        cellpointer(g, Pointer::Press, px(from), px(y), button, down);
        for (int x = from + 1; x <= to; x++) cellpointer(g, Pointer::Move, px(x), px(y), MouseButton::None, down);
        cellpointer(g, Pointer::Release, px(to), px(y), button, Buttons3{});
    }

    // Copies the solution into the player's grid, white cells marked.
    void fillsolution() {
        for (int x = 0; x < g.xblocks; x++)
            for (int y = 0; y < g.yblocks; y++) g.block[x][y] = g.realblock[x][y] ? CELL_BLACK : CELL_MARKED;
    }

    std::vector<std::string> rows() const { return gridrows(g, g.block); }
};

} // namespace tessels

namespace tessels {

// The runs of black cells of `cells`, walked one cell at a time: the reference
// that the mask-based derivation must match.
inline std::vector<int> referenceruns(const std::vector<int>& cells) {
    std::vector<int> out;
    int run = 0;
    for (int c : cells) {
        if (c == CELL_BLACK) run++;
        else if (run) out.push_back(run), run = 0;
    }
    if (run) out.push_back(run);
    return out;
}

// The reference runs of column x (column true) or row y of `grid` within xblocks x yblocks.
inline std::vector<int> referenceclues(const Game& g, const Grid& grid, bool column, int index) {
    std::vector<int> cells;
    int n = column ? (index < g.xblocks ? g.yblocks : 0) : (index < g.yblocks ? g.xblocks : 0);
    for (int i = 0; i < n; i++) cells.push_back(column ? grid[index][i] : grid[i][index]);
    return referenceruns(cells);
}

} // namespace tessels
