// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-puzzle verdicts against brute force and hand-made cases.
#include "solver/solver.h"
#include "support/solverexpect.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <map>

namespace tessels::solver {
namespace {

// Each solution the solver gives has the clues and, for Multiple, the two differ.
// Every picture of every size up to 16 cells: grouped by clues, the solver's verdict must
// be unique exactly for the clue sets that one picture has, with that picture.
TEST(Solve, EveryPictureUpTo16Cells) {
    for (int w = 1; w <= 16; w++) {
        for (int h = 1; w * h <= 16; h++) {
            std::map<std::pair<std::vector<Clue>, std::vector<Clue>>, std::vector<std::vector<uint8_t>>> groups;
            for (uint32_t bits = 0; bits < (1u << (w * h)); bits++) {
                std::vector<uint8_t> p(size_t(w * h));
                for (int i = 0; i < w * h; i++) p[i] = bits >> i & 1;
                Clues c = cluesof(p, w, h);
                auto& g = groups[{c.rows, c.columns}];
                if (g.size() < 2) g.push_back(p);
            }
            for (const auto& [key, pics] : groups) {
                Clues c{w, h, key.first, key.second};
                const Result r = solve(c);
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " + rowsof(pics[0], w)[0]);
                ASSERT_EQ(r.verdict, pics.size() == 1 ? Verdict::Unique : Verdict::Multiple);
                if (pics.size() == 1) {
                    ASSERT_EQ(r.solutions[0], pics[0]);
                }
                expectsolutionsfit(c, r);
                ASSERT_EQ(r.linesolvable, r.verdict == Verdict::Unique && r.difficulty == 0);
            }
        }
    }
}

// Random pictures and broken clue sets of sizes up to 6 x 6 against the brute-force counter.
TEST(Solve, RandomSmallAgainstBruteForce) {
    std::mt19937 rng(12345);
    for (int round = 0; round < 3000; round++) {
        const int w = 2 + int(rng() % 5), h = 2 + int(rng() % 5), pct = 20 + int(rng() % 60);
        Clues c = cluesof(randompicture(rng, w, h, pct), w, h);
        if (round % 3 == 0) {
            // Break it: another line's clue in one row and one column (totals may still agree).
            c.rows[rng() % h] = c.rows[rng() % h];
            c.columns[rng() % w] = c.columns[rng() % w];
        }
        const int count = bruteforce(c);
        const Result r = solve(c);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(r.verdict, count == 0 ? Verdict::None : count == 1 ? Verdict::Unique : Verdict::Multiple);
        expectsolutionsfit(c, r);
        // The search without probing is an independent path to the same verdict.
        Limits plain;
        plain.probing = false;
        ASSERT_EQ(solve(c, plain).verdict, r.verdict);
    }
}

TEST(Solve, HandMadeCases) {
    struct Case { const char* what; int w, h; std::vector<Clue> rows, columns; Verdict v; };
    const Case cases[] = {
        {"cross", 3, 3, {{1}, {3}, {1}}, {{1}, {3}, {1}}, Verdict::Unique},
        {"diagonals", 2, 2, {{1}, {1}}, {{1}, {1}}, Verdict::Multiple},
        {"all white", 3, 2, {{}, {}}, {{}, {}, {}}, Verdict::Unique},
        {"all black", 3, 2, {{3}, {3}}, {{2}, {2}, {2}}, Verdict::Unique},
        {"empty and full lines", 3, 3, {{3}, {}, {3}}, {{1, 1}, {1, 1}, {1, 1}}, Verdict::Unique},
        {"totals disagree", 2, 2, {{2}, {}}, {{1}, {}}, Verdict::None},
        {"clue longer than line", 2, 2, {{3}, {}}, {{1}, {1}}, Verdict::None},
        {"clue with gaps too long", 3, 1, {{2, 1}}, {{1}, {1}, {1}}, Verdict::None},
        {"totals agree, no picture", 3, 3, {{1, 1}, {1}, {1, 1}}, {{3}, {}, {2}}, Verdict::None},
        {"non-positive clue", 2, 1, {{0}}, {{}, {}}, Verdict::None},
        {"wrong clue count", 2, 2, {{1}}, {{1}, {}}, Verdict::None},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Clues c{k.w, k.h, k.rows, k.columns};
        const Result r = solve(c);
        EXPECT_EQ(r.verdict, k.v);
        expectsolutionsfit(c, r);
    }
}

TEST(Solve, QuickRefusalsSayWhy) {
    EXPECT_NE(quickrefusal({2, 2, {{2}, {}}, {{1}, {}}}).find("black cells"), std::string::npos);
    EXPECT_NE(quickrefusal({2, 2, {{1, 1}, {}}, {{1}, {1}}}).find("longer than the line"), std::string::npos);
    EXPECT_EQ(quickrefusal({2, 2, {{1}, {1}}, {{1}, {1}}}), "");
}

// A puzzle that needs guessing is unique but not line-solvable, and its difficulty shows it.
TEST(Solve, LineSolvableAndDifficulty) {
    const auto easy = picture({"#.#", "###", "#.#"});
    const Result e = solve(cluesof(easy, 3, 3));
    EXPECT_EQ(e.verdict, Verdict::Unique);
    EXPECT_TRUE(e.linesolvable);
    EXPECT_EQ(e.difficulty, 0);
    // Random pictures that are unique but need probing or guessing carry a positive figure.
    std::mt19937 rng(3);
    int hard = 0;
    for (int round = 0; round < 200 && hard < 3; round++) {
        const Result r = solve(cluesof(randompicture(rng, 15, 15, 50), 15, 15));
        if (r.verdict != Verdict::Unique || r.linesolvable) continue;
        hard++;
        EXPECT_GT(r.difficulty, 0);
    }
    EXPECT_EQ(hard, 3);
}

TEST(Solve, BudgetGivesUndecidedNotAWrongVerdict) {
    std::mt19937 rng(7);
    const auto p = randompicture(rng, 30, 30, 50);
    Limits tiny;
    tiny.maxlinesolves = 5;
    const Result r = solve(cluesof(p, 30, 30), tiny);
    EXPECT_EQ(r.verdict, Verdict::Undecided);
    EXPECT_TRUE(r.solutions.empty());
    std::atomic<bool> stop{true};
    Limits cancelled;
    cancelled.cancel = &stop;
    EXPECT_EQ(solve(cluesof(p, 30, 30), cancelled).verdict, Verdict::Undecided);
}

// A budget that runs out anywhere in the search (in the first fixpoint, a probe, a branch)
// ends it there: Undecided with no solution, after exactly the line solve that went over.
TEST(Solve, BudgetRunningOutDeepInTheSearchStopsAtOnce) {
    std::mt19937 rng(11);
    int checked = 0;
    for (int round = 0; round < 40 && checked < 4; round++) {
        const auto p = randompicture(rng, 20, 20, 50);
        const Clues c = cluesof(p, 20, 20);
        const Result whole = solve(c);
        if (whole.branches == 0) continue; // wanted: puzzles the search must branch on
        checked++;
        SCOPED_TRACE("round " + std::to_string(round));
        for (int tenth = 1; tenth < 10; tenth++) {
            SCOPED_TRACE("tenth " + std::to_string(tenth));
            Limits l;
            l.maxlinesolves = whole.linesolves * tenth / 10;
            const Result r = solve(c, l);
            EXPECT_EQ(r.verdict, Verdict::Undecided);
            EXPECT_TRUE(r.solutions.empty());
            EXPECT_EQ(r.linesolves, l.maxlinesolves + 1);
        }
        // A budget the search stays within changes nothing.
        Limits enough;
        enough.maxlinesolves = whole.linesolves;
        const Result r = solve(c, enough);
        EXPECT_EQ(r.verdict, whole.verdict);
        EXPECT_EQ(r.solutions, whole.solutions);
        EXPECT_EQ(r.linesolves, whole.linesolves);
    }
    EXPECT_EQ(checked, 4);
}

// Larger random pictures: the verdict with probing equals the one without, and the picture
// itself is among the solutions when unique.
TEST(Solve, RandomLargerAgreeWithoutProbing) {
    std::mt19937 rng(99);
    for (int round = 0; round < 30; round++) {
        const int w = 8 + int(rng() % 9), h = 8 + int(rng() % 9), pct = 30 + int(rng() % 40);
        const auto p = randompicture(rng, w, h, pct);
        const Clues c = cluesof(p, w, h);
        const Result r = solve(c);
        Limits plain;
        plain.probing = false;
        const Result q = solve(c, plain);
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_NE(r.verdict, Verdict::None);
        ASSERT_EQ(r.verdict, q.verdict);
        if (r.verdict == Verdict::Unique) {
            ASSERT_EQ(r.solutions[0], p);
        }
        expectsolutionsfit(c, r);
    }
}

TEST(Propagate, ReportsFirstLineAndContradiction) {
    const Clues c = cluesof(picture({"###", "...", "#.#"}), 3, 3);
    std::vector<uint8_t> cells(9, CELL_UNKNOWN);
    int first = -2;
    ASSERT_TRUE(propagate(c, cells, &first));
    EXPECT_EQ(first, 0); // the full top row
    for (int x = 0; x < 3; x++) EXPECT_EQ(cells[x], CELL_BLACK);
    std::vector<uint8_t> wrong(9, CELL_UNKNOWN);
    wrong[4] = CELL_BLACK; // the middle row is white
    EXPECT_FALSE(propagate(c, wrong));
}

TEST(SolveFrom, PartialGridsAgreeWithTheWholeSearch) {
    std::mt19937 rng(77);
    for (int round = 0; round < 60; round++) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int w = 3 + int(rng() % 4), h = 3 + int(rng() % 4);
        const auto p = randompicture(rng, w, h, 30 + int(rng() % 40));
        const Clues c = cluesof(p, w, h);
        std::vector<uint8_t> full(p.size()), open(p.size(), CELL_UNKNOWN);
        for (size_t i = 0; i < p.size(); i++) full[i] = p[i] ? CELL_BLACK : CELL_WHITE;
        // Nothing known: the plain search's verdict.
        EXPECT_EQ(solvefrom(c, open).verdict, solve(c).verdict);
        // Everything known: the picture alone.
        const Result whole = solvefrom(c, full);
        ASSERT_EQ(whole.verdict, Verdict::Unique);
        EXPECT_EQ(whole.solutions[0], p);
        // One cell turned: that grid does not fit its row's or column's clue.
        auto wrong = full;
        const size_t cell = rng() % p.size();
        wrong[cell] ^= CELL_UNKNOWN;
        EXPECT_EQ(solvefrom(c, wrong).verdict, Verdict::None);
        // A row left open below the picture: the brute force over that row's fillings.
        const int y = int(rng() % h);
        auto row = full;
        for (int x = 0; x < w; x++) row[size_t(y) * w + x] = CELL_UNKNOWN;
        int fits = 0;
        for (uint32_t bits = 0; bits < (1u << w); bits++) {
            auto q = p;
            for (int x = 0; x < w; x++) q[size_t(y) * w + x] = bits >> x & 1;
            fits += cluesof(q, w, h).rows == c.rows && cluesof(q, w, h).columns == c.columns;
        }
        const Result r = solvefrom(c, row);
        EXPECT_EQ(r.verdict, fits == 1 ? Verdict::Unique : Verdict::Multiple);
    }
}

} // namespace
} // namespace tessels::solver

namespace tessels::solver {
namespace {

// A cancel (and so the time budget, read at the same moments) is seen within a few thousand
// cells of line solving, however long the lines: a few lines of a 1000 x 1000 puzzle, where
// one line takes as long as hundreds of short ones.
TEST(Solve, CancelIsSeenWithinAFewLinesOfLongLines) {
    std::mt19937 rng(3);
    const std::atomic<bool> cancelled{true};
    Limits limits;
    limits.cancel = &cancelled;
    for (int side : {25, 1000}) {
        SCOPED_TRACE(side);
        const Result r = solve(cluesof(randompicture(rng, side, side, 50), side, side), limits);
        EXPECT_EQ(r.verdict, Verdict::Undecided);
        EXPECT_GE(r.linesolves, 1);
        EXPECT_LE(r.linesolves * side, 256 * 25 + side); // no more than 6400 cells and one line
    }
}

} // namespace
} // namespace tessels::solver
