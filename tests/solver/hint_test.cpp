// SPDX-License-Identifier: GPL-3.0-or-later
// Hints: wrong marks first, then deductions that always agree with the solution.
#include "solver/solver.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

namespace tessels::solver {
namespace {

TEST(Hint, WrongMarksComeFirst) {
    const auto p = picture({"##.", "...", "#.#"});
    std::vector<uint8_t> marks(9, CELL_UNKNOWN);
    marks[2] = CELL_BLACK; // should be white
    marks[4] = CELL_WHITE; // right
    const Hint h = nexthint(cluesof(p, 3, 3), p, marks);
    EXPECT_EQ(h.kind, Hint::Kind::WrongMark);
    EXPECT_EQ(h.cells, (std::vector<int>{2}));
    EXPECT_EQ(h.values, (std::vector<uint8_t>{CELL_WHITE}));
}

TEST(Hint, FullLineFirstAndSolvedAtTheEnd) {
    const auto p = picture({"###", "#..", "#.#"});
    const Clues c = cluesof(p, 3, 3);
    std::vector<uint8_t> marks(9, CELL_UNKNOWN);
    const Hint h = nexthint(c, p, marks);
    ASSERT_EQ(h.kind, Hint::Kind::Line);
    EXPECT_EQ(h.cells.size(), 3u); // the full top row or left column
    std::vector<uint8_t> all(9);
    for (int i = 0; i < 9; i++) all[i] = p[i] ? CELL_BLACK : CELL_WHITE;
    EXPECT_EQ(nexthint(c, p, all).kind, Hint::Kind::Solved);
}

// Following the hints from an empty grid, with random right marks added on the way, ends
// solved, and no hint ever names a cell against the solution.
TEST(Hint, FollowingHintsSolvesAndNeverContradicts) {
    std::mt19937 rng(21);
    for (int round = 0; round < 40; round++) {
        const int w = 5 + int(rng() % 12), h = 5 + int(rng() % 12);
        const auto p = randompicture(rng, w, h, 35 + int(rng() % 30));
        const Clues c = cluesof(p, w, h);
        std::vector<uint8_t> marks(p.size(), CELL_UNKNOWN);
        SCOPED_TRACE("round " + std::to_string(round));
        for (int step = 0; step < 10000; step++) {
            const Hint hint = nexthint(c, p, marks);
            if (hint.kind == Hint::Kind::Solved) break;
            ASSERT_NE(hint.kind, Hint::Kind::WrongMark);
            ASSERT_FALSE(hint.cells.empty());
            for (size_t k = 0; k < hint.cells.size(); k++) {
                ASSERT_EQ(hint.values[k], p[hint.cells[k]] ? CELL_BLACK : CELL_WHITE);
                marks[hint.cells[k]] = hint.values[k];
            }
            const size_t r = rng() % p.size();
            if (rng() % 4 == 0) marks[r] = p[r] ? CELL_BLACK : CELL_WHITE;
        }
        for (size_t i = 0; i < p.size(); i++) ASSERT_EQ(marks[i], p[i] ? CELL_BLACK : CELL_WHITE);
    }
}

} // namespace
} // namespace tessels::solver
