// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict line: the text for every kind of result, the same texts for real clue sets
// through the solver, and the cells where two solutions differ.
#include "ui/verdictline.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tessels::solver {
namespace {

Result result(Verdict v, bool linesolvable = false) {
    Result r;
    r.verdict = v;
    r.linesolvable = linesolvable;
    return r;
}

TEST(VerdictLine, TextForEachResult) {
    struct Case {
        Verdict verdict;
        bool linesolvable;
        const char* text;
    } cases[] = {
        {Verdict::Unique, true, "Unique, solvable line by line"},
        {Verdict::Unique, false, "Unique, needs guessing"},
        {Verdict::Multiple, false, "2+ solutions: differing cells shown"},
        {Verdict::None, false, "No solution"},
        {Verdict::Undecided, false, "Undecided"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(verdictname(c.verdict));
        EXPECT_EQ(verdictline(result(c.verdict, c.linesolvable)), c.text);
    }
}

// Real clue sets through the solver end at the same texts.
TEST(VerdictLine, TextForSolvedClues) {
    struct Case {
        std::vector<std::string> rows;
        const char* text;
    } cases[] = {
        {{"#.#", "###", "#.#"}, "Unique, solvable line by line"},
        {{"...", "...", "..."}, "Unique, solvable line by line"},
        {{"#.", ".#"}, "2+ solutions: differing cells shown"},
        {{"...#", "##..", ".##.", "..##"}, "Unique, needs guessing"},
    };
    for (const Case& c : cases) {
        const int w = int(c.rows[0].size()), h = int(c.rows.size());
        SCOPED_TRACE(c.rows[0]);
        EXPECT_EQ(verdictline(solve(cluesof(picture(c.rows), w, h))), c.text);
    }
    // Row and column totals that disagree.
    EXPECT_EQ(verdictline(solve({2, 2, {{2}, {}}, {{1}, {}}})), "No solution");
    // A check cancelled before it began.
    std::mt19937 rng(7);
    std::atomic<bool> stop{true};
    Limits cancelled;
    cancelled.cancel = &stop;
    EXPECT_EQ(verdictline(solve(cluesof(randompicture(rng, 30, 30, 50), 30, 30), cancelled)), "Undecided");
}

TEST(VerdictLine, DifferingCellsOfTwoSolutions) {
    Result r = result(Verdict::Multiple);
    r.solutions = {picture({"#..", ".#.", "..."}), picture({".#.", "#..", "..."})};
    EXPECT_EQ(differingcells(r), (std::vector<int>{0, 1, 3, 4}));
    // A real ambiguous picture: the differing cells are exactly where the solutions part.
    const Result s = solve(cluesof(picture({"#..", ".#.", "..#"}), 3, 3));
    ASSERT_EQ(s.verdict, Verdict::Multiple);
    const std::vector<int> cells = differingcells(s);
    EXPECT_FALSE(cells.empty());
    for (int i = 0; i < 9; i++) {
        const bool differs = std::find(cells.begin(), cells.end(), i) != cells.end();
        EXPECT_EQ(differs, s.solutions[0][size_t(i)] != s.solutions[1][size_t(i)]) << i;
    }
    // Nothing for other verdicts, even with a solution.
    Result u = result(Verdict::Unique, true);
    u.solutions = {picture({"#."})};
    EXPECT_TRUE(differingcells(u).empty());
    EXPECT_TRUE(differingcells(result(Verdict::Undecided)).empty());
}

} // namespace
} // namespace tessels::solver
