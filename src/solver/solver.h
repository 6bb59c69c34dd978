// SPDX-License-Identifier: GPL-3.0-or-later
// A complete black-and-white nonogram solver: line solving to a fixpoint,
// probing, and branching that stops at the second solution. It proves a puzzle
// unique, finds two different solutions, or shows that none exists; under a
// budget it may answer Undecided, never a wrong verdict.
//
// Cells are bytes row by row (index y * width + x): CELL_BLACK, CELL_WHITE or,
// while unknown, CELL_UNKNOWN. The bits say what a cell may still be, so the
// meet of two pieces of knowledge is their bitwise and, and 0 is a contradiction.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace tessels::solver {

inline constexpr uint8_t CELL_BLACK = 1;   // may be black only
inline constexpr uint8_t CELL_WHITE = 2;   // may be white only
inline constexpr uint8_t CELL_UNKNOWN = 3; // may be either

// Largest side the solver takes; larger puzzles are refused as unreadable by the readers.
inline constexpr int MAXSIDE = 1000;

using Clue = std::vector<int>; // block lengths in order; empty for a white line

struct Clues {
    int width = 0, height = 0;
    std::vector<Clue> rows;    // height entries, top to bottom
    std::vector<Clue> columns; // width entries, left to right
};

// The clues of a width x height picture (cells 1 black, anything else white; row by row).
Clues cluesof(const std::vector<uint8_t>& picture, int width, int height);
// The clue of one line of `picture`: its n cells from index `start`, `stride` apart (1 for a
// row, the width for a column).
void lineclueof(const std::vector<uint8_t>& picture, size_t start, size_t stride, int n, Clue& clue);

// --- Line solver (line.cpp) ---
// Narrows `cells` (n entries of CELL_*) to what every placement of `clue` consistent
// with them agrees on; false when no placement fits (the cells are then unspecified).
// O(n x clue count). `clue` entries must be positive.
bool solveline(const Clue& clue, uint8_t* cells, int n);
// The same on byte tables for any length: the reference for the bit-set version.
bool solvelinebytes(const Clue& clue, uint8_t* cells, int n);

// --- Whole puzzles (search.cpp) ---
enum class Verdict { Unique, Multiple, None, Undecided };

struct Limits {
    long long maxlinesolves = 0;                // 0: no limit on work
    int maxms = 0;                              // 0: no limit on time
    const std::atomic<bool>* cancel = nullptr;  // stops the search when it becomes true
    bool probing = true;                        // false: propagation and branching only
};

struct Result {
    Verdict verdict = Verdict::Undecided;
    // Unique: the solution; Multiple: two different solutions; each width x height, 1 black, 0 white.
    std::vector<std::vector<uint8_t>> solutions;
    bool linesolvable = false; // line solving alone from the empty grid finishes it
    // 0 for a line-solvable puzzle, else the probes that taught something plus ten per branch.
    int difficulty = 0;
    long long linesolves = 0, probes = 0, branches = 0;
    std::string refusal; // why the clues were refused at once (None only), else empty
};

// Solves the clues within `limits`.
Result solve(const Clues& clues, const Limits& limits = {});

// Solves the clues below a partial grid `start` (width x height, CELL_*): the verdict and the
// solutions are those of the solutions that agree with it (linesolvable and difficulty count
// from `start`). Lines without an unknown cell are only compared with their clue.
Result solvefrom(const Clues& clues, const std::vector<uint8_t>& start, const Limits& limits = {});

// Why the clues cannot have a solution at a glance (a line's clue longer than the line,
// a non-positive clue, row and column totals that differ, counts that do not match the
// size), or empty when they pass.
std::string quickrefusal(const Clues& clues);

// The line solving fixpoint from `cells` (width x height, CELL_*), narrowed in place; false on
// a contradiction. The first line (row index y, or height + column index x) that fixes a cell
// is reported in `firstline` when given (-1 when nothing changes).
bool propagate(const Clues& clues, std::vector<uint8_t>& cells, int* firstline = nullptr);

const char* verdictname(Verdict v); // "unique", "multiple", "none", "undecided"

// --- Hints (hint.cpp) ---
struct Hint {
    enum class Kind {
        Solved,    // every cell is marked and right
        WrongMark, // `cells` are marked against the solution (values: what they should be)
        Line,      // line solving `line` from the marks fixes `cells` to `values`
        Probe,     // the opposite of `values` at the one cell leads to a contradiction
        Reveal,    // no deduction from the clues and marks: `cells` is a cell of the solution
    };
    Kind kind = Kind::Solved;
    int line = -1;               // row y, or height + column x, for Line
    std::vector<int> cells;      // cell indices y * width + x
    std::vector<uint8_t> values; // CELL_BLACK or CELL_WHITE for each cell
};
// The next step for a player whose marks (width x height, CELL_*) stand on the way to
// `solution` (1 black, 0 white): wrong marks first, then the line whose solving fixes the
// most cells, then a probed cell. Every cell it names has its solution's value.
Hint nexthint(const Clues& clues, const std::vector<uint8_t>& solution, const std::vector<uint8_t>& marks);

// --- Difficulty (rating.cpp) ---
struct Rating {
    bool consistent = false;   // false: the clues contradict themselves (nothing else is set)
    bool linesolvable = false; // the rounds finish the grid
    int rounds = 0;            // rounds of line solving from the empty grid that fixed a cell
    int figure = 0;            // rounds x sqrt(width x height), rounded
    int difficulty = 0;        // 1 to 10: difficultyof(figure), or 10 when line solving does not finish
};
// Line solves the clues from the empty grid in rounds: each round solves the lines that changed in
// the round before (all in the first) against the grid as it began, then fixes what they found.
Rating rate(const Clues& clues);
// The difficulty 1 to 10 of a line-solvable puzzle with this figure; never lower for a higher figure.
int difficultyof(int figure);

// --- Unique pictures (unique.cpp) ---
struct UniqueStats {
    int rounds = 0, flips = 0;
    bool linesolvable = false; // the result is solvable line by line
};
// Flips cells of `picture` (width x height, 1 black, 0 white) until its clues have it as their
// only solution, keeping its look: each round solves the clues line by line and flips, among
// the cells left open, those whose neighbours mostly have the other colour. True when proved
// unique; false when `limits` ran out or cancelled (the picture is then a valid picture, maybe
// still ambiguous). `progress`, when given, rises from 0 towards 100 as the cells that line
// solving leaves open shrink; another thread may read it.
bool makeunique(std::vector<uint8_t>& picture, int width, int height, const Limits& limits = {},
                UniqueStats* stats = nullptr, std::atomic<int>* progress = nullptr);
// The same until line solving alone from the empty grid finishes the clues (so they need no
// guessing, and the picture is their only solution): flips only cells that line solving leaves
// open, the ones that fit their neighbours and let it fix the most. A picture that line solving
// finishes already comes back unchanged. `limits.maxms` and `cancel` apply (the line solve count
// does not).
bool makelinesolvable(std::vector<uint8_t>& picture, int width, int height, const Limits& limits = {},
                      UniqueStats* stats = nullptr, std::atomic<int>* progress = nullptr);

} // namespace tessels::solver
