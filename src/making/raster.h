// SPDX-License-Identifier: GPL-3.0-or-later
// The random generator's drawing: a one-pixel-per-cell black-and-white picture
// and a small rasteriser for the shapes it paints (filled ellipses, straight
// lines, filled quadrilaterals, single dots). Pixels are addressed by integer
// points (x, y), x the column and y the row; everything outside the picture is
// clipped away.
#pragma once

#include "engine/model.h"

#include <cstdint>

namespace tessels {

// A width x height picture, 0 white and 1 black, that counts its black pixels.
// When `mirror` is set every pixel that turns black also turns its cell of the
// mirror grid to CELL_BLACK: for a pure black-and-white picture this is exactly
// what sampling the whole picture at tolerance 50 gives, without re-sampling it.
struct Picture {
    int width = 0, height = 0;
    int black = 0;          // black pixels in the picture
    Grid* mirror = nullptr; // grid kept equal to the picture's sampling, or none
    uint8_t px[MAXGRID * MAXGRID] = {}; // row by row: px[y * width + x]

    // Makes the picture w x h (1..100 each) and all white.
    void clear(int w, int h);
    // True when (x, y) lies inside the picture and is black.
    bool pixel(int x, int y) const;
    // Blackens (x, y); points outside the picture are ignored.
    void dot(int x, int y);
};

// Fills the ellipse inscribed in the box from (left, top) to (right, bottom),
// the right column and bottom row of the box excluded. The shape touches all
// four sides of the box, as an outlined ellipse does.
void drawellipse(Picture& pic, int left, int top, int right, int bottom);

// Draws a straight line from (x0, y0) to (x1, y1) with the end point excluded,
// with a pen 1 or 2 pixels wide (the second pixel lies below a flat line and
// right of a steep one). A line of length 0 draws nothing.
void drawline(Picture& pic, int x0, int y0, int x1, int y1, int pen);

// Fills the convex quadrilateral with the given corners in order, outline included:
// every point on or inside its sides and every pixel of its 1-pixel outline.
void drawquad(Picture& pic, const int (&xs)[4], const int (&ys)[4]);

} // namespace tessels

namespace tessels {

struct Game;

// One step of the random generator: adds one shape of pattern type `type` (1..5;
// any other value draws ellipses) to `pic`, drawing its random numbers from the
// generator state `randstate` in the generator's order (anchor, shape choice, then
// the shape's own numbers).
void addshape(uint32_t& randstate, Picture& pic, int type);
// The same drawing from g's generator.
void addshape(Game& g, Picture& pic, int type);

// The black percentage of `black` cells out of `cells`, as countblack reports it.
int blackpercent(int black, int cells);

} // namespace tessels
