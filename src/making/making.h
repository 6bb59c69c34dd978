// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle making: the ambiguity check and fix, the random generator and score's
// companions, picture sampling and the editor's whole-grid operations.
#pragma once

#include "engine/engine.h"

#include <cstdint>

namespace tessels {

// --- Ambiguity check and fix (ambiguities.cpp) ---
// Checks and fixes the nx x ny area of `grid` in place by g.settings.fixbyadd; true when a fix was
// made. FIX_PROVE repairs with proveunique under the same dialog text (a cancel then leaves
// the grid as it was).
bool fixambiguities(Game& g, int nx, int ny, Grid& grid);
// The same, also counting the fixes made into `fixes`.
bool fixambiguities(Game& g, int nx, int ny, Grid& grid, int& fixes);

// --- Proved uniqueness (prove.cpp) ---
enum class Proof {
    Unique,       // the clues have the picture as their only solution
    LineSolvable, // line solving alone finishes the clues (no guessing needed; unique too)
};
// Flips cells of the nx x ny area of `grid` (1..100 each) that fit their neighbours until
// the solver proves `proof` of its clues; works off the calling thread under the progress
// dialog `text`, whose Cancel leaves `grid` as it was and returns false. `flips` receives the
// number of cells that changed colour.
bool proveunique(Game& g, int nx, int ny, Grid& grid, const char* text, int* flips = nullptr,
                 Proof proof = Proof::Unique);

// --- Random puzzles (randomgame.cpp) ---
// Generates into `grid` (cleared first) a width x height solution (1..100 each) of pattern
// type `type` with at least `black` percent black cells, seeded with the tick count; shows
// the "Generating Puzzle..." progress dialog for shape types; false when cancelled.
bool initgrid(Game& g, Grid& grid, int width, int height, int black, int type);
// The same with srand(seed) in place of the tick count.
bool initgrid(Game& g, Grid& grid, int width, int height, int black, int type, uint32_t seed);
// Black percentage of the width x height area of `grid` (100 above 95).
int countblack(const Grid& grid, int width, int height);
// Puts the player's random settings (rules, black, pattern type, fix, proof) and a width x height
// size into `s`.
void randomsettings(const Game& g, GameStart& s, int width, int height);
// Generates a random game into `s` from its size and random settings, seeded with `seed`,
// fixing ambiguities by moving blocks when s.fixambigs, then, when s.proveunique and not for
// a Minegram level, repairing until proved unique (when s.noguessing: until line solving
// finishes it); named after s.minesweeper (0 for a random
// puzzle, 1..3 for a Minegram level). False when cancelled; only `s` changes.
bool preparerandom(Game& g, GameStart& s, uint32_t seed);
// Starts a random game with the current settings at the current size; false when cancelled.
bool startrandom(Game& g);
// The same at width x height (1..100 each); false when cancelled, with the game in progress
// untouched.
bool startrandom(Game& g, int width, int height);
// The same with srand(seed) in place of the tick count.
bool startrandom(Game& g, int width, int height, uint32_t seed);
// Restart Puzzle's random branch: asks "Regenerate puzzle?" while a random game (not a
// Minegram level) is in progress, then makes a new one with the current settings and
// Minegram level; a No or a cancelled generation changes nothing.
void restartrandom(Game& g);
// The Restart Puzzle command: restartrandom or restart, whichever applies.
void restartgame(Game& g);

// --- Pictures (imagegame.cpp) ---
// A decoded picture's pixels, row by row; the low 24 bits of each are 0xRRGGBB.
struct PixelView {
    const uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0; // in pixels
    uint32_t at(int x, int y) const { return pixels[y * stride + x]; }
};
// Fills the nx x ny area of `grid` (nx, ny <= 100) from the picture's pixels: a cell is
// black when the pixel under its centre is darker than the tolerance's threshold (0..100).
void makegridfromimage(const PixelView& bitmap, Grid& grid, int nx, int ny, int tolerance, bool invert);
// Height that keeps a pw x ph picture's proportions at width w; may change w (ratio rule).
// Neither side ends below 2; a picture without pixels changes nothing.
void keepratio(int pw, int ph, int& w, int& h);
// Plays / edits the width x height area of `picture` as a new puzzle without information;
// false when the player kept the editor's changed picture.
bool startimage(Game& g, const Grid& picture, int width, int height);
bool editimage(Game& g, const Grid& picture, int width, int height);

// --- Editor operations (editor.cpp) ---
// Create New Puzzle: the editor on an empty picture of the current size (asks while a game is on).
void editnew(Game& g);
// Edit This Puzzle: the editor on the current solution (asks once moves were made in a game).
void editthis(Game& g);
// Edit This Puzzle's question: true when the game in progress may end (asked only once
// moves were made in a game).
bool confirmedit(Game& g);
// Prepares `s` to open its picture (s.picture, black cells 1) in the editor.
void editorstart(GameStart& s);
// Swaps black and white over the nx x ny area of `grid`.
void invert(int nx, int ny, Grid& grid);
// Removes white rows and columns along the four edges, shrinking xblocks/yblocks.
void crop(Game& g, Grid& grid);
// Adds a white column on the left and a white row on top, each while that side is below 99.
void addborder(Game& g, Grid& grid);

} // namespace tessels
