// SPDX-License-Identifier: GPL-3.0-or-later
// The editor: entering it, and the whole-picture operations of its menu.
#include "engine/engine.h"
#include "making/making.h"

#include <memory>

namespace tessels {

void editorstart(GameStart& s) {
    s.playing = PLAY_EDITOR;
    for (auto& column : s.picture)
        for (int32_t& cell : column) cell = cell == CELL_BLACK ? 1 : 0;
}

void editnew(Game& g) {
    if (g.playing != PLAY_NONE &&
        g.shell->ask(translated(g, TR_NOOP("Game", "This will erase the current grid. Continue?")),
                     translated(g, TR_NOOP("Game", "Edit New Grid")), Buttons::OKCancel) != Answer::OK)
        return;
    auto s = std::make_unique<GameStart>();
    s->xblocks = g.xblocks;
    s->yblocks = g.yblocks;
    s->gametype = g.gametype;
    editorstart(*s);
    begingame(g, *s);
}

bool confirmedit(Game& g) {
    const bool moved = g.undostart != g.undoindex;
    const bool game = g.playing != PLAY_NONE && g.playing != PLAY_EDITOR;
    return !(moved && game) ||
           g.shell->ask(translated(g, TR_NOOP("Game", "This will end the current game. Continue?")),
                        translated(g, TR_NOOP("Game", "Edit Current Grid")), Buttons::OKCancel) ==
               Answer::OK;
}

void editthis(Game& g) {
    if (!confirmedit(g)) return;
    auto s = std::make_unique<GameStart>();
    replaystart(g, *s);
    editorstart(*s);
    begingame(g, *s);
}

void invert(int nx, int ny, Grid& grid) {
    for (int x = 0; x < nx; x++)
        for (int y = 0; y < ny; y++) grid[x][y] = grid[x][y] == CELL_BLACK ? 0 : 1;
}

static bool rowhasblack(const Game& g, const Grid& grid, int y) {
    for (int x = 0; x < g.xblocks; x++)
        if (grid[x][y] == CELL_BLACK) return true;
    return false;
}

static bool columnhasblack(const Game& g, const Grid& grid, int x) {
    for (int y = 0; y < g.yblocks; y++)
        if (grid[x][y] == CELL_BLACK) return true;
    return false;
}

// Top, left, bottom, right, each step using the size the one before left.
// Every step that finds a black cell shows the (maybe unchanged) size.
void crop(Game& g, Grid& grid) {
    int t = 0;
    while (t < g.yblocks && !rowhasblack(g, grid, t)) t++;
    if (t == g.yblocks) return; // no black cell anywhere: nothing changes
    for (int r = 0; r < g.yblocks - t; r++)
        for (int x = 0; x < g.xblocks; x++) grid[x][r] = grid[x][r + t];
    g.yblocks -= t;
    g.shell->changed(CHANGE_GRIDSIZE);

    int l = 0;
    while (!columnhasblack(g, grid, l)) l++;
    for (int c = 0; c < g.xblocks - l; c++)
        for (int y = 0; y < g.yblocks; y++) grid[c][y] = grid[c + l][y];
    g.xblocks -= l;
    g.shell->changed(CHANGE_GRIDSIZE);

    int b = g.yblocks - 1;
    while (!rowhasblack(g, grid, b)) b--;
    g.yblocks = b + 1;
    g.shell->changed(CHANGE_GRIDSIZE);

    int r = g.xblocks - 1;
    while (!columnhasblack(g, grid, r)) r--;
    g.xblocks = r + 1;
    g.shell->changed(CHANGE_GRIDSIZE);
}

// One white column on the left and one white row on the top, each only while
// that side is below 99. The size is shown once per grown side.
void addborder(Game& g, Grid& grid) {
    if (g.xblocks < 99) {
        g.xblocks++;
        for (int y = 0; y < g.yblocks; y++) {
            for (int x = g.xblocks; x >= 1; x--) grid[x][y] = grid[x - 1][y];
            grid[0][y] = 0;
        }
        g.shell->changed(CHANGE_GRIDSIZE);
    }
    if (g.yblocks < 99) {
        g.yblocks++;
        for (int x = 0; x < g.xblocks; x++) {
            for (int y = g.yblocks; y >= 1; y--) grid[x][y] = grid[x][y - 1];
            grid[x][0] = 0;
        }
        g.shell->changed(CHANGE_GRIDSIZE);
    }
}

} // namespace tessels
