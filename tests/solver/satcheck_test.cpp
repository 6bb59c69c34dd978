// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against an independent complete checker, the SAT encoding in
// tests/support/satcheck (checked itself against brute force on small sizes): the same
// verdict, and the same picture when unique, on random pictures of several sizes and
// densities, on broken clue sets and on the corpus.
#include "files/nonfile.h"
#include "solver/solver.h"
#include "support/satcheck.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace tessels::solver {
namespace {

using satcheck::satsolve;

// Solver and checker agree; returns the verdict.
Verdict expectagree(const Clues& c) {
    // The solver and the SAT checker get the same clues.
    const Result r = solve(c);
    const satcheck::SatResult s = satsolve(c);
    // Verdicts are compared by name, so a failure prints readable names rather than enum values.
    EXPECT_EQ(verdictname(r.verdict), std::string(verdictname(s.verdict)));
    if (r.verdict == Verdict::Unique && s.verdict == Verdict::Unique) {
        // When both find a single picture, it must be the same one.
        EXPECT_EQ(r.solutions[0], s.solutions[0]);
    }
    // Every picture the checker gives must rebuild exactly the clues it was asked about.
    for (const auto& sol : s.solutions) {
        const Clues back = cluesof(sol, c.width, c.height);
        EXPECT_EQ(back.rows, c.rows);
        EXPECT_EQ(back.columns, c.columns);
    }
    // A Multiple verdict needs two different pictures; .at makes a missing second one fail instead
    // of reading past the end.
    if (s.verdict == Verdict::Multiple) {
        EXPECT_NE(s.solutions.at(0), s.solutions.at(1));
    }
    return r.verdict;
}

// The checker is tested first against brute-force counting on grids of up to 5 by 5.
TEST(SatCheck, AgreesWithBruteForceOnSmallSizes) {
    std::mt19937 rng(4242);
    std::map<Verdict, int> seen;
    for (int round = 0; round < 600; round++) {
        const int w = 1 + int(rng() % 5), h = 1 + int(rng() % 5), pct = 10 + int(rng() % 80);
        Clues c = cluesof(randompicture(rng, w, h, pct), w, h);
        // Every third round copies one row's clue over another, and likewise for the columns; both
        // draws may pick the same line, leaving the clues unchanged.
        if (round % 3 == 0) {
            c.rows[rng() % h] = c.rows[rng() % h];
            c.columns[rng() % w] = c.columns[rng() % w];
        }
        const int count = bruteforce(c);
        const satcheck::SatResult s = satsolve(c);
        SCOPED_TRACE("round " + std::to_string(round));
        // A count of 0 maps to None, 1 to Unique, and 2 or more to Multiple.
        ASSERT_EQ(s.verdict, count == 0 ? Verdict::None : count == 1 ? Verdict::Unique : Verdict::Multiple);
        seen[s.verdict]++;
    }
    // All three verdicts must occur, so the random mix exercises each branch of the checker.
    EXPECT_GT(seen[Verdict::None], 0);
    EXPECT_GT(seen[Verdict::Unique], 0);
    EXPECT_GT(seen[Verdict::Multiple], 0);
}

TEST(SatCheck, SolverAgreesOnRandomPictures) {
    // Each width and height pair is run at five densities, twice each.
    const int sides[][2] = {{4, 7}, {10, 10}, {15, 8}, {20, 20}, {12, 30}};
    std::mt19937 rng(777);
    std::map<Verdict, int> seen;
    for (const auto& side : sides)
        for (int pct : {15, 35, 50, 65, 85})
            for (int round = 0; round < 2; round++) {
                const int w = side[0], h = side[1];
                SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + std::to_string(pct) +
                             "% round " + std::to_string(round));
                const auto p = randompicture(rng, w, h, pct);
                const Verdict v = expectagree(cluesof(p, w, h));
                // The picture fits its own clues, so a unique solution has to be that picture.
                if (v == Verdict::Unique) {
                    EXPECT_EQ(solve(cluesof(p, w, h)).solutions.at(0), p);
                }
                seen[v]++;
            }
    EXPECT_GT(seen[Verdict::Unique], 0);
    EXPECT_GT(seen[Verdict::Multiple], 0);
}

// One way to spoil the clues of a picture; each keeps the clue counts to the size.
struct Breaker {
    // The label goes into the trace of a failing round.
    const char* what;
    std::function<void(Clues&, std::mt19937&)> apply;
};

// This looks for a line with at least one block, making up to four tries per line (20 for 5
// lines); on nullptr the breakers that use it leave the clues as they are.
Clue* someblocks(std::vector<Clue>& lines, std::mt19937& rng) {
    for (size_t tries = 0; tries < 4 * lines.size(); tries++) {
        Clue& l = lines[rng() % lines.size()];
        if (!l.empty()) return &l;
    }
    return nullptr;
}

const Breaker breakers[] = {
    {"a row's block one longer", [](Clues& c, std::mt19937& r) { if (Clue* l = someblocks(c.rows, r)) (*l)[r() % l->size()]++; }},
    {"a column's block one shorter",
     [](Clues& c, std::mt19937& r) {
         // Shortening a block to zero removes it, so this breaker never leaves a block of 0.
         if (Clue* l = someblocks(c.columns, r)) {
             const size_t b = r() % l->size();
             if (--(*l)[b] == 0) l->erase(l->begin() + long(b));
         }
     }},
    {"a row and a column each one longer (totals agree)",
     [](Clues& c, std::mt19937& r) {
         // Two lengthenings keep the row and column totals equal, so a total check alone cannot
         // refuse the result.
         if (Clue* l = someblocks(c.rows, r)) (*l)[r() % l->size()]++;
         if (Clue* l = someblocks(c.columns, r)) (*l)[r() % l->size()]++;
     }},
    {"two rows swapped", [](Clues& c, std::mt19937& r) { std::swap(c.rows[r() % c.rows.size()], c.rows[r() % c.rows.size()]); }},
    {"a column's blocks reversed",
     [](Clues& c, std::mt19937& r) { if (Clue* l = someblocks(c.columns, r)) std::reverse(l->begin(), l->end()); }},
    {"an extra block of 1 in a row", [](Clues& c, std::mt19937& r) { c.rows[r() % c.rows.size()].push_back(1); }},
    {"a block moved from one row to another",
     [](Clues& c, std::mt19937& r) {
         // The last block of one row is moved to the front of a random row, which may be the same
         // row.
         if (Clue* l = someblocks(c.rows, r)) {
             const int len = l->back();
             l->pop_back();
             Clue& to = c.rows[r() % c.rows.size()];
             to.insert(to.begin(), len);
         }
     }},
    {"a clue longer than its line", [](Clues& c, std::mt19937&) { c.columns[0] = {c.height + 1}; }},
    {"a block of 0", [](Clues& c, std::mt19937&) { c.rows[0].push_back(0); }},
};

TEST(SatCheck, SolverAgreesOnBrokenClues) {
    std::mt19937 rng(31337);
    std::map<Verdict, int> seen;
    for (const Breaker& b : breakers)
        for (int round = 0; round < 12; round++) {
            const int w = 3 + int(rng() % 14), h = 3 + int(rng() % 14), pct = 25 + int(rng() % 50);
            Clues c = cluesof(randompicture(rng, w, h, pct), w, h);
            b.apply(c, rng);
            SCOPED_TRACE(std::string(b.what) + ", " + std::to_string(w) + "x" + std::to_string(h) + " round " +
                         std::to_string(round));
            seen[expectagree(c)]++;
        }
    // Most broken sets should have no picture, but a few must still be solvable.
    EXPECT_GT(seen[Verdict::None], 20);
    EXPECT_GT(seen[Verdict::Unique] + seen[Verdict::Multiple], 5);
}

TEST(SatCheck, SolverAgreesOnCorpus) {
    const auto files = corpusfiles();
    // The test is skipped rather than failed when the corpus is absent.
    if (files.empty()) GTEST_SKIP() << "no corpus beside " << TESSELS_SOURCE_DIR;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        NonPuzzle p;
        std::string error;
        // readnonfile fills the puzzle and, on failure, the error text printed with the assertion.
        ASSERT_TRUE(readnonfile(file.string(), p, &error)) << error;
        expectagree(p.clues);
    }
}

TEST(SatCheck, SolverAgreesOnTournamentPuzzles) {
    // Every 100th puzzle of the tournament set (hard ones, most with several solutions), each
    // side under a budget; a verdict both reach must be the same.
    const std::vector<Clues> set = tournamentset();
    if (set.empty()) GTEST_SKIP() << "no tournament set beside " << TESSELS_SOURCE_DIR;
    int decided = 0;
    // Puzzles are sampled every 100th, and the trace numbers them from 1.
    for (size_t i = 0; i < set.size(); i += 100) {
        SCOPED_TRACE("puzzle " + std::to_string(i + 1));
        Limits l;
        // Both sides run under budgets, so either may come back Undecided.
        l.maxlinesolves = 20000000;
        const Result r = solve(set[i], l);
        // The second argument is the checker's own budget.
        const satcheck::SatResult s = satsolve(set[i], 20000);
        for (const auto& sol : r.solutions) {
            // Clues are rebuilt at 25 by 25 for every solution the solver returned, even when its
            // verdict is Undecided.
            const Clues back = cluesof(sol, 25, 25);
            EXPECT_EQ(back.rows, set[i].rows);
            EXPECT_EQ(back.columns, set[i].columns);
        }
        // A verdict is compared only when both sides reached one.
        if (r.verdict == Verdict::Undecided || s.verdict == Verdict::Undecided) continue;
        EXPECT_EQ(verdictname(r.verdict), std::string(verdictname(s.verdict)));
        decided++;
    }
    // More than five puzzles must be decided on both sides, so the comparison is not passed
    // vacuously.
    EXPECT_GT(decided, 5);
}

} // namespace
} // namespace tessels::solver
