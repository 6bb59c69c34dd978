// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint command: the next step for the player's marks, found by the solver against
// the solution, shown on the grid and as a note until the next mark or command. Hints
// only show; the player makes the marks.
#include "engine/engine.h"

#include "solver/solver.h"

#include <cstdio>

namespace tessels {

namespace {

// The player's grid as the solver's cells: black, marked white, or undecided.
std::vector<uint8_t> marksof(const Game& g) {
    // Flat and row by row (index y * xblocks + x), like solverpicture's layout. Every cell starts
    // undecided, so only CELL_BLACK and CELL_MARKED reach the solver as decided; any other value
    // stays unknown.
    std::vector<uint8_t> m(size_t(g.xblocks) * size_t(g.yblocks), solver::CELL_UNKNOWN);
    for (int y = 0; y < g.yblocks; y++)
        for (int x = 0; x < g.xblocks; x++) {
            const int v = g.block[x][y];
            if (v == CELL_BLACK) m[size_t(y) * g.xblocks + x] = solver::CELL_BLACK;
            else if (v == CELL_MARKED) m[size_t(y) * g.xblocks + x] = solver::CELL_WHITE;
        }
    return m;
}

// Any solver kind not listed maps to HINT_NONE, which makes hint() stop after clearing the old
// hint.
int kindof(solver::Hint::Kind k) {
    switch (k) {
    case solver::Hint::Kind::WrongMark: return HINT_WRONGMARK;
    case solver::Hint::Kind::Line: return HINT_LINE;
    case solver::Hint::Kind::Probe: return HINT_PROBE;
    case solver::Hint::Kind::Reveal: return HINT_REVEAL;
    default: return HINT_NONE;
    }
}

// Counts the cells the hint names as black and as white.
void countcells(const Game& g, int& black, int& white) {
    // Only the xblocks x yblocks area is counted. Cells at 0 count neither way.
    black = white = 0;
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++) {
            black += g.hintcell[x][y] == CELL_BLACK;
            white += g.hintcell[x][y] == CELL_MARKED;
        }
}

// The one cell a probe or reveal names, as "column x, row y" counted from 1.
std::string cellname(const Game& g) {
    // Scans column by column and returns the first named cell. For example, hintcell[2][4] set
    // gives "column 3, row 5". Returns an empty string when no cell is named.
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++)
            if (g.hintcell[x][y]) return formattext(translated(g, TR_NOOP("Game", "column %i, row %i")), x + 1, y + 1);
    return "";
}

// The singular pattern is used only for n == 1, so 0 and 2 or more take the plural.
std::string cells(const Game& g, int n, bool black) {
    const char* pattern = black ? (n == 1 ? TR_NOOP("Game", "%i cell black") : TR_NOOP("Game", "%i cells black"))
                                : (n == 1 ? TR_NOOP("Game", "%i cell white") : TR_NOOP("Game", "%i cells white"));
    return formattext(translated(g, pattern), n);
}

} // namespace

std::string hintnote(const Game& g) {
    int black, white;
    countcells(g, black, white);
    switch (g.hintkind) {
    case HINT_WRONGMARK:
        // A wrong mark may be black or marked white, so the framed count is black + white. For
        // example, one wrong black and one wrong white give "the 2 framed marks are wrong".
        return black + white == 1 ? translated(g, TR_NOOP("Game", "Hint: the framed mark is wrong."))
                                  : formattext(translated(g, TR_NOOP("Game", "Hint: the %i framed marks are wrong.")),
                                               black + white);
    case HINT_LINE: {
        // The row wins when set. hint() sets only one of hintrow and hintcol for a line hint.
        std::string line = g.hintrow >= 0 ? formattext(translated(g, TR_NOOP("Game", "row %i")), g.hintrow + 1)
                                          : formattext(translated(g, TR_NOOP("Game", "column %i")), g.hintcol + 1);
        std::string what;
        if (black) what = cells(g, black, true);
        // The ", " is added only when both parts exist. For example, 3 black and 2 white give "3
        // cells black, 2 cells white".
        if (white) what += (black ? ", " : "") + cells(g, white, false);
        return formattext(translated(g, TR_NOOP("Game", "Hint: the clue of %s decides %s.")), line.c_str(), what.c_str());
    }
    case HINT_PROBE:
        // The colour follows whether any named cell is black. A named white cell leaves black at
        // 0.
        return formattext(
            translated(g, black ? TR_NOOP("Game", "Hint: the framed cell (%s) is black: white would lead to a contradiction.")
                                : TR_NOOP("Game", "Hint: the framed cell (%s) is white: black would lead to a contradiction.")),
            cellname(g).c_str());
    case HINT_REVEAL:
        return formattext(translated(g, black ? TR_NOOP("Game", "Hint: no simple step is left; the framed cell (%s) is black.")
                                              : TR_NOOP("Game", "Hint: no simple step is left; the framed cell (%s) is white.")),
                          cellname(g).c_str());
    default: return "";
    }
}

void hint(Game& g) {
    if (!commandallowed(g, Command::Hint)) return;
    if (!mayforfeit(g, Forfeit::Hint)) return;
    // The solution and its clues come from realblock on every call, and the marks from the
    // player's block, so the hint always matches the current marks.
    const std::vector<uint8_t> solution = solverpicture(g.realblock, g.xblocks, g.yblocks);
    const solver::Hint h = solver::nexthint(solver::cluesof(solution, g.xblocks, g.yblocks), solution, marksof(g));
    // Clearing first removes the previous frames and line wash and resets hintrow and hintcol to
    // -1, so only the new line can be set.
    clearhint(g);
    g.hintkind = kindof(h.kind);
    // With no step found, the old hint is already gone and hintused is left as it was.
    if (g.hintkind == HINT_NONE) return;
    if (h.kind == solver::Hint::Kind::Line) {
        if (h.line < g.yblocks) g.hintrow = h.line;
        else g.hintcol = h.line - g.yblocks;
    }
    // Flat index to cell: x = k % xblocks, y = k / xblocks. For example, with xblocks 10, index 23
    // is column 3, row 2.
    for (size_t k = 0; k < h.cells.size(); k++)
        g.hintcell[h.cells[k] % g.xblocks][h.cells[k] / g.xblocks] =
            h.values[k] == solver::CELL_BLACK ? CELL_BLACK : CELL_MARKED;
    g.hintused = 1;
    g.shell->changed(CHANGE_GRID);
    if (g.hintrow >= 0 || g.hintcol >= 0) g.shell->changed(CHANGE_CLUES); // the line's clues share its wash
    g.shell->showNote(hintnote(g));
}

void clearhint(Game& g) {
    // Returns early when no hint is shown, so calling this on every press costs no repaint.
    if (g.hintkind == HINT_NONE) return;
    // Taken before the reset, which erases the fields that tell whether the clue panels need
    // repainting.
    const bool line = g.hintrow >= 0 || g.hintcol >= 0;
    g.hintkind = HINT_NONE;
    g.hintrow = g.hintcol = -1;
    cleargrid(g.hintcell);
    g.shell->changed(CHANGE_GRID);
    if (line) g.shell->changed(CHANGE_CLUES);
    g.shell->showNote("");
}

} // namespace tessels
