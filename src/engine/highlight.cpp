// SPDX-License-Identifier: GPL-3.0-or-later
// Clue highlighting: the column and row under the pointer.
#include "engine/engine.h"

namespace tessels {

// Whether the clue displays show the highlight (there are none in the editor).
static bool showing(const Game& g) { return g.playing != PLAY_EDITOR && g.settings.highlight; }

static bool validline(int index) { return index >= 0 && index < MAXGRID; }

// The line under pixel `p` along a grid of n lines, or -1 outside it.
static int lineat(const Game& g, int p, int n) {
    if (p < 0 || g.settings.blocksize <= 0 || p / g.settings.blocksize >= n) return -1;
    return p / g.settings.blocksize;
}

void highlightclues(Game& g, int px, int py) {
    Shell& sh = *g.shell;
    int B = g.settings.blocksize > 0 ? g.settings.blocksize : 1;
    if (showing(g)) {
        if (validline(g.hlcol) && (px == -1 || px / B != g.hlcol))
            sh.repaintClueStripe(true, g.hlcol, false);
        if (validline(g.hlrow) && (py == -1 || py / B != g.hlrow))
            sh.repaintClueStripe(false, g.hlrow, false);
    }
    if (px == -1) g.hlcol = -1;
    if (py == -1) g.hlrow = -1;
    bool inx = px == -1 || px - g.view.hscrollpos * B < g.view.gwxsize - 1;
    bool iny = py == -1 || py - g.view.vscrollpos * B < g.view.gwysize - 1;
    if (inx && iny) {
        // A pixel past the last line (the grid's closing edge) highlights nothing.
        int col = lineat(g, px, g.xblocks), row = lineat(g, py, g.yblocks);
        if (px != -1 && col != g.hlcol) {
            g.hlcol = col;
            if (col != -1 && showing(g)) sh.repaintClueStripe(true, col, true);
        }
        if (py != -1 && row != g.hlrow) {
            g.hlrow = row;
            if (row != -1 && showing(g)) sh.repaintClueStripe(false, row, true);
        }
    }
    sh.changed(CHANGE_POSITION);
    checktimer(g);
}

void pointerleft(Game& g) {
    if (g.playing == PLAY_NONE) return;
    if (showing(g)) {
        if (validline(g.hlcol)) g.shell->repaintClueStripe(true, g.hlcol, false);
        if (validline(g.hlrow)) g.shell->repaintClueStripe(false, g.hlrow, false);
    }
    g.hlcol = g.hlrow = -1;
    g.shell->changed(CHANGE_POSITION);
}

} // namespace tessels
