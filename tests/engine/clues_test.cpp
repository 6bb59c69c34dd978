// SPDX-License-Identifier: GPL-3.0-or-later
// Clue derivation.
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tessels;

// Clues are the runs of value 1. Digit cells are other values and end a run as white does: "##.#2"
// gives 2,1 and "#3###" gives 1,3, the last run touching the row's end.
TEST(Clues, RunsTouchingBothEndsAndOtherValuesBreakRuns) {
    auto g = makegame();
    setgrid(*g, g->realblock, {"##.#2", "....#", "#3###"});
    initclues(*g, g->realblock, g->vclues, g->hclues, true);
    EXPECT_EQ(clues(g->hclues.line[0]), (std::vector<int>{2, 1}));
    EXPECT_EQ(clues(g->hclues.line[1]), (std::vector<int>{1}));
    EXPECT_EQ(clues(g->hclues.line[2]), (std::vector<int>{1, 3}));
    EXPECT_EQ(clues(g->vclues.line[0]), (std::vector<int>{1, 1}));
    EXPECT_EQ(clues(g->vclues.line[1]), (std::vector<int>{1}));
    EXPECT_EQ(clues(g->vclues.line[4]), (std::vector<int>{2}));
    // maxcount is the largest clue count of any line in that direction.
    EXPECT_EQ(g->hclues.maxcount, 2) << "rows 0 and 2 hold two clues each";
    EXPECT_EQ(g->vclues.maxcount, 2) << "column 0 holds two";
}

// Alternating black and white over 100 cells gives 50 clues in the one row. Column 1 is white and
// row 99 lies outside the one-row grid, so both are 0. Every black column holds one clue.
TEST(Clues, FullAlternatingAndEmptyLines) {
    auto g = makegame();
    g->xblocks = 100;
    g->yblocks = 1;
    for (int x = 0; x < 100; x++) g->realblock[x][0] = (x % 2 == 0);
    initclues(*g, g->realblock, g->vclues, g->hclues, true);
    EXPECT_EQ(g->hclues.line[0].count, 50);
    EXPECT_EQ(g->vclues.line[1].count, 0);
    EXPECT_EQ(g->hclues.line[99].count, 0);
    EXPECT_EQ(g->hclues.maxcount, 50);
    EXPECT_EQ(g->vclues.maxcount, 1);
}

TEST(Clues, TicksKeptOrClearedOnRequest) {
    auto g = makegame();
    setgrid(*g, g->realblock, {"#.#", "...", "###"});
    initclues(*g, g->realblock, g->vclues, g->hclues, true);
    g->hclues.line[0].clue[1].ticked = 1;
    g->vclues.line[99].clue[3].ticked = 1;
    initclues(*g, g->realblock, g->vclues, g->hclues, false);
    EXPECT_EQ(g->hclues.line[0].clue[1].ticked, 1);
    initclues(*g, g->realblock, g->vclues, g->hclues, true);
    EXPECT_EQ(g->hclues.line[0].clue[1].ticked, 0);
    EXPECT_EQ(g->vclues.line[99].clue[3].ticked, 0);
}

#include "play.h"

#include <random>

// initclues and initlineclues are compared with referenceclues, the cell-by-cell walk. The seed is
// printed so a failing random run can be repeated.
TEST(Clues, MatchTheCellByCellWalk) {
    unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    auto g = makegame();
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        initclues(*g, g->block, g->vclueschk, g->hclueschk, false);
        for (int i = 0; i < MAXGRID; i++) {
            ASSERT_EQ(clues(g->vclueschk.line[i]), referenceclues(*g, g->block, true, i)) << "column " << i;
            ASSERT_EQ(clues(g->hclueschk.line[i]), referenceclues(*g, g->block, false, i)) << "row " << i;
            // Slots past the count must hold 0.
            for (int c = g->hclueschk.line[i].count; c < MAXCLUES; c++) ASSERT_EQ(g->hclueschk.line[i].clue[c].num, 0);
            CLUELINE one;
            initlineclues(*g, g->block, false, i, one);
            ASSERT_EQ(clues(one), referenceclues(*g, g->block, false, i)) << "row " << i;
        }
    };
    // Lines that cross the 64-cell word boundary in every way, then random grids with every cell value.
    for (int w : {63, 64, 65, 100}) {
        for (int shape = 0; shape < 4; shape++) {
            g->xblocks = g->yblocks = w;
            cleargrid(g->block);
            for (int i = 0; i < w; i++) { // row 1 and column 2 get the shape
                bool black = shape == 0 ? true : shape == 1 ? (i >= 60 && i <= 70) : shape == 2 ? i == 63 || i == 64 : i % 2;
                g->block[i][1] = black;
                g->block[2][i] = black;
            }
            check("boundary");
        }
    }
    for (int round = 0; round < 40; round++) {
        // Sizes 0 to 100 include an empty grid. About two cells in three are 0 or 1, the rest any
        // value 0 to 4.
        g->xblocks = int(rng() % 101);
        g->yblocks = int(rng() % 101);
        // Cells outside the grid are filled too, and every line up to MAXGRID is compared, so both
        // derivations must agree beyond the grid as well.
        for (int x = 0; x < MAXGRID; x++)
            for (int y = 0; y < MAXGRID; y++) g->block[x][y] = rng() % 3 ? int(rng() % 2) : int(rng() % 5);
        check("random");
    }
}
