// SPDX-License-Identifier: GPL-3.0-or-later
// Searches taking turns (solver/turns.h): made to start at once and to switch often, two of them
// or four (a second pair with other orders), they must give the verdict of brute force on small
// grids and of the SAT checker on larger ones, with real solutions, and share one budget.
#include "solver/solver.h"
#include "solver/turns.h"
#include "support/satcheck.h"
#include "support/solverexpect.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <iterator>

namespace tessels::solver {
namespace {

// Turns from the first node on, of 1, 7 and 60 line solves (the first search's growing), equal turns
// of 7, and the second pair joining at once or after 100 line solves.
const Turns schedules[] = {{0, 1}, {0, 7}, {0, 60}, {0, 7, 0}, {0, 7, 0.75, 0}, {0, 60, 0.75, 100}};

TEST(Turns, SmallGridsAgreeWithBruteForce) {
    std::mt19937 rng(4242);
    int kinds[3] = {};
    for (int round = 0; round < 1500; round++) {
        const int w = 2 + int(rng() % 5), h = 2 + int(rng() % 5), pct = 20 + int(rng() % 60);
        Clues c = cluesof(randompicture(rng, w, h, pct), w, h);
        if (round % 3 == 0) {
            c.rows[rng() % h] = c.rows[rng() % h];
            c.columns[rng() % w] = c.columns[rng() % w];
        }
        std::vector<std::vector<uint8_t>> found;
        const int count = bruteforce(c, &found);
        const Verdict want = count == 0 ? Verdict::None : count == 1 ? Verdict::Unique : Verdict::Multiple;
        kinds[std::min(count, 2)]++;
        for (const Turns& t : schedules) {
            SCOPED_TRACE("round " + std::to_string(round) + ", turns of " + std::to_string(t.length));
            const Result r = solve(c, {}, t);
            ASSERT_EQ(r.verdict, want);
            expectsolutionsfit(c, r);
            if (want == Verdict::Unique) {
                EXPECT_EQ(r.solutions.at(0), found.at(0));
            }
        }
    }
    // The table holds all three verdicts.
    EXPECT_GT(kinds[0], 50);
    EXPECT_GT(kinds[1], 50);
    EXPECT_GT(kinds[2], 50);
}

TEST(Turns, LargerGridsAgreeWithTheSatChecker) {
    struct Case { int side, percent; uint32_t seed; };
    const Case cases[] = {{10, 50, 1}, {15, 40, 2}, {15, 60, 3}, {20, 50, 4}, {25, 50, 5}, {30, 55, 6}};
    for (const Case& k : cases) {
        std::mt19937 rng(k.seed);
        for (int round = 0; round < 6; round++) {
            const Clues c = cluesof(randompicture(rng, k.side, k.side, k.percent), k.side, k.side);
            const satcheck::SatResult s = satcheck::satsolve(c);
            for (const Turns& t : schedules) {
                SCOPED_TRACE(std::to_string(k.side) + " round " + std::to_string(round) + ", turns of " +
                             std::to_string(t.length));
                const Result r = solve(c, {}, t);
                ASSERT_EQ(verdictname(r.verdict), std::string(verdictname(s.verdict)));
                expectsolutionsfit(c, r);
                if (r.verdict == Verdict::Unique) {
                    EXPECT_EQ(r.solutions[0], s.solutions[0]);
                }
            }
        }
    }
}

// Tournament puzzles take turns with the default schedule too; the verdicts match the checker's.
TEST(Turns, TournamentPuzzlesAgreeWithTheSatChecker) {
    const std::vector<Clues> set = tournamentset();
    if (set.empty()) GTEST_SKIP() << "no tournament set beside " << TESSELS_SOURCE_DIR;
    int decided = 0;
    for (size_t i = 50; i < set.size(); i += 150) {
        SCOPED_TRACE("puzzle " + std::to_string(i + 1));
        Limits l;
        l.maxlinesolves = 20000000;
        const Result r = solve(set[i], l, Turns{0, 5000});
        const satcheck::SatResult s = satcheck::satsolve(set[i], 20000);
        expectsolutionsfit(set[i], r);
        if (r.verdict == Verdict::Undecided || s.verdict == Verdict::Undecided) continue;
        EXPECT_EQ(verdictname(r.verdict), std::string(verdictname(s.verdict)));
        decided++;
    }
    EXPECT_GT(decided, 3);
}

// Both searches walk the same tree from opposite ends and skip what the other has finished, so a
// puzzle without solutions, whose whole tree must be walked, costs little more than one search
// even when the two take equal turns.
TEST(Turns, SplitTheTreeOfAPuzzleWithoutSolutions) {
    std::mt19937 rng(11);
    const int wanted[] = {536, 2377}; // rounds whose swapped rows leave no solution and a tree to search
    size_t next = 0;
    for (int round = 0; next < std::size(wanted); round++) {
        Clues c = cluesof(randompicture(rng, 20, 20, 50), 20, 20);
        std::swap(c.rows[rng() % 20], c.rows[rng() % 20]);
        if (round != wanted[next]) continue;
        next++;
        const Result one = solve(c, {}, Turns{-1, 50});
        ASSERT_EQ(one.verdict, Verdict::None);
        ASSERT_GE(one.branches, 8);
        for (long long length : {1ll, 50ll, 1000ll}) {
            SCOPED_TRACE("round " + std::to_string(round) + ", turns of " + std::to_string(length));
            const Result two = solve(c, {}, Turns{0, length, 0});
            EXPECT_EQ(two.verdict, Verdict::None);
            EXPECT_LT(two.linesolves, one.linesolves * 14 / 10);
        }
    }
}

// The budget counts the line solves of every search, two or four: it ends them after the one that
// went over.
TEST(Turns, ShareOneBudget) {
    for (const Turns& t : {Turns{0, 50}, Turns{0, 50, 0.75, 0}}) {
        SCOPED_TRACE("second pair after " + std::to_string(t.second));
        std::mt19937 rng(11);
        int checked = 0;
        for (int round = 0; round < 40 && checked < 3; round++) {
            const Clues c = cluesof(randompicture(rng, 20, 20, 50), 20, 20);
            const Result whole = solve(c, {}, t);
            if (whole.branches < 2) continue;
            checked++;
            for (int tenth = 1; tenth < 10; tenth += 2) {
                Limits l;
                l.maxlinesolves = whole.linesolves * tenth / 10;
                const Result r = solve(c, l, t);
                EXPECT_EQ(r.verdict, Verdict::Undecided);
                EXPECT_TRUE(r.solutions.empty());
                EXPECT_EQ(r.linesolves, l.maxlinesolves + 1);
            }
            Limits enough;
            enough.maxlinesolves = whole.linesolves;
            EXPECT_EQ(solve(c, enough, t).verdict, whole.verdict);
        }
        EXPECT_EQ(checked, 3);
    }
}

} // namespace
} // namespace tessels::solver
