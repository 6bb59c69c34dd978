// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and painting of the clue numbers: the clue font, a rectangle for every
// clue of a panel with each line's extent, and the clue cells themselves.
#pragma once

#include "engine/model.h"
#include "ui/utils.h"

#include <QFont>
#include <QRect>

class QPainter;

namespace tessels {

// The clue font for block size B: "Arial" at B/2 + 1 points when autofontsize is
// on, else at fontsize points; never below 5 points.
QFont makecluefont(const Game& g, int B);

// `font`, or when `text` does not fit `width` pixels with a pixel to spare on each
// side, the narrow face of the same size, or else the narrow face made smaller.
QFont fitcluefont(const QFont& font, const QString& text, int width);

// Where the clue cells of one panel lie in its display, in pixels: the windows lay
// them out for the block size and the clue font; the Game holds only the clues.
struct ClueLayout {
    struct Line {
        RECT rc[MAXCLUES]; // each clue's cell
        int extent = 0;    // the length of the line's stack of clue cells
    };
    Line line[MAXGRID];  // one per column (column panel) or row (row panel)
    int maxextent = 0;   // the longest stack of a line with clues: the display's depth
};

// Lays out the clue cells of the first `lines` lines of `panel` (columns when
// `column`, stacked downwards; rows otherwise, running rightwards) into `layout`:
// every clue's rc, each line's extent, and the panel's maxextent. With fixtwidth
// every cell is B x B, otherwise as tall (columns) or wide (rows) as its number in
// `font`.
void layoutclues(const Game& g, const CLUEPANEL& panel, ClueLayout& layout, bool column, int lines, int B,
                 const QFont& font);

// Paints the clue cells of `panel`, laid out in `layout`, that meet `area`: the ticked,
// unticked and highlighted colours, the numbers in `font` (fitted to their box), and the
// show-mistakes outline of every wrong line when showmistakes is on. `hl` is the
// highlighted line or -1.
void paintclues(QPainter& dc, const Game& g, const CLUEPANEL& panel, const ClueLayout& layout, bool column, int lines,
                int B, int hl, const QFont& font, const QRect& area);

// A clue cell's rc as a QRect (right and bottom excluded).
inline QRect cluerect(const RECT& rc) { return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top); }

} // namespace tessels
