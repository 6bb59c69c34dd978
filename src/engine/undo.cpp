// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: a ring of 100 snapshots of the player's grid and its size.
#include "engine/engine.h"

namespace tessels {

static int forward(int i) { return (i + 1) % UNDOSLOTS; }
static int back(int i) { return (i + UNDOSLOTS - 1) % UNDOSLOTS; }

// True when the grid and its size equal the snapshot in slot s.
static bool equalsslot(const Game& g, int s) {
    if (g.xblocks != g.undox[s] || g.yblocks != g.undoy[s]) return false;
    for (int x = 0; x < g.xblocks; x++)
        if (std::memcmp(g.block[x], g.undoblock[s][x], sizeof(int32_t) * g.yblocks) != 0) return false;
    return true;
}

// The history changed: undo and redo items and buttons follow it.
static void setundoitems(Game& g) { g.shell->changed(CHANGE_COMMANDS); }

int saveundopos(Game& g) {
    if (g.undoindex != g.undostart && equalsslot(g, back(g.undoindex))) return 0;
    int s = g.undoindex;
    g.undox[s] = g.xblocks;
    g.undoy[s] = g.yblocks;
    for (int x = 0; x < g.xblocks; x++) std::memcpy(g.undoblock[s][x], g.block[x], sizeof(int32_t) * g.yblocks);
    g.undoindex = forward(g.undoindex);
    if (g.undoindex == g.undostart) g.undostart = forward(g.undostart);
    g.redoend = g.undoindex;
    return 1;
}

void checkundopos(Game& g) {
    int p = back(g.undoindex);
    if (g.undoindex != g.undostart && equalsslot(g, p)) g.undoindex = g.redoend = p;
    setundoitems(g);
}

// Makes slot s the player's grid again, with its size.
static void restoreslot(Game& g, int s) {
    clearhint(g);
    if (g.undox[s] != g.xblocks || g.undoy[s] != g.yblocks) {
        g.xblocks = g.undox[s];
        g.yblocks = g.undoy[s];
        g.shell->changed(CHANGE_GRIDSIZE);
    }
    for (int x = 0; x < g.xblocks; x++) std::memcpy(g.block[x], g.undoblock[s][x], sizeof(int32_t) * g.yblocks);
    g.shell->changed(CHANGE_GRID);
    alllineswrong(g);
    if (g.showmistakes) g.shell->changed(CHANGE_CLUES);
}

void undo(Game& g) {
    if (g.playing == PLAY_NONE) return;
    if (g.undoindex != g.undostart) {
        if (g.undoindex == g.redoend) {
            if (saveundopos(g)) g.undoindex = back(g.undoindex);
            g.redoend = g.undoindex;
        }
        g.undoindex = back(g.undoindex);
        restoreslot(g, g.undoindex);
    }
    setundoitems(g);
}

void redo(Game& g) {
    if (g.playing == PLAY_NONE) return;
    if (g.undoindex != g.redoend) {
        g.undoindex = forward(g.undoindex);
        restoreslot(g, g.undoindex);
    }
    setundoitems(g);
}

} // namespace tessels
