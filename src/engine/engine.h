// The play engine: game start, marking, completion, mistakes and lives, undo,
// clock and clue highlighting. Every operation works on one Game and reaches the
// window layer only through g.shell.
#pragma once

#include "model.h"
#include "shell.h"

#include <string>

namespace tessels {

// --- Game start (game.cpp) ---
// Starts the game set up by the caller (grids, clues, playing, requests in rules/minesweeper).
void startgame(Game& g);
// The Restart Puzzle command.
void restart(Game& g);
// The editor's Play Puzzle command: plays the picture in `block`.
void startedited(Game& g);
// Empties the puzzle information; difficulty 5, never completed.
void clearnonoinfo(Game& g);
// Hook used by restart to make a new random puzzle; set by the making layer.
extern bool (*startrandomhook)(Game& g);

// --- Marking (marking.cpp) ---
// False when cell (x, y) of block is a mistake under the rules in force.
bool checkblock(const Game& g, int x, int y);
// Sets the cell under pixel (px, py) of the cell area to `value`, with every refusal and check.
void setblock(Game& g, int px, int py, int value);
// Fills row (column false) or column `index` with `value`; true when a mistake was made.
bool fillline(Game& g, bool column, int index, int value, bool overwrite, bool check);

// Pointer input as plain values: which buttons are held after the event.
enum class Pointer { Press, Move, Release, Leave };
struct Buttons3 { bool left = false, right = false, middle = false; };
enum class MouseButton { None, Left, Right, Middle };
// The cell area: (px, py) in cell-area pixels; `button` is the one pressed or released.
void cellpointer(Game& g, Pointer ev, int px, int py, MouseButton button, Buttons3 held);
// The row selector (column false, position py in the grid frame) or column selector (px).
void selectorpointer(Game& g, bool column, Pointer ev, int pos, MouseButton button, Buttons3 held);
// The select-all corner.
void cornerpointer(Game& g, MouseButton button, Buttons3 held);

// --- Completion (completion.cpp) ---
// 1 when the grid is solved (and the end of game has been carried out), else 0.
int checkpattern(Game& g);
// "%0.2i:%0.2i:%0.2i" of a duration in milliseconds.
std::string formattime(uint32_t ms);
// "1st", "2nd", "3rd", "%ith".
std::string ordinal(int rank);

// --- Mistakes, lives, reveal (mistakes.cpp) ---
int vlinewrong(Game& g, int x);
int hlinewrong(Game& g, int y);
void whatswrong(Game& g);
void loselife(Game& g);
void reveal(Game& g, int mode);
// The message dialog was destroyed (OK or its close box).
void messageclosed(Game& g);

// --- Undo (undo.cpp) ---
int saveundopos(Game& g);
void checkundopos(Game& g);
void undo(Game& g);
void redo(Game& g);

// --- Clock (clock.cpp) ---
// Starts the clock of a new game: the clock window's creation steps.
void createclock(Game& g);
// Advances the clock; detects the end of a count-down.
void checktimer(Game& g);
// The clock window's close box.
void clockclose(Game& g);
// The clock window was destroyed at (x, y) on screen.
void clockdestroyed(Game& g, int x, int y);
// Destroys the clock window if it exists.
void destroyclock(Game& g);
// Arcade allowance in ms for the current game.
uint32_t allowance(const Game& g);
// Rectangle of life light i when `maxlives` lights are shown.
RECT lightrect(int maxlives, int i);
// True when the clock counts down (arcade rules or a Challenge stage).
bool countsdown(const Game& g);

// --- Highlight (highlight.cpp) ---
void highlightclues(Game& g, int px, int py);
// The pointer left the cell area or a selector strip.
void pointerleft(Game& g);

// --- Score and high scores (score.cpp) ---
int score(int width, int height, int black, int type, int rules);
// Inserts an entry into the 20-entry table; its rank, or -1 when it ranks below all.
int inserthiscore(HISCORE (&table)[20], const std::string& name, int score, int black, int width, int height,
                  int pattern, int rules, uint32_t time);

// --- The program's own generator (random.cpp) ---
void srand(Game& g, uint32_t seed);
int rand(Game& g); // 0..32767

} // namespace tessels
