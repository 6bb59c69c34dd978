// Puzzle making: the ambiguity check and fix, the random generator and score's
// companions, picture sampling and the editor's whole-grid operations.
#pragma once

#include "engine/model.h"

#include <cstdint>

namespace tessels {

// --- Ambiguity check and fix (ambiguities.cpp) ---
// Checks and fixes the nx x ny area of `grid` in place; true when a fix was made.
bool fixambiguities(Game& g, int nx, int ny, Grid& grid);

// --- Random puzzles (randomgame.cpp) ---
// Generates into `grid` a width x height solution; false when cancelled.
bool initgrid(Game& g, Grid& grid, int width, int height, int black, int type);
// Black percentage of the width x height area of `grid` (100 above 95).
int countblack(const Grid& grid, int width, int height);
// Starts a random game with the current parameters; false when generation was cancelled.
bool startrandom(Game& g);

// --- Pictures (imagegame.cpp) ---
// A decoded picture's pixels, row by row; the low 24 bits of each are 0xRRGGBB.
struct PixelView {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0; // in pixels
    uint32_t at(int x, int y) const { return pixels[y * stride + x]; }
};
// Fills the nx x ny area of `grid` from the picture's pixels.
void makegridfromimage(const PixelView& bitmap, Grid& grid, int nx, int ny, int tolerance, bool invert);
// Height that keeps a pw x ph picture's proportions at width w; may change w (ratio rule).
void keepratio(int pw, int ph, int& w, int& h);
// Plays / edits tempblock at xblocks x yblocks.
void startimage(Game& g);
void editimage(Game& g);

// --- Editor operations (editor.cpp) ---
void editnew(Game& g);
void editthis(Game& g);
void invert(int nx, int ny, Grid& grid);
void crop(Game& g, Grid& grid);
void addborder(Game& g, Grid& grid);

} // namespace tessels
