// SPDX-License-Identifier: GPL-3.0-or-later
// The ways the windows change the Game outside play: the options, the appearance of the
// cells, folders, the puzzle's information, the grid size, the view and the clue ticks.
// Each function keeps its part of the state in range and tells the windows what follows
// from the change, so no window assigns a field of the Game itself.
#pragma once

#include "model.h"

#include <string>

namespace tessels {

// The rules in force (RULES_*) for a rules setting 0..4 (SETTING_*): Standard, Arcade for
// the three Arcade levels, Minesweeper.
int32_t rulesforsetting(int32_t setting);

// What the Options dialog sets.
struct Options {
    int32_t rules = 0;        // rules setting for puzzles, 0..4
    bool fixtwidth = true;    // square clue cells
    int32_t fontsize = 8;     // points; clamped to 5..99
    bool autofontsize = true;
    bool autosize = true;
    bool showtimer = false;
    bool swapbuttons = false;
    bool highlight = true;
    int32_t lineselpos = LINESEL_BELOW; // LINESEL_ABOVE..LINESEL_OFF
    int32_t fixbyadd = FIX_REMOVE;      // FIX_*
};
// The options as they stand.
Options currentoptions(const Game& g);
// Applies `o`: with no game and no Minegram level, the rules in force follow the new
// setting at once; an open clock window shows or hides by the clock rule.
void applyoptions(Game& g, const Options& o);

// The Minegram dialog's mouse-button swap.
void setswapbuttons(Game& g, bool swap);
// The block size in pixels, clamped to BLOCKSIZE_MIN..BLOCKSIZE_MAX.
void setblocksize(Game& g, int size);
// Create Game From Image's settings kept for the next time.
void setimageoptions(Game& g, int tolerance, bool fixambigs, bool invert);
// The print dialog's choices: print the solution, outline the clues.
void setprintoptions(Game& g, bool solution, bool outlines);

// Appearance of cell kind k (0 background, 1 block, 2 blank marker).
// Draws kind k (1 or 2) as BLOCK_SOLID, BLOCK_PATTERN or BLOCK_PICTURE.
void setcelltype(Game& g, int k, int32_t type);
// Colour `rgb` (red in the lowest byte) for kind k; blocks and markers become solid.
void setcellcolour(Game& g, int k, uint32_t rgb);
// Pattern n (0..5) for kind k (1 or 2), drawn as a pattern.
void setcellpattern(Game& g, int k, int n);
// The picture file of kind k (1 or 2); false, with nothing changed, when the path is too
// long for the settings file.
bool setcellpicture(Game& g, int k, const std::string& path);
// The default appearance: white background, solid dark blocks, markers in the first
// pattern, `picture` as the picture of both.
void resetappearance(Game& g, const std::string& picture);

// The window layer the core talks to from now on.
void setshell(Game& g, Shell* shell);

// The folders of a fresh run: the program's folder for settings, pictures and saved games,
// and the puzzle library.
void setfolders(Game& g, const std::string& base, const std::string& library);
// The folder the last game was saved to or opened from.
void setgamedir(Game& g, const std::string& dir);
// The folder the last picture was opened from.
void setimagedir(Game& g, const std::string& dir);

// The puzzle's information (Puzzle Information, or a saved preview's own).
void setpuzzleinfo(Game& g, const PuzzleInfo& info);
// The size of the next grid, each side clamped to 1..MAXGRID.
void setgridsize(Game& g, int columns, int rows);
// The kind of game New Game starts (GAME_*).
void setgametype(Game& g, int32_t type);
// The Challenge stage chosen in the chooser.
void choosestage(Game& g, int stage);

// The cell area's size in pixels and the grid's scroll position in cells, as laid out.
void setcellarea(Game& g, int width, int height);
void setscroll(Game& g, int column, int row);

// Ends the drag in progress (a dialog took the mouse).
void enddrag(Game& g);
// Sets tick `value` (0 or 1; -1 turns it over) on clue `index` of column (or row) `line` of
// the puzzle's clues; returns the tick it now has, or -1 for a clue that is not there.
// The caller repaints the clue.
int tickclue(Game& g, bool column, int line, int index, int value);
// Begins a drag that sets tick `value` on the clues it crosses; -1 begins none.
void beginticking(Game& g, int value);
// Ticks every clue of column (or row) `line`, or unticks them all when all are ticked.
void toggleticks(Game& g, bool column, int line);

// Asks the long job in progress to stop.
void requestcancel(Game& g);
// Forgets a stop asked of a job that has ended.
void clearcancel(Game& g);

} // namespace tessels
