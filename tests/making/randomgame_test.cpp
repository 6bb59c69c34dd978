// SPDX-License-Identifier: GPL-3.0-or-later
// The random generator and the start of a random game.
#include "engine/engine.h"
#include "making/making.h"
#include "making/raster.h"
#include "support/testgame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tessels {
namespace {

using Fixture = TestGame;

struct GridBox { Grid cells = {}; };

int blackcells(const Grid& grid, int w, int h) {
    int n = 0;
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++) n += grid[x][y] == CELL_BLACK;
    return n;
}

// The percent is rounded down, and anything above 95 counts as 100. For example, 1 of 3x3 is 100/9
// = 11.1, which gives 11, and 8 of 9 is 88.9, which gives 88; 96 of 100 jumps to 100 while 95
// stays 95.
TEST(CountBlack, PercentOfTheAreaWithEverythingAbove95As100) {
    struct Case { int blacks, w, h, expect; };
    const Case cases[] = {{0, 10, 10, 0}, {96, 10, 10, 100}, {95, 10, 10, 95}, {59, 10, 10, 59},
                          {1, 3, 3, 11}, {9, 3, 3, 100}, {8, 3, 3, 88}};
    for (const Case& c : cases) {
        auto grid = std::make_unique<GridBox>();
        // Fills the first `blacks` cells of the area row by row, so the cell at (w-1, h-1) stays
        // unfilled whenever the area is not full.
        for (int i = 0; i < c.blacks; i++) grid->cells[i % c.w][i / c.w] = CELL_BLACK;
        grid->cells[c.w][0] = CELL_BLACK;            // outside the area: not counted
        // Because of the row-by-row fill, this mark never overwrites a black cell; it only checks
        // that a marked cell is not counted as black.
        if (c.blacks < c.w * c.h) grid->cells[c.w - 1][c.h - 1] = CELL_MARKED; // only 1 counts
        EXPECT_EQ(countblack(grid->cells, c.w, c.h), c.expect) << c.blacks << " of " << c.w << "x" << c.h;
    }
}

// Both targets fill the whole grid or none of it, and neither polls. With cancelAfterPolls at 0,
// any poll would have cancelled, so `cancel` staying 0 shows that White Noise never polls.
TEST(WhiteNoise, ZeroAndHundredAndNoDialog) {
    for (int black : {0, 100}) {
        Fixture f;
        f.sh.cancelAfterPolls = 0;
        auto grid = std::make_unique<GridBox>();
        ASSERT_TRUE(initgrid(f.g, grid->cells, 7, 5, black, 0, 99));
        EXPECT_EQ(blackcells(grid->cells, 100, 100), black == 0 ? 0 : 10000); // every cell, whatever the size
        EXPECT_FALSE(f.sh.saw("progressOpen Generating Puzzle..."));
        EXPECT_EQ(f.g.cancel, 0);
    }
}

TEST(WhiteNoise, DrawsColumnByColumnOverTheWholeGrid) {
    // After srand(1) the generator gives 41, 18467, 6334, 26500, 19169, so the first
    // cells of column 0 draw 41, 67, 34, 0, 69 against the target 50.
    Fixture f;
    auto grid = std::make_unique<GridBox>();
    ASSERT_TRUE(initgrid(f.g, grid->cells, 10, 10, 50, 0, 1));
    // Each draw below the target 50 makes the cell black: 41 and 34 and 0 give black, and 67 and
    // 69 give white.
    const int expect[5] = {1, 0, 1, 1, 0};
    for (int y = 0; y < 5; y++) EXPECT_EQ(grid->cells[0][y], expect[y]) << y;
    // 10,000 draws were taken, whatever the size.
    Fixture h;
    // Replays the draws on a separate game from the same seed. Equal states after 10,000 calls
    // show that initgrid draws once per cell of the full grid even for a 10x10 area.
    srand(h.g, 1);
    for (int i = 0; i < 10000; i++) rand(h.g);
    EXPECT_EQ(f.g.randstate, h.g.randstate);
}

// Covers every shape type on wide, thin and tiny areas, with low, middle and above-95 targets.
// Only a lower bound is checked, because the last shape may overshoot the target.
TEST(Shapes, EveryTypeReachesItsTarget) {
    struct Size { int w, h; };
    const Size sizes[] = {{99, 99}, {10, 10}, {40, 2}, {3, 3}, {25, 7}};
    for (int type = 1; type <= 5; type++)
        for (const Size& s : sizes)
            for (int black : {10, 60, 96})
                for (uint32_t seed : {1u, 777u}) {
                    Fixture f;
                    auto grid = std::make_unique<GridBox>();
                    ASSERT_TRUE(initgrid(f.g, grid->cells, s.w, s.h, black, type, seed));
                    const int got = countblack(grid->cells, s.w, s.h);
                    EXPECT_GE(got, black) << "type " << type << " " << s.w << "x" << s.h << " seed " << seed;
                    // Nothing is drawn outside the area.
                    EXPECT_EQ(blackcells(grid->cells, 100, 100), blackcells(grid->cells, s.w, s.h));
                }
}

// The straightforward generator: after every shape the whole picture is
// sampled with makegridfromimage and counted with countblack.
void slowgenerate(Game& g, Grid& grid, int w, int h, int black, int type, uint32_t seed) {
    // Seeding first makes this loop draw the same numbers as initgrid, so both grids and both
    // random states can be compared.
    srand(g, seed);
    cleargrid(grid);
    auto pic = std::make_unique<Picture>();
    pic->clear(w, h);
    std::vector<uint32_t> pixels(w * h);
    // The target is tested before the first shape, so a target of 0 adds no shape and draws no
    // number.
    while (countblack(grid, w, h) < black) {
        addshape(g, *pic, type);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) pixels[y * w + x] = pic->pixel(x, y) ? 0x000000 : 0xFFFFFF;
        makegridfromimage(PixelView{pixels.data(), w, h, w}, grid, w, h, 50, false);
    }
}

// The fast generator must give the grid that resampling after every shape gives, and it must stop
// after the same shape.
TEST(Shapes, SameAsSamplingThePictureAfterEveryShape) {
    struct Case { int w, h, black, type; uint32_t seed; };
    const Case cases[] = {{99, 99, 60, 1, 5}, {99, 99, 60, 2, 6}, {30, 20, 45, 3, 7}, {17, 17, 70, 4, 8},
                          {99, 60, 60, 5, 9}, {12, 25, 97, 5, 10}, {15, 15, 30, 2, 11}};
    for (const Case& c : cases) {
        Fixture fast, slow;
        auto a = std::make_unique<GridBox>(), b = std::make_unique<GridBox>();
        ASSERT_TRUE(initgrid(fast.g, a->cells, c.w, c.h, c.black, c.type, c.seed));
        slowgenerate(slow.g, b->cells, c.w, c.h, c.black, c.type, c.seed);
        // Equal random states mean both generators drew the same shapes, so neither stopped early
        // or late.
        EXPECT_EQ(fast.g.randstate, slow.g.randstate) << "type " << c.type; // same number of shapes
        // Compares every cell up to MAXGRID, not just the area, so stray writes outside the area
        // also fail the test.
        for (int x = 0; x < MAXGRID; x++)
            for (int y = 0; y < MAXGRID; y++) ASSERT_EQ(a->cells[x][y], b->cells[x][y]) << x << "," << y;
    }
}

TEST(Shapes, TargetZeroDrawsNothing) {
    Fixture f;
    auto grid = std::make_unique<GridBox>();
    // Set before the call to show that initgrid clears the grid even when there is nothing to
    // draw.
    grid->cells[3][3] = CELL_BLACK; // cleared first
    ASSERT_TRUE(initgrid(f.g, grid->cells, 20, 20, 0, 3, 4242));
    EXPECT_EQ(blackcells(grid->cells, 100, 100), 0);
    // The state still equals the seed, so nothing was drawn after seeding. No polls also means no
    // progress dialog was opened.
    EXPECT_EQ(f.g.randstate, 4242u); // no number drawn
    EXPECT_EQ(f.sh.polls, 0);
}

TEST(Shapes, ProgressDialogRunsFromOpenToFullAndCloses) {
    Fixture f;
    auto grid = std::make_unique<GridBox>();
    ASSERT_TRUE(initgrid(f.g, grid->cells, 30, 30, 40, 1, 3));
    ASSERT_FALSE(f.sh.log.empty());
    EXPECT_EQ(f.sh.log.front(), "progressOpen Generating Puzzle...");
    EXPECT_EQ(f.sh.log.back(), "progressClose");
    EXPECT_EQ(f.sh.log[f.sh.log.size() - 2], "progress 100");
    // One poll and one bar position per shape, the bar never going back.
    EXPECT_EQ(f.sh.polls, int(f.sh.log.size()) - 2);
    int last = 0;
    for (size_t i = 1; i + 1 < f.sh.log.size(); i++) {
        // Skips the 9 characters of "progress " to read the bar value.
        const int v = std::stoi(f.sh.log[i].substr(9));
        EXPECT_GE(v, last);
        last = v;
    }
}

// Without a seed, initgrid seeds from the shell's tick count, so a tick of 31337 must match an
// explicit seed of 31337.
TEST(Shapes, SeededFromTheTickCount) {
    Fixture a, b;
    a.sh.tick = 31337;
    auto ga = std::make_unique<GridBox>(), gb = std::make_unique<GridBox>();
    ASSERT_TRUE(initgrid(a.g, ga->cells, 40, 30, 50, 4));
    ASSERT_TRUE(initgrid(b.g, gb->cells, 40, 30, 50, 4, 31337));
    EXPECT_EQ(a.g.randstate, b.g.randstate);
    EXPECT_EQ(blackcells(ga->cells, 40, 30), blackcells(gb->cells, 40, 30));
}

TEST(Shapes, CancelStopsGenerationBeforeTheNextShape) {
    Fixture f;
    // The first two polls pass and the third cancels, which is why three polls are expected.
    f.sh.cancelAfterPolls = 2;
    auto grid = std::make_unique<GridBox>();
    EXPECT_FALSE(initgrid(f.g, grid->cells, 99, 99, 90, 2, 1));
    EXPECT_EQ(f.sh.polls, 3);
    EXPECT_EQ(f.sh.log.back(), "progressClose");
    // Generation stopped before reaching the 90 percent target and left the shapes drawn so far.
    EXPECT_LT(countblack(grid->cells, 99, 99), 90);
}

// A game in progress that a random start must not disturb unless it finishes.
void setupgame(Fixture& f) {
    // A 5x4 puzzle. Later tests check xblocks 5 and yblocks 4 to see that it was left alone.
    setgrid(f.g, f.g.realblock, {"#..#.", ".##..", "#...#", "..#.."});
    // A player's mark, so that comparing `block` shows whether the player's grid was reset or
    // kept.
    f.g.block[1][1] = CELL_BLACK;
    f.g.playing = PLAY_PUZZLE;
    f.g.info.name = "OLD";
    f.g.info.difficulty = 7;
    // With the fix off, only generation can poll or cancel.
    f.g.settings.fixambigs = 0;
    // Clears the setup's log entries so that saw() and the log checks only see the random start.
    f.sh.log.clear();
}

TEST(StartRandom, CancelledGenerationLeavesTheGameInProgress) {
    Fixture f;
    setupgame(f);
    auto before = std::make_unique<Game>(f.g);
    f.g.settings.blackpct = 60;
    f.g.settings.randomtype = 1;
    // Cancels on the second poll, partway through generating shapes.
    f.sh.cancelAfterPolls = 1;
    EXPECT_FALSE(startrandom(f.g, 40, 40, 12));
    EXPECT_EQ(f.g.xblocks, 5);
    EXPECT_EQ(f.g.yblocks, 4);
    EXPECT_EQ(f.g.playing, PLAY_PUZZLE);
    EXPECT_EQ(f.g.info.name, "OLD");
    EXPECT_EQ(f.g.info.difficulty, 7);
    EXPECT_EQ(std::memcmp(f.g.realblock, before->realblock, sizeof(Grid)), 0);
    EXPECT_EQ(std::memcmp(f.g.block, before->block, sizeof(Grid)), 0);
    EXPECT_FALSE(f.sh.saw("createGameWindows"));
}

TEST(StartRandom, StartsANamedRandomGameOfTheGivenSize) {
    Fixture f;
    setupgame(f);
    f.g.settings.blackpct = 45;
    f.g.settings.randomtype = 3;
    ASSERT_TRUE(startrandom(f.g, 12, 9, 5));
    auto expect = std::make_unique<GridBox>();
    Fixture ref;
    ASSERT_TRUE(initgrid(ref.g, expect->cells, 12, 9, 45, 3, 5));
    EXPECT_EQ(std::memcmp(f.g.realblock, expect->cells, sizeof(Grid)), 0);
    EXPECT_EQ(f.g.xblocks, 12);
    EXPECT_EQ(f.g.yblocks, 9);
    EXPECT_EQ(f.g.playing, PLAY_RANDOM);
    EXPECT_EQ(f.g.gametype, GAME_RANDOM);
    EXPECT_EQ(f.g.info.difficulty, 0);
    EXPECT_EQ(f.g.info.name, "RANDOM PUZZLE");
    // The player's mark set by setupgame is gone: the new game starts from an empty player grid.
    EXPECT_EQ(blackcells(f.g.block, 100, 100), 0);
    EXPECT_TRUE(f.sh.saw("createGameWindows"));
    // The clues are the new solution's.
    auto g2 = makegame();
    g2->xblocks = 12;
    g2->yblocks = 9;
    initclues(*g2, expect->cells, g2->vclues, g2->hclues, true);
    for (int x = 0; x < 12; x++) EXPECT_EQ(clues(f.g.vclues.line[x]), clues(g2->vclues.line[x]));
    for (int y = 0; y < 9; y++) EXPECT_EQ(clues(f.g.hclues.line[y]), clues(g2->hclues.line[y]));
}

TEST(StartRandom, NamedByTheMinegramLevel) {
    struct Case { int level; const char* name; };
    const Case cases[] = {{0, "RANDOM PUZZLE"}, {1, "MINEGRAM BEGINNER"}, {2, "MINEGRAM INTERMEDIATE"},
                          {3, "MINEGRAM EXPERT"}};
    for (const Case& c : cases) {
        Fixture f;
        setupgame(f);
        f.g.settings.randomtype = 0;
        auto s = std::make_unique<GameStart>();
        randomsettings(f.g, *s, 6, 6);
        // Set after randomsettings, so the level chosen here overrides whatever randomsettings
        // filled in.
        s->minesweeper = c.level;
        ASSERT_TRUE(preparerandom(f.g, *s, 1));
        begingame(f.g, *s);
        EXPECT_EQ(f.g.info.name, c.name) << c.level;
        EXPECT_EQ(f.g.minesweeper, c.level);
    }
    // A level left over from an earlier game does not make a random puzzle a Minegram one.
    Fixture f;
    setupgame(f);
    f.g.minesweeper = 2;
    // startrandom itself resets the level to 0, so a stale Minegram level does not carry over.
    ASSERT_TRUE(startrandom(f.g, 6, 6, 1));
    EXPECT_EQ(f.g.info.name, "RANDOM PUZZLE");
    EXPECT_EQ(f.g.minesweeper, 0);
}

TEST(StartRandom, TheFixMovesBlocksAndKeepsTheChosenMethod) {
    // The random start always fixes by moving blocks, whatever method is chosen. The chosen method
    // must still be in the settings afterwards.
    for (int method : {FIX_REMOVE, FIX_ADD}) {
        Fixture f;
        f.g.settings.fixambigs = 1;
        f.g.settings.fixbyadd = method;
        f.g.settings.blackpct = 50;
        f.g.settings.randomtype = 0;
        ASSERT_TRUE(startrandom(f.g, 8, 8, 77));
        EXPECT_EQ(f.g.settings.fixbyadd, method);
        // The same generation fixed by moving blocks, continuing the same random numbers.
        Fixture ref;
        auto expect = std::make_unique<GridBox>();
        ASSERT_TRUE(initgrid(ref.g, expect->cells, 8, 8, 50, 0, 77));
        // The reference continues the random numbers left by initgrid. This matches only if the
        // start fixes straight after generating, with no draws in between.
        ref.g.settings.fixbyadd = FIX_MOVE;
        fixambiguities(ref.g, 8, 8, expect->cells);
        EXPECT_EQ(std::memcmp(f.g.realblock, expect->cells, sizeof(Grid)), 0);
    }
}

TEST(StartRandom, CancellingTheFixStillStartsTheGame) {
    Fixture f;
    setupgame(f);
    f.g.settings.fixambigs = 1;
    f.g.settings.blackpct = 50;
    f.g.settings.randomtype = 0; // White Noise runs no job, so the Cancel lands in the fix
    f.sh.cancelAfterPolls = 0;
    // The game still starts: a cancelled fix keeps the generated picture rather than abandoning
    // the start.
    EXPECT_TRUE(startrandom(f.g, 10, 10, 3));
    EXPECT_GT(f.sh.polls, 0);
    EXPECT_EQ(f.g.cancel, 1);
    EXPECT_EQ(f.g.playing, PLAY_RANDOM);
    EXPECT_EQ(f.g.xblocks, 10);
}

TEST(StartRandom, WithoutFixTheSolutionIsTheGeneratedOne) {
    Fixture f;
    f.g.settings.fixambigs = 0;
    f.g.settings.blackpct = 50;
    f.g.settings.randomtype = 0;
    ASSERT_TRUE(startrandom(f.g, 8, 8, 77));
    Fixture ref;
    auto expect = std::make_unique<GridBox>();
    ASSERT_TRUE(initgrid(ref.g, expect->cells, 8, 8, 50, 0, 77));
    EXPECT_EQ(std::memcmp(f.g.realblock, expect->cells, sizeof(Grid)), 0);
    // Equal states show that no number is drawn after generation when the fix is off.
    EXPECT_EQ(f.g.randstate, ref.g.randstate);
}

TEST(StartRandom, CurrentSettingsAndTickCount) {
    Fixture f;
    f.sh.tick = 900;
    f.g.xblocks = 14;
    f.g.yblocks = 11;
    f.g.settings.blackpct = 35;
    f.g.settings.randomtype = 2;
    f.g.settings.fixambigs = 0;
    // With no arguments, the size comes from xblocks and yblocks, the share and type from the
    // settings, and the seed from the tick count.
    ASSERT_TRUE(startrandom(f.g));
    Fixture ref;
    auto expect = std::make_unique<GridBox>();
    ASSERT_TRUE(initgrid(ref.g, expect->cells, 14, 11, 35, 2, 900));
    EXPECT_EQ(std::memcmp(f.g.realblock, expect->cells, sizeof(Grid)), 0);
}

} // namespace
} // namespace tessels

namespace tessels {
namespace {

// Restart of an ended random puzzle or a Minegram level whose regeneration is
// cancelled keeps the play state and the Minegram level as they were.
TEST(StartRandom, CancelledRestartKeepsPlayStateAndLevel) {
    struct Case { int32_t playing, minesweeper; };
    for (Case c : {Case{PLAY_NONE, 0}, Case{PLAY_RANDOM, 2}, Case{PLAY_NONE, 3}}) {
        Fixture f;
        f.g.playing = c.playing;
        f.g.minesweeper = c.minesweeper;
        f.g.info.difficulty = 0;
        f.g.settings.randomtype = 2;
        f.g.settings.blackpct = 60;
        // Type 2 is a shape type, so generation opens the dialog and polls. Cancelling at the
        // first poll stops the regeneration that restartgame starts.
        f.sh.cancelAfterPolls = 0;
        restartgame(f.g);
        EXPECT_EQ(f.g.playing, c.playing);
        EXPECT_EQ(f.g.minesweeper, c.minesweeper);
        EXPECT_TRUE(f.sh.saw("progressOpen Generating Puzzle..."));
    }
}

} // namespace
} // namespace tessels

namespace tessels {
namespace {

// Restart Puzzle on random games: the question, a new puzzle of the same Minegram
// level, and a No that changes nothing.
TEST(RestartGame, RandomQuestionsPerState) {
    // `question` is the first log entry expected, or null when no question should be asked.
    // `regenerated` says whether a new game window must appear.
    struct Case { const char* name; int32_t playing, minesweeper; Answer answer; const char* question; bool regenerated; };
    const Case cases[] = {
        {"random in play, yes", PLAY_RANDOM, 0, Answer::Yes, "ask Restart: Regenerate puzzle?", true},
        {"random in play, no", PLAY_RANDOM, 0, Answer::No, "ask Restart: Regenerate puzzle?", false},
        {"random ended", PLAY_NONE, 0, Answer::No, nullptr, true},
        {"minegram level", PLAY_RANDOM, 2, Answer::No, nullptr, true},
        {"puzzle in play, no", PLAY_PUZZLE, 0, Answer::No, "ask Restart: Restart this puzzle?", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        setupgame(f);
        f.g.playing = c.playing;
        f.g.minesweeper = c.minesweeper;
        // Puzzles get a nonzero difficulty and random games 0, matching the game kinds the cases
        // stand for.
        f.g.info.difficulty = c.playing == PLAY_PUZZLE ? 5 : 0;
        f.g.settings.randomtype = 0;
        f.sh.answers = {c.answer};
        restartgame(f.g);
        // rfind with position 0 is a prefix test. A question was asked exactly when the first log
        // entry starts with "ask".
        EXPECT_EQ(!f.sh.log.empty() && f.sh.log[0].rfind("ask", 0) == 0, c.question != nullptr);
        if (c.question) { EXPECT_EQ(f.sh.log[0], c.question); }
        EXPECT_EQ(f.sh.saw("createGameWindows"), c.regenerated);
        EXPECT_EQ(f.g.playing, c.regenerated ? PLAY_RANDOM : c.playing);
        EXPECT_EQ(f.g.minesweeper, c.minesweeper);
        // Without regeneration, the 5x4 grid from setupgame must still be in place.
        if (!c.regenerated) { EXPECT_EQ(f.g.xblocks, 5); }
    }
}

} // namespace
} // namespace tessels
