// SPDX-License-Identifier: GPL-3.0-or-later
// Starting Minegram levels and what they leave in the random settings.
#include "making/making.h"
#include "modes/modes.h"
#include "modes/modegame.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tessels {
namespace {

struct GridBox { Grid cells = {}; };

TEST(StartNono, LevelsAndTheirLastingSettings) {
    struct Case { int level, w, h, black; const char* name; };
    const Case cases[] = {{1, 6, 6, 78, "MINEGRAM BEGINNER"},
                          {2, 10, 10, 64, "MINEGRAM INTERMEDIATE"},
                          {3, 15, 12, 50, "MINEGRAM EXPERT"}};
    for (const Case& c : cases) {
        ModeGame m;
        m.inprogress();
        m.g.info.author = "SOMEONE";
        m.g.settings.fixbyadd = FIX_ADD;
        ASSERT_TRUE(startnono(m.g, c.level, 555));
        // The random settings stay at the level's for the Random dialog.
        EXPECT_EQ(m.g.settings.rdiff, 4);
        EXPECT_EQ(m.g.settings.fixambigs, 1);
        EXPECT_EQ(m.g.settings.randomtype, 0);
        EXPECT_EQ(m.g.xblocks, c.w);
        EXPECT_EQ(m.g.yblocks, c.h);
        EXPECT_EQ(m.g.settings.blackpct, c.black);
        EXPECT_EQ(m.g.settings.fixbyadd, FIX_ADD);
        // A minesweeper game of that level with one life, named after it.
        EXPECT_EQ(m.g.minesweeper, c.level);
        EXPECT_EQ(m.g.crules, RULES_MINESWEEPER);
        EXPECT_EQ(m.g.lives, 1);
        EXPECT_EQ(m.g.playing, PLAY_RANDOM);
        EXPECT_EQ(m.g.info.name, c.name);
        EXPECT_EQ(m.g.info.author, "");
        EXPECT_EQ(m.g.info.difficulty, 0);
        // White Noise from the seed, fixed by moving blocks.
        ModeGame ref;
        auto expect = std::make_unique<GridBox>();
        ASSERT_TRUE(initgrid(ref.g, expect->cells, c.w, c.h, c.black, 0, 555));
        ref.g.settings.fixbyadd = FIX_MOVE;
        fixambiguities(ref.g, c.w, c.h, expect->cells);
        EXPECT_EQ(std::memcmp(m.g.realblock, expect->cells, sizeof(Grid)), 0);
    }
}

TEST(StartNono, UnknownLevelChangesNothing) {
    for (int level : {0, 4, -1}) {
        ModeGame m;
        m.inprogress();
        EXPECT_FALSE(startnono(m.g, level, 1));
        EXPECT_EQ(m.g.settings.rdiff, 1);
        EXPECT_EQ(m.g.settings.randomtype, 3);
        EXPECT_EQ(m.g.minesweeper, 0);
        EXPECT_EQ(m.g.playing, PLAY_PUZZLE);
        EXPECT_TRUE(m.sh.log.empty());
    }
}

TEST(StartNono, ARandomGameAfterwardsIsARandomPuzzle) {
    ModeGame m;
    ASSERT_TRUE(startnono(m.g, 2, 8));
    ASSERT_EQ(m.g.minesweeper, 2);
    m.g.playing = PLAY_NONE; // the Minegram game ended
    ASSERT_TRUE(startrandom(m.g, 12, 12, 9));
    EXPECT_EQ(m.g.info.name, "RANDOM PUZZLE");
    EXPECT_EQ(m.g.minesweeper, 0);
    EXPECT_EQ(m.g.crules, RULES_MINESWEEPER); // the rules setting the level left
}

TEST(StartNono, TickCountSeedsTheLevel) {
    ModeGame a, b;
    a.sh.tick = 4711;
    ASSERT_TRUE(startnono(a.g, 3));
    ASSERT_TRUE(startnono(b.g, 3, 4711));
    EXPECT_EQ(std::memcmp(a.g.realblock, b.g.realblock, sizeof(Grid)), 0);
}

} // namespace
} // namespace tessels
