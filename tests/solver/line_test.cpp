// SPDX-License-Identifier: GPL-3.0-or-later
// The line solver against every placement, on every line of up to 7 cells.
#include "solver/lineset.h"
#include "solver/solver.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

namespace tessels::solver {
namespace {

// Cell values are read as colour bits: black prints '#', white '.', and anything else, including a
// cell with both bits or none, prints '?'.
std::string show(const uint8_t* cells, int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += cells[i] == CELL_BLACK ? '#' : cells[i] == CELL_WHITE ? '.' : '?';
    return s;
}

// Every clue of an n-cell line, and every mix of known and unknown cells, against the
// union over the placements that fit.
TEST(LineSolver, MatchesEveryPlacement) {
    // Seven cells is the limit so that each clue's 3^7 = 2187 cell mixes times 2^7 placements
    // stays cheap.
    for (int n = 1; n <= 7; n++) {
        std::set<Clue> clues;
        // Each bit pattern gives one clue, and the set keeps each distinct clue once, so 101 and
        // 010 each add their own clue but 100 and 001 share {1}.
        for (uint32_t b = 0; b < (1u << n); b++) clues.insert(clueofbits(b, n));
        int states = 1;
        for (int i = 0; i < n; i++) states *= 3;
        for (const Clue& clue : clues) {
            for (int s = 0; s < states; s++) {
                std::vector<uint8_t> cells(static_cast<size_t>(n));
                // The base-3 digits of s give each cell a value from 1 to 3; for n = 2 and s = 5
                // the digits are 2 and 1, so the cells are 3 and 2.
                for (int i = 0, v = s; i < n; i++, v /= 3) cells[i] = uint8_t(v % 3 + 1);
                std::vector<uint8_t> expect(size_t(n), 0);
                bool any = false;
                for (uint32_t b = 0; b < (1u << n); b++) {
                    if (clueofbits(b, n) != clue) continue;
                    bool fits = true;
                    // A placement fits only when every cell's value shares a bit with the colour
                    // the placement puts there.
                    for (int i = 0; i < n; i++) fits &= (cells[i] & ((b >> i & 1) ? CELL_BLACK : CELL_WHITE)) != 0;
                    if (!fits) continue;
                    any = true;
                    // The expected line is the union of the colours of every fitting placement, so
                    // a cell ends up fixed only when all fitting placements agree on it.
                    for (int i = 0; i < n; i++) expect[i] |= (b >> i & 1) ? CELL_BLACK : CELL_WHITE;
                }
                SCOPED_TRACE("line " + show(cells.data(), n));
                // Both solvers must report whether any placement fits, and when one does, narrow
                // each cell to exactly that union; the cells are not checked when none fits.
                for (auto fn : {solveline, solvelinebytes}) {
                    std::vector<uint8_t> got = cells;
                    ASSERT_EQ(fn(clue, got.data(), n), any);
                    if (any) {
                        ASSERT_EQ(show(got.data(), n), show(expect.data(), n));
                    }
                }
            }
        }
    }
}

// The bit-set solver (on bytes and on sets) against the byte tables on long lines, with cells known from the
// picture (always solvable) or at random (often not).
TEST(LineSolver, BitsMatchBytes) {
    std::mt19937 rng(2024);
    for (int round = 0; round < 20000; round++) {
        // Lines of up to 140 cells go well past what the exhaustive test can reach.
        const int n = 1 + int(rng() % 140);
        std::vector<uint8_t> pic(static_cast<size_t>(n));
        const int pct = int(rng() % 100);
        // The density is drawn per round, from 0 (an all-white line) up to 99 percent.
        for (auto& c : pic) c = int(rng() % 100) < pct;
        Clue clue;
        int run = 0;
        // The loop runs one past the end so that a run touching the last cell is still pushed;
        // std::exchange pushes the run and resets it, so "##.#" gives {2, 1}.
        for (int i = 0; i <= n; i++) {
            if (i < n && pic[i]) run++;
            else if (run) clue.push_back(std::exchange(run, 0));
        }
        // Even rounds reveal cells from the picture, so a filling always exists; odd rounds reveal
        // random colours.
        const bool honest = round % 2 == 0;
        std::vector<uint8_t> cells(static_cast<size_t>(n), CELL_UNKNOWN);
        for (int i = 0; i < n; i++) {
            // About one cell in four becomes known.
            if (rng() % 4 != 0) continue;
            const bool black = honest ? pic[i] != 0 : rng() % 2 == 0;
            cells[i] = black ? CELL_BLACK : CELL_WHITE;
        }
        std::vector<uint8_t> a = cells, b = cells;
        const bool oka = solveline(clue, a.data(), n), okb = solvelinebytes(clue, b.data(), n);
        SCOPED_TRACE("round " + std::to_string(round) + " line " + show(cells.data(), n));
        ASSERT_EQ(oka, okb);
        if (honest) {
            ASSERT_TRUE(oka);
        }
        if (oka) {
            ASSERT_EQ(show(a.data(), n), show(b.data(), n));
        }
        // The search's form: the same on the sets of cells that may be white and black.
        if (n > MAXSETLINE) continue;
        LineSet white = 0, black = 0;
        for (int i = 0; i < n; i++) {
            // A cell goes in the white set when it may still be white and in the black set when it
            // may still be black, so an unknown cell is in both.
            if (cells[i] & CELL_WHITE) white |= LineSet(1) << i;
            if (cells[i] & CELL_BLACK) black |= LineSet(1) << i;
        }
        // solvelineset narrows the two sets it is given, and they are read back below.
        ASSERT_EQ(solvelineset(clue, n, white, black), okb);
        if (!okb) continue;
        for (int i = 0; i < n; i++) {
            // The cell's byte is rebuilt from its two set bits and must equal the byte solver's
            // result.
            const uint8_t v = uint8_t((black >> i & 1 ? CELL_BLACK : 0) | (white >> i & 1 ? CELL_WHITE : 0));
            ASSERT_EQ(v, b[i]) << "cell " << i;
        }
    }
}

// Each case is traced by hand; for {6} in 8 cells the block starts at 0, 1 or 2, so cells 2 to 5
// are black in every placement.
TEST(LineSolver, HandMadeLines) {
    struct Case { Clue clue; std::string in, out; };
    const Case cases[] = {
        {{3}, "?#??.", "?##?."},
        {{}, "?????", "....."},
        {{5}, "?????", "#####"},
        {{2, 2}, "?????", "##.##"},
        {{1, 1}, "#???#", "#...#"},
        {{3}, "????????", "????????"},
        {{6}, "????????", "??####??"},
        {{1}, "???#???", "...#..."},
        {{2, 1}, "??#?.??", ".?#?.??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::vector<uint8_t> cells;
        for (char ch : c.in) cells.push_back(ch == '#' ? CELL_BLACK : ch == '.' ? CELL_WHITE : CELL_UNKNOWN);
        // Every case has at least one placement, so the solver must succeed.
        ASSERT_TRUE(solveline(c.clue, cells.data(), int(cells.size())));
        EXPECT_EQ(show(cells.data(), int(cells.size())), c.out);
    }
}

// None of these cases has a placement: for example, {3} cannot cover "####", whose four black
// cells exceed the block.
TEST(LineSolver, RefusesWhatCannotFit) {
    struct Case { Clue clue; std::string in; };
    const Case cases[] = {
        {{4}, "???"},  {{1, 1}, "??.."}, {{}, "?#?"}, {{2}, "#.#"}, {{1}, "...."}, {{3}, "####"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::vector<uint8_t> cells;
        for (char ch : c.in) cells.push_back(ch == '#' ? CELL_BLACK : ch == '.' ? CELL_WHITE : CELL_UNKNOWN);
        EXPECT_FALSE(solveline(c.clue, cells.data(), int(cells.size())));
    }
}

} // namespace
} // namespace tessels::solver
