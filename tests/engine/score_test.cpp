// SPDX-License-Identifier: GPL-3.0-or-later
// The score of a random puzzle and the high-score table insertion.
#include "engine/engine.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

using namespace tessels;

// Each row gives width, height, black percentage, pattern type, rules setting and expected score;
// 0% and 100% black both score 0, and at 16 x 16 with 25% black types 2 and 5 score 111, type 4
// scores 64, and types 1, 3 and 9 score 36.
TEST(Score, Examples) {
    struct Case { int w, h, black, type, rules, score; };
    const Case cases[] = {
        {10, 10, 60, 0, 0, 30},   {20, 20, 25, 0, 0, 400}, {99, 99, 30, 0, 4, 14701},
        {20, 20, 0, 0, 0, 0},     {20, 20, 100, 0, 0, 0},  {10, 10, 10, 0, 0, 40},
        {10, 10, 15, 0, 3, 210},  {10, 10, 35, 0, 2, 160}, {10, 10, 70, 0, 1, 30},
        {10, 10, 90, 0, 0, 5},    {16, 16, 25, 2, 0, 111}, {16, 16, 25, 4, 0, 64},
        {16, 16, 25, 1, 0, 36},   {16, 16, 25, 3, 0, 36},  {16, 16, 25, 5, 0, 111},
        {16, 16, 25, 9, 0, 36},
    };
    for (const Case& c : cases)
        EXPECT_EQ(score(c.w, c.h, c.black, c.type, c.rules), c.score)
            << c.w << "x" << c.h << " " << c.black << "% type " << c.type << " rules " << c.rules;
}

TEST(Score, InsertionRanks) {
    auto g = makegame();
    // The table is the game's own 20-entry array, filled with scores 100 down to 81, all with time
    // 5000.
    HISCORE(&t)[20] = g->records.hiscore;
    for (int i = 0; i < 20; i++) {
        t[i].score = 100 - i;
        t[i].time = 5000;
        t[i].name = "E" + std::to_string(i);
    }
    // Score 98 ties entry E2; the shorter time puts the new entry at rank 2, shifting E2 to 3 and
    // pushing the 20th entry out.
    EXPECT_EQ(inserthiscore(t, "fast", 98, 50, 10, 12, 2, 3, 4999), 2); // same score, shorter time: ahead
    EXPECT_EQ(t[3].name, "E2");
    EXPECT_EQ(t[19].name, "E18"); // the former last entry fell out
    // Equal score and equal time do not win the tie, so this goes behind both score-98 entries, at
    // rank 4.
    EXPECT_EQ(inserthiscore(t, "slow", 98, 50, 10, 12, 2, 3, 5000), 4); // same time: behind both
    // Arguments after the score are black, width, height, pattern, rules and time, as the checks
    // on entry 0 show.
    EXPECT_EQ(inserthiscore(t, "top", 500, 60, 20, 30, 5, 1, 7), 0);
    EXPECT_EQ(t[0].width, 20);
    EXPECT_EQ(t[0].height, 30);
    EXPECT_EQ(t[0].black, 60);
    EXPECT_EQ(t[0].pattern, 5);
    EXPECT_EQ(t[0].rules, 1);
    EXPECT_EQ(t[0].time, 7u);
    // Score 1 is below every entry of a full table, so nothing is inserted and -1 comes back.
    EXPECT_EQ(inserthiscore(t, "none", 1, 0, 1, 1, 0, 0, 1), -1);
    EXPECT_EQ(inserthiscore(t, std::string(40, 'n'), 1000, 0, 1, 1, 0, 0, 1), 0);
    // Reading through c_str stops at the first NUL, so this measures the stored name, cut from 40
    // characters to 31.
    EXPECT_EQ(std::string(t[0].name.c_str()).size(), 31u);
}
