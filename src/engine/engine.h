// SPDX-License-Identifier: GPL-3.0-or-later
// The play engine: game start, marking, completion, mistakes and lives, undo,
// clock and clue highlighting. Every operation works on one Game and reaches the
// window layer only through g.shell.
#pragma once

#include "model.h"
#include "shell.h"

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>

namespace tessels {

// A core text marked TR_NOOP("Game", ...) as the player reads it (the source text
// when the game has no shell).
std::string translated(const Game& g, const char* text);
// printf into a std::string, for the short texts the player reads; `pattern` is
// usually a translated one, so its fields are filled after translation.
template <typename... Args>
std::string formattext(const std::string& pattern, Args... args) {
    const int n = std::snprintf(nullptr, 0, pattern.c_str(), args...);
    if (n <= 0) return {};
    std::string text(size_t(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern.c_str(), args...);
    text.resize(size_t(n));
    return text;
}

// --- Game start (game.cpp) ---
// A game to begin, prepared aside by its source (generator, puzzle file, saved game,
// Challenge stage, editor) and committed by begingame in one step. Preparing reads
// files and asks questions; only begingame changes the running game, so a start that
// is cancelled or fails before it leaves that game exactly as it was.
struct GameStart {
    int32_t playing = PLAY_PUZZLE; // the state to begin: PLAY_RANDOM .. PLAY_PCHALLENGE
    int32_t gametype = GAME_PUZZLE;
    int32_t xblocks = 10, yblocks = 10; // 1..100
    Grid picture = {}; // the solution; for PLAY_EDITOR the picture to edit
    Grid player = {};  // the player's grid to begin with: empty but for a saved game

    // The puzzle's information. `info.file` is the library file (in nonodir) that holds
    // exactly `picture`, or empty: only that file receives a best time.
    PuzzleInfo info{{}, {}, {}, {}, 5, 0};

    int32_t minesweeper = 0; // Minegram level 1..4 to play under minesweeper rules; 0 for none
    int32_t level = -1;      // the Challenge stage of PLAY_RCHALLENGE / PLAY_PCHALLENGE

    // A saved game's restore: its rules setting (0..4; -1 for no restore), its lives
    // (0 keeps the current count), its clock in ms and its clue ticks.
    int32_t restorerules = -1, restorelives = 0;
    uint32_t restoreclock = 0;
    uint8_t vticks[MAXGRID][MAXCLUES] = {}, hticks[MAXGRID][MAXCLUES] = {};

    // Random-game settings that become the player's when the game begins (the random
    // game dialog, Minegram); untouched when `setsrandom` is false.
    bool setsrandom = false;
    int32_t rdiff = 0, blackpct = 60, randomtype = 0, fixambigs = 1;
    int32_t proveunique = 0; // prove the random puzzle unique (never for a Minegram level)
    int32_t noguessing = 0;  // repair the random puzzle until it needs no guessing (the same)
    int32_t playedblack = -1; // the black percentage of a repaired random picture; -1: as asked

    // The editor's picture goes on as this game (Play Puzzle): leaving the editor loses nothing.
    bool keepsdrawing = false;
};
// Makes `s` the running game: grids, size, information, rules and lives, then the
// windows (startgame). Leaving an editor whose picture changed asks first (leaveeditor);
// false, with nothing changed, when the player keeps the editor.
bool begingame(Game& g, const GameStart& s);
// Fills `s` with the puzzle in play (size, solution, information, file) begun afresh
// under `playing`.
void replaystart(const Game& g, GameStart& s);
// Rebuilds the game's windows for the game laid out in `g` under the rules settings:
// the windows, rules and lives, undo history and menus of a new game (begingame's last step).
void startgame(Game& g);
// True when Restart Puzzle makes a new random puzzle (a random game in play or ended,
// outside the Minegram Picture level) rather than replaying the one in play.
bool restartregenerates(const Game& g);
// The Restart Puzzle command for a puzzle (asks while a game is in progress) and for
// the Minegram Picture level; nothing while restartregenerates holds or in the editor
// and Challenge stages.
void restart(Game& g);
// The editor's Play Puzzle command: plays the picture in `block`. `keepfile`: the
// library file info.file holds exactly this picture (else the puzzle has no file).
void startedited(Game& g, bool keepfile);
// Empties the puzzle information; difficulty 5, never completed.
void clearnonoinfo(Game& g);
// The same for a start being prepared.
void clearnonoinfo(GameStart& s);

// --- Marking (marking.cpp) ---
// False when cell (x, y) of block is a mistake under the rules in force; 0 <= x < xblocks, 0 <= y < yblocks.
bool checkblock(const Game& g, int x, int y);
// Sets the cell under pixel (px, py) of the cell area to `value`, with every refusal and check.
void setblock(Game& g, int px, int py, int value);
// Fills row (column false) or column `index` with `value` (only empty cells unless `overwrite`),
// runs the completion check when `check`; true when a mistake was made (the caller then calls loselife).
// An index outside the grid does nothing.
bool fillline(Game& g, bool column, int index, int value, bool overwrite, bool check);

// Pointer input as plain values. `held` tells which buttons are down after the event (so a
// press includes the button pressed and a release no longer does). The primary button is the
// left one, the right one with swapbuttons set.
enum class Pointer { Press, Move, Release, Leave };
struct Buttons3 { bool left = false, right = false, middle = false; };
enum class MouseButton { None, Left, Right, Middle };
// The cell area: (px, py) in cell-area pixels; `button` is the one pressed or released.
void cellpointer(Game& g, Pointer ev, int px, int py, MouseButton button, Buttons3 held);
// The row selector (column false, position py in the grid frame) or column selector (px).
void selectorpointer(Game& g, bool column, Pointer ev, int pos, MouseButton button, Buttons3 held);
// A press on the select-all corner.
void cornerpointer(Game& g, MouseButton button, Buttons3 held);

// --- Completion (completion.cpp) ---
// 1 when the grid is solved (and the end of game has been carried out), else 0.
int checkpattern(Game& g);
// "%0.2i:%0.2i:%0.2i" of a duration in milliseconds.
std::string formattime(uint32_t ms);
// "1st", "2nd", "3rd", "%ith".
std::string ordinal(int rank);
// The title a puzzle is shown by: its own, or the name of its file (without folders) when it has none.
std::string shownname(const std::string& title, const std::string& file);
// The library file of the puzzle in play, where a new best time is written; empty when the
// puzzle did not come from the library (random, a file elsewhere, a Challenge stage).
std::string puzzlepath(const Game& g);

// --- Mistakes, lives, reveal (mistakes.cpp) ---
// Recomputes the show-mistakes flag of column x (repainting its stripe when it changes and
// showmistakes is on); returns the flag. An x outside the grid returns 0.
int vlinewrong(Game& g, int x);
// The same for row y.
int hlinewrong(Game& g, int y);
// Recomputes the flags of every column, then every row.
void alllineswrong(Game& g);
// The Show Mistakes command: toggles showmistakes.
void whatswrong(Game& g);
// Takes one life after a mistaken step: undoes the step while lives remain, else ends the game.
void loselife(Game& g);
// Reveal Solution (asks first) or the minesweeper loss reveal (uncovers mines and wrong flags).
void reveal(Game& g, RevealMode mode);
// The window layer calls this when the player closed the message dialog (OK or its close box);
// the core runs it itself when it destroys the dialog.
void messageclosed(Game& g);
// Destroys the message dialog if it exists, with the handling of messageclosed.
void closemessage(Game& g);

// --- Undo (undo.cpp) ---
// Pushes the current grid as a snapshot before a step; 0 when it equals the newest one.
int saveundopos(Game& g);
// Closes a step: drops the newest snapshot when nothing changed; sets the Undo/Redo items.
void checkundopos(Game& g);
// The Undo command; nothing while no game is in progress.
void undo(Game& g);
// The Redo command; nothing while no game is in progress.
void redo(Game& g);

// --- Clock (clock.cpp) ---
// Creates the clock window and starts the clock of a new game (count-up origin or deadline),
// and writes the first time.
void createclock(Game& g);
// Advances the clock; detects the end of a count-down.
void checktimer(Game& g);
// The clock window's close box: ignored under arcade rules, else hides the clock for good.
void clockclose(Game& g);
// The window layer reports that the clock window went away.
void clockdestroyed(Game& g);
// Destroys the clock window if it exists.
void destroyclock(Game& g);
// Arcade allowance in ms for the current game.
uint32_t allowance(const Game& g);
// True when the clock counts down (arcade rules or a Challenge stage).
bool countsdown(const Game& g);
// Whether the clock window shows: when the player asked for it or when it counts down
// (a count-down cannot be hidden, neither by its close box nor by Show Clock).
bool clockshown(const Game& g);
// The time the clock window shows: what is left when it counts down, else what has passed.
std::string clocktext(const Game& g);
// Show Clock: flips the player's setting and shows or hides the clock by clockshown.
void toggleclock(Game& g);

// --- Highlight (highlight.cpp) ---
// Tracks the column and row under grid-frame pixel (px, py), -1 for none; repaints the clue
// stripes that change, the status position field, and advances the clock.
void highlightclues(Game& g, int px, int py);
// The pointer left the cell area or a selector strip.
void pointerleft(Game& g);

// --- Hints (hint.cpp) ---
// The Hint command (when commandallowed): the next step for the player's marks against the
// solution - the marks that are wrong, else the cells a row's or column's clue decides from
// the marks, else a cell whose other colour leads to a contradiction, else a cell of the
// solution - put on show in hintkind, hintrow, hintcol and hintcell and as a note. The game
// then counts as helped (hintused).
void hint(Game& g);
// Takes the hint on show off the grid and the note; nothing when none is shown.
void clearhint(Game& g);
// The note that tells what the hint on show says; empty when none is shown.
std::string hintnote(const Game& g);

// --- Score and high scores (score.cpp) ---
// The score of a random puzzle of that size, black percentage, pattern type and rules setting.
int score(int width, int height, int black, int type, int rules);
// Inserts an entry into the 20-entry table; its rank, or -1 when it ranks below all.
int inserthiscore(HISCORE (&table)[20], const std::string& name, int score, int black, int width, int height,
                  int pattern, int rules, uint32_t time);
// The black percentage the random puzzle in play is scored and described by: the share of
// its picture when a repair changed it (playedblack), else the share asked (blackpct).
int playedblackpct(const Game& g);
// The score of the random puzzle in play.
int playedscore(const Game& g);
// What gives up the score of a random game.
enum class Forfeit { Hint, PrintSolution };
// The question asked before `what` while a random game still has its score (or a Minegram
// level its best time) at stake; empty when nothing is at stake.
std::string forfeitquestion(const Game& g, Forfeit what);
// Asks forfeitquestion (OK, Cancel) when there is one; true when `what` may go on. The
// first hint or printed solution of a game gives the score up, so the question comes once.
bool mayforfeit(Game& g, Forfeit what);
// The solution of the puzzle in play was printed or saved: a random game becomes an
// ordinary puzzle game and ends with no score.
void solutionprinted(Game& g);

// --- Clues of one line (clues.cpp) ---
// Derives the clues of column `index` (column true) or row `index` of `grid` into `line`,
// touching only its count and numbers; 0 <= index < MAXGRID.
void initlineclues(const Game& g, const Grid& grid, bool column, int index, CLUELINE& line);
// The black cells of one line as bits: bit i of lo (i < 64) or of hi (cell 64 + i).
struct LineMask { uint64_t lo = 0, hi = 0; };
// The mask of column x of `grid` (empty beyond xblocks); 0 <= x < MAXGRID.
LineMask columnmask(const Game& g, const Grid& grid, int x);
// The masks of rows 0 to yblocks-1 of `grid`, all at once.
void rowmasks(const Game& g, const Grid& grid, LineMask (&rows)[MAXGRID]);
// Writes the clues of a line with black cells `m` into `line`: count and all 50 numbers.
void cluesfrommask(LineMask m, CLUELINE& line);

// --- Long jobs (progress.cpp) ---
// Runs `job` through the shell (Shell::runJob) under the progress dialog `text`. The job
// may run on another thread: it must not touch `g` or anything the windows show, only
// copies that the caller applies once this returns. It reports through `ctl` and polls
// ctl.stopped(). False when the player cancelled, even if the job ended meanwhile
// (Game::cancel then is 1; otherwise 0).
bool runwithprogress(Game& g, const std::string& text, JobControl& ctl, const std::function<void()>& job);

// --- The program's own generator (random.cpp) ---
// Seeds the generator.
void srand(Game& g, uint32_t seed);
int rand(Game& g); // 0..32767
// The same on a generator state of its own (a job on a worker thread draws from a copy).
int rand(uint32_t& state);

} // namespace tessels
