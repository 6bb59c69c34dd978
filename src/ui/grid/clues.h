// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and painting of the clue numbers: the clue font, a rectangle for every
// clue of a panel with each line's extent, and the clue cells themselves.
#pragma once

#include "engine/model.h"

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

// Lays out the clue cells of the first `lines` lines of `panel` (columns when
// `column`, stacked downwards; rows otherwise, running rightwards): sets every
// clue's rc, each line's extent, and the panel's maxextent and maxcount. With
// fixtwidth every cell is B x B, otherwise as tall (columns) or wide (rows) as
// its number in `font`.
void layoutclues(const Game& g, CLUEPANEL& panel, bool column, int lines, int B, const QFont& font);

// Paints the clue cells of `panel` that meet `area`: the ticked, unticked and
// highlighted colours, the numbers in `font` (fitted to their box), and the show-mistakes outline of
// every wrong line when showmistakes is on. `hl` is the highlighted line or -1.
void paintclues(QPainter& dc, const Game& g, const CLUEPANEL& panel, bool column, int lines, int B, int hl,
                const QFont& font, const QRect& area);

// The rc of a clue as a QRect (right and bottom excluded).
inline QRect cluerect(const CLUE& c) { return QRect(c.rc.left, c.rc.top, c.rc.right - c.rc.left, c.rc.bottom - c.rc.top); }

} // namespace tessels
