// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge between a grid and the solver's picture.
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tessels;

TEST(SolverPicture, RowByRowAndBlackOnlyForBlackCells) {
    auto g = makegame();
    // Marked (2), mine (3) and wrong-flag (4) cells are not black.
    setgrid(*g, g->block, {"#.2#", "34##", "...#"});
    g->block[4][0] = CELL_BLACK; // outside the area: not read
    g->block[0][3] = CELL_BLACK;
    EXPECT_EQ(solverpicture(g->block, 4, 3), (std::vector<uint8_t>{1, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(solverpicture(g->block, 1, 2), (std::vector<uint8_t>{1, 0}));
    EXPECT_TRUE(solverpicture(g->block, 0, 0).empty());
}

TEST(SetGrid, WritesBackWhatChangedAndCountsIt) {
    auto g = makegame();
    setgrid(*g, g->block, {"#.2", "#2."});
    g->block[3][0] = 7; // outside the area: kept
    g->block[0][2] = 7;
    const std::vector<uint8_t> picture = {0, 1, 0, 1, 1, 0};
    // (0,0) black -> empty, (1,0) empty -> black, (1,1) marked -> black; the marked (2,0) and
    // the black (0,1) already agree and stay.
    EXPECT_EQ(setgrid(g->block, picture, 3, 2), 3);
    EXPECT_EQ(gridrows(*g, g->block), (std::vector<std::string>{".#2", "##."}));
    EXPECT_EQ(g->block[3][0], 7);
    EXPECT_EQ(g->block[0][2], 7);
    // Writing the same picture again changes nothing.
    EXPECT_EQ(setgrid(g->block, picture, 3, 2), 0);
    EXPECT_EQ(solverpicture(g->block, 3, 2), picture);
}
