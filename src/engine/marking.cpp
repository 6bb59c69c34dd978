// SPDX-License-Identifier: GPL-3.0-or-later
// Marking cells and filling lines: the rules' refusals, the checks after each
// change, and the pointer rules of the cell area, the line selectors and the
// select-all corner.
#include "engine/engine.h"

namespace tessels {

// Under Arcade, a mark on a black solution cell or black on a non-black one is a mistake. Under
// Minesweeper, only a mark on a black cell is. Standard rules never report one.
bool checkblock(const Game& g, int x, int y) {
    int b = g.block[x][y], s = g.realblock[x][y];
    switch (g.crules) {
    case RULES_ARCADE: return !((b == CELL_MARKED && s == CELL_BLACK) || (b == CELL_BLACK && s != CELL_BLACK));
    case RULES_MINESWEEPER: return !(b == CELL_MARKED && s == CELL_BLACK);
    default: return true;
    }
}

// True when pixel (px, py) of the cell area lies in the part shown by the grid window.
static bool visible(const Game& g, int px, int py) {
    // Measures the pixel from the scrolled origin against the window size less one. For example,
    // blocksize 14, hscrollpos 2 and px 40 give 12.
    return px - g.view.hscrollpos * g.settings.blocksize < g.view.gwxsize - 1 && py - g.view.vscrollpos * g.settings.blocksize < g.view.gwysize - 1;
}

// The cell under pixel (px, py); false when it lies outside the grid.
static bool cellat(const Game& g, int px, int py, int& x, int& y) {
    // Rejects negative pixels and a zero block size before dividing. On false, x and y may still
    // have been written, and callers ignore them.
    if (px < 0 || py < 0 || g.settings.blocksize <= 0) return false;
    x = px / g.settings.blocksize;
    y = py / g.settings.blocksize;
    return x < g.xblocks && y < g.yblocks;
}

void setblock(Game& g, int px, int py, int value) {
    // In the editor, marking becomes clearing, so the picture holds only black and empty.
    if (g.playing == PLAY_EDITOR && value == CELL_MARKED) value = CELL_EMPTY;
    int x, y;
    if (!visible(g, px, py) || !cellat(g, px, py, x, y)) return;
    int c = g.block[x][y];
    // An unchanged cell gets no repaint, no checks and no life lost, so dragging over cells
    // already painted does nothing.
    if (c == value) return;
    // Outside Standard rules, a decided cell cannot switch straight to the other value; it must be
    // cleared first.
    if (g.crules != RULES_STANDARD && c != CELL_EMPTY && value != CELL_EMPTY) return;
    // In Minesweeper only black cells may be cleared; marked cells stay marked.
    if (g.crules == RULES_MINESWEEPER && value == CELL_EMPTY && c != CELL_BLACK) return;
    g.block[x][y] = value;
    g.shell->repaintCell(x, y);
    checkpattern(g);
    hlinewrong(g, y);
    vlinewrong(g, x);
    // RULES_ARCADE and RULES_MINESWEEPER both exceed RULES_STANDARD.
    if (g.crules > RULES_STANDARD && !checkblock(g, x, y)) loselife(g);
}

bool fillline(Game& g, bool column, int index, int value, bool overwrite, bool check) {
    // Minesweeper never overwrites, so fills touch only empty cells.
    if (g.crules == RULES_MINESWEEPER) overwrite = false;
    if (g.playing == PLAY_EDITOR && value == CELL_MARKED) value = CELL_EMPTY;
    if (g.playing == PLAY_NONE) return false;
    int n = column ? g.yblocks : g.xblocks;
    // An index of -1 from selectorline (pointer off the grid) returns false with nothing changed.
    if (index < 0 || index >= (column ? g.xblocks : g.yblocks)) return false;
    bool mistake = false;
    for (int i = 0; i < n; i++) {
        int x = column ? index : i, y = column ? i : index;
        int old = g.block[x][y];
        // Only written cells are judged for mistakes, so cells left as they were cannot cost a
        // life.
        if (old == CELL_EMPTY || overwrite) {
            g.block[x][y] = value;
            if (g.crules > RULES_STANDARD && !checkblock(g, x, y)) mistake = true;
        }
        // Each cell's crossing line is rechecked here. The filled line itself is rechecked once
        // after the loop.
        if (column) hlinewrong(g, y);
        else vlinewrong(g, x);
        if (g.block[x][y] != old) g.shell->repaintCell(x, y);
    }
    // Later moves keep filling lines with the same value.
    g.drawstate = linedrag(value);
    if (column) vlinewrong(g, index);
    else hlinewrong(g, index);
    // check is false from cornerpointer, which runs checkpattern once after all rows.
    if (check) checkpattern(g);
    return mistake;
}

// The button that paints black (primary) and the one that marks (secondary).
static MouseButton primary(const Game& g) { return g.settings.swapbuttons ? MouseButton::Right : MouseButton::Left; }
static MouseButton secondary(const Game& g) { return g.settings.swapbuttons ? MouseButton::Left : MouseButton::Right; }

static bool isheld(MouseButton b, Buttons3 held) {
    return b == MouseButton::Left ? held.left : b == MouseButton::Right ? held.right : held.middle;
}

static bool anyheld(Buttons3 held) { return held.left || held.right || held.middle; }

// What a press does: 1 for the primary button alone, 2 for the secondary alone,
// 0 for either while the other is held, -1 for any other button.
static int pressaction(const Game& g, MouseButton button, Buttons3 held) {
    MouseButton p = primary(g), s = secondary(g);
    // With swapbuttons set, the primary button is Right. Pressing it while Left is held gives 0.
    if (button == p) return isheld(s, held) ? 0 : 1;
    if (button == s) return isheld(p, held) ? 0 : 2;
    return -1;
}

// Only Left and Right releases close the undo step; the middle button's do not.
static bool closesstep(MouseButton button) { return button == MouseButton::Left || button == MouseButton::Right; }

void cellpointer(Game& g, Pointer ev, int px, int py, MouseButton button, Buttons3 held) {
    if (g.playing == PLAY_NONE) return;
    switch (ev) {
    case Pointer::Press: {
        int action = pressaction(g, button, held);
        if (action < 0) return;
        clearhint(g);
        int x, y;
        // A press off the grid counts as an empty cell.
        int c = cellat(g, px, py, x, y) ? g.block[x][y] : CELL_EMPTY;
        // A chord (0), or pressing a cell that already holds the button's value, starts an erasing
        // drag. For example, primary on a black cell gives c == 1 == action, so the drag paints
        // CELL_EMPTY.
        g.drawstate = celldrag(action == 0 || c == action ? CELL_EMPTY : action);
        // The undo position is saved before the first change, so the whole drag undoes as one
        // step.
        saveundopos(g);
        setblock(g, px, py, dragvalue(g.drawstate));
        break;
    }
    case Pointer::Move:
        highlightclues(g, px, py);
        // The highlight follows the pointer always. Cells are painted only during a cell drag with
        // a button still held.
        if (drawingcells(g.drawstate) && anyheld(held)) setblock(g, px, py, dragvalue(g.drawstate));
        break;
    case Pointer::Release:
        if (closesstep(button)) checkundopos(g);
        break;
    case Pointer::Leave: pointerleft(g); break;
    }
}

// Highlights the line under `pos` on a selector strip; the line's index, or -1.
static int selectorline(Game& g, bool column, int pos) {
    // highlightclues both finds the line and sets hlcol or hlrow. The -1 for the other axis clears
    // that axis's highlight.
    if (column) {
        highlightclues(g, pos, -1);
        return g.hlcol;
    }
    highlightclues(g, -1, pos);
    return g.hlrow;
}

void selectorpointer(Game& g, bool column, Pointer ev, int pos, MouseButton button, Buttons3 held) {
    if (g.playing == PLAY_NONE) return;
    switch (ev) {
    case Pointer::Press: {
        int action = pressaction(g, button, held);
        if (action < 0) return;
        clearhint(g);
        saveundopos(g);
        int index = selectorline(g, column, pos);
        // A chord clears the whole line, overwriting. Other presses fill only empty cells.
        // fillline also sets drawstate, so moves that follow continue the line drag.
        if (fillline(g, column, index, action, action == 0, true)) loselife(g);
        break;
    }
    case Pointer::Move: {
        int index = selectorline(g, column, pos);
        // Only an erasing line drag overwrites.
        if (drawinglines(g.drawstate) && anyheld(held) &&
            fillline(g, column, index, dragvalue(g.drawstate), g.drawstate == linedrag(CELL_EMPTY), true))
            loselife(g);
        break;
    }
    case Pointer::Release:
        if (closesstep(button)) checkundopos(g);
        break;
    case Pointer::Leave: pointerleft(g); break;
    }
}

void cornerpointer(Game& g, MouseButton button, Buttons3 held) {
    if (g.playing == PLAY_NONE) return;
    int action = pressaction(g, button, held);
    if (action < 0) return;
    clearhint(g);
    saveundopos(g);
    bool mistake = false;
    // Every row is filled without its own pattern check. Then there is one check, at most one lost
    // life, and the undo step is closed here, since the corner gets no release.
    for (int y = 0; y < g.yblocks; y++) mistake |= fillline(g, false, y, action, action == 0, false);
    checkpattern(g);
    if (mistake) loselife(g);
    checkundopos(g);
}

} // namespace tessels
