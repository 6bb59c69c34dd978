// SPDX-License-Identifier: GPL-3.0-or-later
// Checks shared by the solver tests: what a result says of its solutions holds.
#pragma once

#include "solver/solver.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

namespace tessels::solver {

// Every solution the result gives has the puzzle's clues, and a "multiple" verdict comes
// with two different ones.
inline void expectsolutionsfit(const Clues& c, const Result& r) {
    for (const auto& s : r.solutions) {
        const Clues back = cluesof(s, c.width, c.height);
        EXPECT_EQ(back.rows, c.rows);
        EXPECT_EQ(back.columns, c.columns);
    }
    if (r.verdict == Verdict::Multiple) {
        ASSERT_EQ(r.solutions.size(), 2u);
        EXPECT_NE(r.solutions[0], r.solutions[1]);
    }
}

} // namespace tessels::solver
