// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the puzzle grid, shared by the cell window, the mini picture and
// printing: one cell, the six blank-marker patterns, the grid lines, and the
// geometry of the scaled-down picture. Every routine draws with the fixed
// drawing objects of res() and GDI-like pixel rules: a rectangle (l, t)-(r, b)
// covers l..r-1 and t..b-1, and a line leaves out its end point.
#pragma once

#include "engine/model.h"

#include <QRect>
#include <QSize>

class QPainter;
class QPixmap;

namespace tessels {

// Paints cell value `v` as it looks under the rules in force into the cell whose
// top-left grid corner is (left, top), B pixels a side: only the inner
// (left+1, top+1)-(left+B, top+B) changes (a picture may cover the right and
// bottom grid line, which the grid lines paint over).
void drawcell(QPainter& dc, const Game& g, int v, int left, int top, int B);

// Paints cell (x, y) of `block` at the game's block size; 0 <= x < xblocks, 0 <= y < yblocks.
void drawblock(QPainter& dc, const Game& g, int x, int y);

// Draws blank-marker pattern `pattern` (0 dot, 1 square, 2 diamond, 3 small cross,
// 4 full cross, 5 circle) into the cell at (left, top) of `size` pixels; `value`
// does not change the drawing. A pattern outside 0..5 draws nothing.
void drawpattern(QPainter& dc, int left, int top, int size, int value, int pattern);

// Draws the frame and the grid lines of an xblocks x yblocks cell area, every
// fifth line doubled unless `single` (Minegram Beginner).
void drawgridlines(QPainter& dc, int xblocks, int yblocks, int B, bool single);

// Paints the cells of `block` that meet `area` (cell-area pixels), then the grid lines.
void paintcellarea(QPainter& dc, const Game& g, const QRect& area);

// The rectangle of cell (x, y) when a grid of columns x rows is drawn scaled into
// a client area of `client` pixels (kept square unless `stretch`).
QRect miniblockrect(QSize client, int x, int y, int columns, int rows, bool stretch);

// Paints the mini picture of `block` into a client of `client` pixels: white
// ground, the black cells, a black frame; only what meets `area` is drawn.
void paintmini(QPainter& dc, const Game& g, QSize client, const QRect& area);

// `pic` scaled to w x h at a device pixel ratio of `ratio` (w·ratio x h·ratio pixels,
// drawn w x h), kept between calls so that a cell area of identical cells scales
// each picture once.
const QPixmap& scaledpic(const QPixmap& pic, int w, int h, qreal ratio = 1);
// The device pixel ratio of what `dc` paints on (2 on a HiDPI screen at twice the scale).
qreal devicepixelratio(const QPainter& dc);

// Visible length of the cell area for a grid-window client length: a whole
// number of cells of B pixels plus one, with `S` 1 when no selector strip
// takes room inside the grid window.
int visiblesize(int client, int S, int B);

} // namespace tessels
