// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty figure: rounds of line solving against a slow oracle that tries every filling
// of a line, and the mapping of figures to difficulties 1 to 10.
#include "solver/solver.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessels::solver {
namespace {

// What every filling of the line that fits `clue` and `cells` agrees on (n <= 16); false when none fits.
bool consensus(const Clue& clue, std::vector<uint8_t>& cells) {
    const int n = int(cells.size());
    std::vector<uint8_t> seen(cells.size(), 0);
    bool any = false;
    for (uint32_t bits = 0; bits < (1u << n); bits++) {
        if (clueofbits(bits, n) != clue) continue;
        bool fits = true;
        for (int i = 0; i < n && fits; i++) fits = cells[size_t(i)] & ((bits >> i & 1) ? CELL_BLACK : CELL_WHITE);
        if (!fits) continue;
        any = true;
        for (int i = 0; i < n; i++) seen[size_t(i)] |= (bits >> i & 1) ? CELL_BLACK : CELL_WHITE;
    }
    cells = seen;
    return any;
}

// Rounds by the slow path: every line of every round, all solved against the grid as it began.
int slowrounds(const Clues& c, bool& finished) {
    const int w = c.width, h = c.height;
    std::vector<uint8_t> cells(size_t(w) * h, CELL_UNKNOWN);
    for (int rounds = 0;; rounds++) {
        std::vector<uint8_t> next = cells;
        for (int y = 0; y < h; y++) {
            std::vector<uint8_t> line(cells.begin() + y * w, cells.begin() + (y + 1) * w);
            EXPECT_TRUE(consensus(c.rows[size_t(y)], line));
            for (int x = 0; x < w; x++) next[size_t(y * w + x)] &= line[size_t(x)];
        }
        for (int x = 0; x < w; x++) {
            std::vector<uint8_t> line;
            for (int y = 0; y < h; y++) line.push_back(cells[size_t(y * w + x)]);
            EXPECT_TRUE(consensus(c.columns[size_t(x)], line));
            for (int y = 0; y < h; y++) next[size_t(y * w + x)] &= line[size_t(y)];
        }
        if (next == cells) {
            finished = std::count(cells.begin(), cells.end(), CELL_UNKNOWN) == 0;
            return rounds;
        }
        cells = next;
    }
}

TEST(Rating, RoundsMatchTheSlowPathOnRandomPictures) {
    std::mt19937 rng(2026);
    int deep = 0;
    for (int round = 0; round < 400; round++) {
        const int w = 2 + int(rng() % 7), h = 2 + int(rng() % 7), pct = 25 + int(rng() % 55);
        const auto p = randompicture(rng, w, h, pct);
        const Clues c = cluesof(p, w, h);
        SCOPED_TRACE("round " + std::to_string(round) + " " + std::to_string(w) + "x" + std::to_string(h));
        bool finished = false;
        const int rounds = slowrounds(c, finished);
        const Rating r = rate(c);
        ASSERT_TRUE(r.consistent);
        EXPECT_EQ(r.rounds, rounds);
        EXPECT_EQ(r.linesolvable, finished);
        EXPECT_EQ(r.linesolvable, solve(c).linesolvable);
        EXPECT_EQ(r.figure, int(std::lround(rounds * std::sqrt(double(w * h)))));
        EXPECT_EQ(r.difficulty, finished ? difficultyof(r.figure) : 10);
        // The rounds do not depend on which lines are rows: the turned picture takes as many.
        std::vector<uint8_t> turned(p.size());
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) turned[size_t(x * h + y)] = p[size_t(y * w + x)];
        EXPECT_EQ(rate(cluesof(turned, h, w)).rounds, r.rounds);
        deep += rounds >= 4;
    }
    EXPECT_GT(deep, 10); // the table reaches chains of several rounds, not only one-round grids
}

TEST(Rating, HandMadeCases) {
    struct Case {
        std::vector<std::string> rows;
        int rounds;
        bool linesolvable;
        int difficulty;
    };
    const std::vector<Case> cases = {
        {{"###", "###", "###"}, 1, true, 1},   // full lines fix everything at once
        {{"#.", ".#"}, 0, false, 10},            // two pictures share these clues
        {{"..", ".."}, 1, true, 1},             // empty lines are white at once
        {{"#....", "##...", ".###.", "..##.", "...##"}, 2, false, 10}, // stalls after two rounds
        // A long chain: each round fixes only a few cells that the next round builds on.
        {{".#..#", ".##..", "##.#.", "..###", "...#."}, 13, true, 5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.rows[0]);
        const int w = int(k.rows[0].size()), h = int(k.rows.size());
        const Rating r = rate(cluesof(picture(k.rows), w, h));
        EXPECT_TRUE(r.consistent);
        EXPECT_EQ(r.rounds, k.rounds);
        EXPECT_EQ(r.linesolvable, k.linesolvable);
        EXPECT_EQ(r.difficulty, k.difficulty);
    }
}

TEST(Rating, ContradictionsAreNotRated) {
    Clues c = cluesof(picture({"##", ".."}), 2, 2);
    c.rows[1] = {1}; // three black by rows, two by columns
    EXPECT_FALSE(rate(c).consistent);
    Clues d{3, 3, {{1, 1}, {}, {1}}, {{3}, {}, {}}}; // totals agree, lines do not fit together
    EXPECT_EQ(solve(d).verdict, Verdict::None);
    EXPECT_FALSE(rate(d).consistent);
}

TEST(Rating, DifficultyRisesWithTheFigureFromOneToTen) {
    EXPECT_EQ(difficultyof(0), 1);
    EXPECT_EQ(difficultyof(100000), 10);
    int last = 1;
    std::vector<int> reached(11, 0);
    for (int f = 0; f <= 2000; f++) {
        const int d = difficultyof(f);
        ASSERT_GE(d, last) << f;
        last = d;
        reached[size_t(d)] = 1;
    }
    EXPECT_EQ(std::count(reached.begin() + 1, reached.end(), 1), 10);
}

} // namespace
} // namespace tessels::solver
