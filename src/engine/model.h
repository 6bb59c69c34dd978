// SPDX-License-Identifier: GPL-3.0-or-later
// The shared data model: grids, cell values, clue panels and every piece of
// game state and settings. One Game lives for the whole run; tests make their own.
#pragma once

#include "solver/trnoop.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tessels {

class Shell;

constexpr int MAXGRID = 100;   // capacity of every grid, clue table and size
constexpr int MAXCLUES = 50;   // most runs a 100-cell line can hold
constexpr int UNDOSLOTS = 100; // size of the undo ring

// Cell values of `block` (and of `realblock`, which only holds 0 and 1).
enum : int32_t {
    CELL_EMPTY = 0,
    CELL_BLACK = 1,
    CELL_MARKED = 2,
    CELL_MINE = 3,
    CELL_WRONGFLAG = 4,
};

// Play states held in `playing`.
enum : int32_t {
    PLAY_NONE = 0,
    PLAY_RANDOM = 1,
    PLAY_PUZZLE = 2,
    PLAY_EDITOR = 3,
    PLAY_RCHALLENGE = 4,
    PLAY_PCHALLENGE = 5,
};

// Rules in force, held in `crules`.
enum : int32_t { RULES_STANDARD = 0, RULES_ARCADE = 1, RULES_MINESWEEPER = 2 };

// Rules settings (`rules` for puzzles from files, `rdiff` for random ones): Standard, Arcade
// Easy, Medium, Hard, Minesweeper.
enum : int32_t { SETTING_STANDARD = 0, SETTING_MINESWEEPER = 4 };
// `minesweeper`: the Minegram level 1..3 being played, MINEGRAM_PICTURE for a library picture,
// 0 for none.
enum : int32_t { MINEGRAM_NONE = 0, MINEGRAM_PICTURE = 4 };

// `drawstate`, the drag in progress: DRAW_NONE, or a base plus what is being drawn:
// DRAW_CELL + a cell value 0..2 painted over cells, DRAW_LINE + a cell value 0..2 filled
// along lines from the selectors, DRAW_TICK + 0 or 1 set on clues.
inline constexpr int32_t DRAW_NONE = -1, DRAW_CELL = 0, DRAW_LINE = 3, DRAW_TICK = 6;
constexpr bool drawingcells(int32_t s) { return s >= DRAW_CELL && s < DRAW_LINE; }
constexpr bool drawinglines(int32_t s) { return s >= DRAW_LINE && s < DRAW_TICK; }
constexpr bool drawingticks(int32_t s) { return s == DRAW_TICK || s == DRAW_TICK + 1; }
// The drag states of painting cell value v over cells, filling it along lines, setting tick v.
constexpr int32_t celldrag(int32_t v) { return DRAW_CELL + v; }
constexpr int32_t linedrag(int32_t v) { return DRAW_LINE + v; }
constexpr int32_t tickdrag(int32_t v) { return DRAW_TICK + v; }
// What drag state s (not DRAW_NONE) sets: the cell value or the tick.
constexpr int32_t dragvalue(int32_t s) {
    return drawingticks(s) ? s - DRAW_TICK : drawinglines(s) ? s - DRAW_LINE : s - DRAW_CELL;
}

// `blocktype`, how a kind of cell is drawn: a solid colour, one of the patterns, a picture.
enum : int32_t { BLOCK_SOLID = 1, BLOCK_PATTERN = 2, BLOCK_PICTURE = 3 };

// The block size in pixels a player can choose (the toolbar box, the settings file).
constexpr int BLOCKSIZE_MIN = 7;
constexpr int BLOCKSIZE_MAX = 99;

// `lineselpos`, where the line selectors are: beside the cells (only from a settings file),
// above the grid, below it (in the clue panels), or off.
enum : int32_t { LINESEL_BESIDE = 0, LINESEL_ABOVE = 1, LINESEL_BELOW = 2, LINESEL_OFF = 3 };

// What reveal shows: the solution (after asking), or the mines after a Minegram loss.
enum class RevealMode { Solution = 1, Mines = 2 };

// Kinds of the last game started, held in `gametype`.
enum : int32_t { GAME_RANDOM = 1, GAME_IMAGE = 2, GAME_PUZZLE = 3 };

// What the hint on show points at, held in `hintkind`: nothing, marks against the solution,
// cells a line's clue decides, a cell whose other colour leads to a contradiction, or a cell
// shown outright when nothing follows from the clues and marks.
enum : int32_t { HINT_NONE = 0, HINT_WRONGMARK = 1, HINT_LINE = 2, HINT_PROBE = 3, HINT_REVEAL = 4 };

// Ambiguity fix methods, held in `fixbyadd`. FIX_PROVE repairs with the solver until the
// clues have the picture as their only solution.
enum : int32_t { FIX_REMOVE = 0, FIX_ADD = 1, FIX_MOVE = 2, FIX_PROVE = 3 };

// A grid: 100 x 100 cells indexed [x][y], x the column, y the row.
using Grid = int32_t[MAXGRID][MAXGRID];

// Copies a whole grid.
inline void copygrid(Grid& dst, const Grid& src) { std::memcpy(dst, src, sizeof(Grid)); }

// A fixed text field of N bytes holding zero-terminated 8-bit text.
template <size_t N>
struct Text {
    char s[N] = {};
    // Stores `v`, cut to N-1 bytes.
    void set(std::string_view v) {
        size_t n = v.size() < N - 1 ? v.size() : N - 1;
        std::memcpy(s, v.data(), n);
        s[n] = 0;
    }
    Text& operator=(std::string_view v) { set(v); return *this; }
    const char* c_str() const { return s; }
    std::string str() const { return std::string(s); }
    bool empty() const { return s[0] == 0; }
    bool operator==(std::string_view v) const { return std::string_view(s) == v; }
};

struct CLUE {
    int32_t num = 0;    // run length
    int32_t ticked = 0; // ticked off by the player
};

struct CLUELINE {
    CLUE clue[MAXCLUES];
    int32_t count = 0;  // number of clues, 0..50
    int32_t wrong = 0;  // flagged by show-mistakes
};

struct CLUEPANEL {
    CLUELINE line[MAXGRID]; // one per column (vertical panels) or row (horizontal)
    int32_t maxcount = 0;   // the most clues in one line (set by initclues)
};

// One entry of the random-puzzle high-score table.
struct HISCORE {
    Text<32> name;
    uint32_t time = 0; // milliseconds
    int32_t width = 0, height = 0, black = 0, pattern = 0, rules = 0, score = 0;
};

// Minegram best time of one level.
struct NONOHISCORE {
    Text<32> name;
    int32_t time = 599; // whole seconds
};

// A Random Challenge stage.
struct RLEVEL {
    Text<32> name;
    uint32_t time = 0; // milliseconds
    int32_t width = 0, height = 0, black = 0, type = 0;
    Text<256> description;
};

// A Picture Challenge stage, read from its level file.
struct PLEVEL {
    Text<32> name;
    uint32_t time = 0; // milliseconds; 0 for a missing or invalid file
    int32_t width = 0, height = 0;
    Text<256> description;
};

// The puzzle's information: what the information dialog shows and a puzzle file or
// saved game stores. The game, a prepared start and the file readers share it whole.
struct PuzzleInfo {
    Text<256> name, author, comment;
    Text<256> file;             // the library file (in nonodir) holding the puzzle, or empty
    int32_t difficulty = 1;     // 1..10
    int32_t completed = 0;      // best time in ms, 0 = never completed
};

// What the settings file holds besides the grid size, and the folders the game works in.
struct Settings {
    // Options.
    int32_t showtimer = 0;
    int32_t swapbuttons = 0;
    int32_t highlight = 1;
    int32_t blocksize = 14;
    int32_t fixtwidth = 1;
    int32_t fontsize = 8;
    int32_t autofontsize = 1;
    int32_t lineselpos = LINESEL_BELOW;
    int32_t autosize = 1;
    int32_t stretch = 0;
    int32_t rules = 0;  // rules setting for puzzles
    int32_t rdiff = 0;  // rules setting for random puzzles

    // Random puzzles and ambiguity fixing.
    int32_t blackpct = 60;
    int32_t randomtype = 0;
    int32_t fixambigs = 1;
    int32_t fixbyadd = FIX_REMOVE;
    int32_t proveunique = 0; // random puzzles are repaired until proved unique (off by default)
    int32_t noguessing = 0;  // random puzzles are repaired until line solving finishes them (off by default)

    // Pictures to puzzles.
    int32_t tolerance = 50;
    int32_t imageinvert = 0; // Create Game From Image's Invert, kept like its size and tolerance

    // Appearance of cell kinds 0 (background), 1 (block), 2 (blank marker): BLOCK_SOLID,
    // BLOCK_PATTERN (blocktypeinfo picks the pattern) or BLOCK_PICTURE.
    int32_t blocktype[3] = {BLOCK_SOLID, BLOCK_SOLID, BLOCK_PATTERN};
    int32_t blocktypeinfo[3] = {0, 0, 0};
    uint32_t colour[4] = {0xFFFFFF, 0x1F1F1F, 0x9F9F9F, 0x000000}; // red in the lowest byte
    Text<255> blpicpath[3];

    // Folders.
    Text<256> basedir, nonodir, imagedir, gamedir;

    // Printing (kept for the run, not in the file).
    int32_t printsol = 0, printborder = 0;
};

// The records: high scores, Minegram best times, Challenge stages and progress.
struct Records {
    HISCORE hiscore[20];
    Text<32> lastname;
    NONOHISCORE nonohiscore[3];
    RLEVEL rlevel[16];
    PLEVEL plevel[16];
    int32_t rchallenge = 0, pchallenge = 0; // Challenge stages reached
};

// The menu bars the main window puts up.
enum class MenuBar { General, Playing, Editing, Challenge };

// What the windows lay out and the core reads: the cell area's size and scroll turn
// pixels into cells, and the intro screen is closed when a game starts. The core
// decides the menu bar and the toolbar's form; the windows show them when told.
struct View {
    int32_t gwxsize = 0, gwysize = 0;       // the cell area in pixels
    int32_t hscrollpos = 0, vscrollpos = 0; // the grid's scroll position in cells
    bool intro = true;                      // the intro screen is shown
    MenuBar menubar = MenuBar::General;     // the menu bar put up
    bool toolbar = false;                   // the toolbar strip shows (not on the intro screen)
    bool challengebar = false;              // the toolbar's "End Challenge" form, open and save greyed
};

// Everything the game holds for the whole run, with its initial values: the play state
// at the top, then the puzzle's information, the settings, the records and the view.
struct Game {
    Shell* shell = nullptr; // the window layer; never null while playing

    // Grid geometry and grids.
    int32_t xblocks = 10, yblocks = 10;
    Grid realblock = {}; // the solution
    Grid block = {};     // the player's grid, or the editor's picture
    Grid tempblock = {}; // scratch
    // The editor's picture as last opened or saved, to tell whether leaving it loses a change.
    Grid editsaved = {};
    int32_t editsavedx = 0, editsavedy = 0;

    // Clue panels: the puzzle's and the player's grid's.
    CLUEPANEL vclues, hclues, vclueschk, hclueschk;

    // Play state.
    int32_t playing = PLAY_NONE;
    int32_t gametype = GAME_PUZZLE;
    int32_t crules = RULES_STANDARD;
    int32_t maxlives = 3;
    int32_t lives = 0;
    int32_t minesweeper = MINEGRAM_NONE; // Minegram level being played (see above)
    int32_t level = -1;      // Challenge stage being played
    int32_t tlevel = -1;     // Challenge stage chosen in the chooser

    // Clock.
    uint32_t timer = 0, starttime = 0, realstart = 0;
    int32_t disptime = 0;
    bool clockrunning = false;        // the clock window's timer is running
    bool timerwnd = false;            // the clock window exists
    bool mb = false;                  // the modeless message dialog exists

    int32_t highscore = -1;
    int32_t showmistakes = 0;
    int32_t drawstate = 0; // DRAW_*
    // The mine the player opened when a minesweeper game was lost (-1: none).
    int32_t boomx = -1, boomy = -1;
    int32_t hlrow = 0, hlcol = 0;

    // The hint on show (Hint command): its kind, the row or column it names (-1 for none),
    // and per cell what the hint says it is (CELL_BLACK or CELL_MARKED; 0 for cells it
    // does not name). Not part of undo: the next mark or command takes it away.
    int32_t hintkind = HINT_NONE;
    int32_t hintrow = -1, hintcol = -1;
    Grid hintcell = {};
    // A hint was shown in the game in play: a random game then earns no score.
    int32_t hintused = 0;
    // The solution of the game in play was printed or saved: a random game then earns no
    // score (it became an ordinary puzzle game).
    int32_t solutionprinted = 0;
    // The black percentage of the random puzzle in play when a repair changed it from what
    // was asked (Prove unique); -1 when the puzzle is the share asked, blackpct.
    int32_t playedblack = -1;

    // Undo ring.
    int32_t undoblock[UNDOSLOTS][MAXGRID][MAXGRID] = {};
    int32_t undox[UNDOSLOTS] = {};
    int32_t undoy[UNDOSLOTS] = {};
    int32_t undostart = 0, undoindex = 0, redoend = 0;

    int32_t cancel = 0;     // a long job was asked to stop
    uint32_t randstate = 0; // the program's own generator (see rand())

    PuzzleInfo info;   // the puzzle in play
    Settings settings;
    Records records;
    View view;
};

// Names shown for rules settings and pattern types.
inline constexpr std::array<const char*, 5> rdiffname = {
    TR_NOOP("Game", "Standard"), TR_NOOP("Game", "Arcade: Easy"), TR_NOOP("Game", "Arcade: Medium"),
    TR_NOOP("Game", "Arcade: Hard"), TR_NOOP("Game", "Minesweeper")};
inline constexpr std::array<const char*, 6> rtypename = {
    TR_NOOP("Game", "White Noise"), TR_NOOP("Game", "Ellipses"),     TR_NOOP("Game", "Lines"),
    TR_NOOP("Game", "Rectangles"),  TR_NOOP("Game", "Mixed Shapes"), TR_NOOP("Game", "Pot Pourri")};

// Sets all 100 x 100 cells of `grid` to 0.
void cleargrid(Grid& grid);

// The width x height area of `grid` as the solver's picture: one byte per cell, row by row
// (index y * width + x), 1 where the cell is CELL_BLACK and 0 elsewhere.
std::vector<uint8_t> solverpicture(const Grid& grid, int width, int height);
// Writes such a picture back into the area: CELL_BLACK where it holds 1, CELL_EMPTY where a
// black cell turns 0. A cell that is already right stays as it is (a marked cell stays
// marked under a 0). Returns how many cells changed between black and not black.
int setgrid(Grid& grid, const std::vector<uint8_t>& picture, int width, int height);

// Derives the clues of the xblocks x yblocks area of `grid` into `vpanel` (columns)
// and `hpanel` (rows) with each panel's maxcount; clears every tick when `resetticks`.
void initclues(const Game& g, const Grid& grid, CLUEPANEL& vpanel, CLUEPANEL& hpanel, bool resetticks);

} // namespace tessels
