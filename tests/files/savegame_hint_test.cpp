// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game does not carry whether a hint was used; it needs not, since a loaded game
// plays as a puzzle and earns no score. These tests hold both halves of that.
#include "engine/play.h"
#include "filetest.h"

using namespace tessels;

TEST(SavedGameAfterHint, SameBytesAsWithoutAndNoScoreAfterLoading) {
    TempDir dir;
    std::string saved[2];
    for (bool helped : {false, true}) {
        SCOPED_TRACE(helped ? "helped" : "unhelped");
        Play p;
        p.start(std::vector<std::string>(10, "#########."), PLAY_RANDOM);
        p.click(0, 0);
        if (helped) hint(p.g);
        const std::string path = dir.file(helped ? "helped.sav" : "plain.sav");
        ASSERT_TRUE(savegame(p.g, path));
        saved[helped] = readbytes(path);

        Play q;
        ASSERT_TRUE(loadgame(q.g, path));
        EXPECT_EQ(q.g.playing, PLAY_PUZZLE);
        EXPECT_EQ(q.g.hintused, 0);
        q.fillsolution();
        ASSERT_EQ(checkpattern(q.g), 1);
        ASSERT_EQ(q.sh.congrats.size(), 1u);
        EXPECT_EQ(q.sh.congrats[0].layout, CongratsLayout::Plain);
        EXPECT_FALSE(q.sh.saw("askName"));
        EXPECT_FALSE(q.sh.saw("saveHiscores"));
        EXPECT_EQ(q.g.records.hiscore[0].score, 0);
    }
    EXPECT_EQ(saved[0], saved[1]);
}
