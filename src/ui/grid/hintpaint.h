// SPDX-License-Identifier: GPL-3.0-or-later
// The hint on show, painted over the cell area: a wash and an outline on the row or
// column it names, and a frame on each cell it names with what the cell is: a filled
// square for black, a hollow one for white, a cross over a wrong mark.
#pragma once

#include "engine/model.h"

#include <QColor>

class QPainter;

namespace tessels {

struct ClueLayout;

// The hint's colour: the first of a few clear colours (green, blue, orange, purple) that
// stands well apart from the grid background, block and blank-marker colours.
QColor hintcolour(const Game& g);

// Paints the hint on show (nothing when none) at the game's block size.
void painthint(QPainter& dc, const Game& g);

// The same wash over the clue cells of the hint's line on the column (or row) clue panel,
// laid out in `layout`.
void painthintclues(QPainter& dc, const Game& g, const CLUEPANEL& panel, const ClueLayout& layout, bool column);

} // namespace tessels
