// Clue derivation.
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tessels;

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
}

TEST(Clues, FullAlternatingAndEmptyLines) {
    auto g = makegame();
    g->xblocks = 100;
    g->yblocks = 1;
    for (int x = 0; x < 100; x++) g->realblock[x][0] = (x % 2 == 0);
    initclues(*g, g->realblock, g->vclues, g->hclues, true);
    EXPECT_EQ(g->hclues.line[0].count, 50);
    EXPECT_EQ(g->vclues.line[1].count, 0);
    EXPECT_EQ(g->hclues.line[99].count, 0);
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
