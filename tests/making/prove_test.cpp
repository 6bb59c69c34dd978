// SPDX-License-Identifier: GPL-3.0-or-later
// Proved uniqueness: random puzzles with "Prove unique" and the fix method FIX_PROVE,
// checked by paths independent of the repair (brute force, the search without probing).
#include "engine/engine.h"
#include "making/making.h"
#include "modes/modes.h"
#include "support/satcheck.h"
#include "support/solverfixtures.h"
#include "support/testgame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tessels {
namespace {

using Fixture = TestGame;

struct GridBox { Grid cells = {}; };

std::vector<uint8_t> pictureof(const Grid& grid, int w, int h) {
    std::vector<uint8_t> p;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) p.push_back(grid[x][y] == CELL_BLACK);
    return p;
}

// The clues of the w x h area of `grid` have it as their only solution: by brute force on
// small sizes (up to 30 cells) and by the SAT checker on any size (the repair leaves pictures
// that line solving does not finish, where the search without probing takes minutes).
void expectunique(const Grid& grid, int w, int h) {
    const std::vector<uint8_t> p = pictureof(grid, w, h);
    const solver::Clues c = solver::cluesof(p, w, h);
    if (w * h <= 30) {
        EXPECT_EQ(solver::bruteforce(c), 1);
    }
    const satcheck::SatResult r = satcheck::satsolve(c);
    ASSERT_EQ(r.verdict, solver::Verdict::Unique);
    EXPECT_EQ(r.solutions[0], p);
}

// The random start without the proof, for the same settings and seed.
std::unique_ptr<GridBox> unproved(int w, int h, int black, int type, bool fix, uint32_t seed) {
    Fixture ref;
    auto grid = std::make_unique<GridBox>();
    EXPECT_TRUE(initgrid(ref.g, grid->cells, w, h, black, type, seed));
    if (fix) {
        ref.g.settings.fixbyadd = FIX_MOVE;
        fixambiguities(ref.g, w, h, grid->cells);
    }
    return grid;
}

TEST(ProveUnique, RandomPuzzlesOfEveryTypeAreUnique) {
    struct Size { int w, h, black; };
    for (int type = 0; type < 6; type++)
        for (Size s : {Size{6, 5, 50}, Size{8, 8, 35}, Size{31, 24, 60}, Size{40, 40, 25}}) {
            SCOPED_TRACE("type " + std::to_string(type) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
            Fixture f;
            f.g.settings.randomtype = type;
            f.g.settings.blackpct = s.black;
            f.g.settings.fixambigs = 1;
            f.g.settings.proveunique = 1;
            ASSERT_TRUE(startrandom(f.g, s.w, s.h, 4000 + type));
            EXPECT_EQ(f.g.playing, PLAY_RANDOM);
            expectunique(f.g.realblock, s.w, s.h);
            EXPECT_EQ(f.g.settings.proveunique, 1);
            // The clues in play are the proved picture's.
            auto ref = makegame();
            ref->xblocks = s.w;
            ref->yblocks = s.h;
            initclues(*ref, f.g.realblock, ref->vclues, ref->hclues, true);
            for (int x = 0; x < s.w; x++) EXPECT_EQ(clues(f.g.vclues.line[x]), clues(ref->vclues.line[x]));
        }
}

TEST(ProveUnique, OffGivesTheGridsOfThePathWithoutProof) {
    struct Case { int w, h, black, type; bool fix; uint32_t seed; };
    const Case cases[] = {{20, 20, 35, 0, true, 7}, {30, 18, 60, 1, true, 8}, {25, 25, 50, 2, false, 9},
                          {12, 40, 45, 3, true, 10}, {50, 50, 30, 4, true, 11}, {33, 21, 70, 5, false, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        Fixture f;
        f.g.settings.randomtype = c.type;
        f.g.settings.blackpct = c.black;
        f.g.settings.fixambigs = c.fix;
        ASSERT_EQ(f.g.settings.proveunique, 0); // off by default
        ASSERT_TRUE(startrandom(f.g, c.w, c.h, c.seed));
        auto expect = unproved(c.w, c.h, c.black, c.type, c.fix, c.seed);
        EXPECT_EQ(std::memcmp(f.g.realblock, expect->cells, sizeof(Grid)), 0);
        // Shape types open the generator's dialog once; the proof would open it again.
        EXPECT_EQ(f.sh.count("progressOpen Generating Puzzle..."), c.type == 0 ? 0 : 1);
    }
}

TEST(ProveUnique, StartsFromTheFixedGridAndKeepsItsLook) {
    // Rectangles at 50 x 50: the proof changes a few cells of the generated picture only.
    Fixture f;
    f.g.settings.randomtype = 3;
    f.g.settings.blackpct = 45;
    f.g.settings.fixambigs = 1;
    f.g.settings.proveunique = 1;
    ASSERT_TRUE(startrandom(f.g, 50, 50, 21));
    auto before = unproved(50, 50, 45, 3, true, 21);
    int changed = 0;
    for (int x = 0; x < 50; x++)
        for (int y = 0; y < 50; y++) changed += f.g.realblock[x][y] != before->cells[x][y];
    EXPECT_GT(changed, 0);
    EXPECT_LT(changed, 2500 / 20) << "more than 5 % of the cells changed";
    EXPECT_NEAR(countblack(f.g.realblock, 50, 50), countblack(before->cells, 50, 50), 3);
}

// White Noise at a low share changes much under the proof: the game is scored and described
// by the black share of the picture it plays, never by the share asked. Without the proof
// the share asked stands.
TEST(ProveUnique, TheScoreAndInformationUseTheShareOfThePicturePlayed) {
    for (int prove : {0, 1}) {
        SCOPED_TRACE(prove);
        Fixture f;
        f.g.settings.randomtype = 0;
        f.g.settings.blackpct = 12;
        f.g.settings.fixambigs = 0;
        f.g.settings.proveunique = prove;
        ASSERT_TRUE(startrandom(f.g, 40, 40, 5));
        int black = 0;
        for (int x = 0; x < 40; x++)
            for (int y = 0; y < 40; y++) black += f.g.realblock[x][y] == CELL_BLACK;
        const int played = black * 100 / 1600;
        EXPECT_EQ(f.g.settings.blackpct, 12) << "the setting is kept";
        EXPECT_EQ(playedblackpct(f.g), prove ? played : 12);
        EXPECT_EQ(playedscore(f.g), score(40, 40, prove ? played : 12, 0, f.g.settings.rdiff));
        if (prove) {
            EXPECT_NE(played, 12) << "the proof changed the share: the case says something";
        }
    }
}

TEST(ProveUnique, CancelLeavesTheGameInProgress) {
    Fixture f;
    setgrid(f.g, f.g.realblock, {"#..#.", ".##..", "#...#", "..#.."});
    f.g.playing = PLAY_PUZZLE;
    f.g.info.name = "OLD";
    auto before = std::make_unique<Game>(f.g);
    f.g.settings.randomtype = 0; // White Noise runs no job, so the Cancel lands in the proof
    f.g.settings.blackpct = 50;
    f.g.settings.fixambigs = 0;
    f.g.settings.proveunique = 1;
    f.sh.cancelAfterPolls = 0;
    EXPECT_FALSE(startrandom(f.g, 30, 30, 3));
    EXPECT_EQ(f.g.cancel, 1);
    EXPECT_EQ(f.g.xblocks, 5);
    EXPECT_EQ(f.g.playing, PLAY_PUZZLE);
    EXPECT_EQ(f.g.info.name, "OLD");
    EXPECT_EQ(std::memcmp(f.g.realblock, before->realblock, sizeof(Grid)), 0);
    EXPECT_FALSE(f.sh.saw("createGameWindows"));
    EXPECT_TRUE(f.sh.saw("progressOpen Generating Puzzle..."));
    EXPECT_EQ(f.sh.log.back(), "progressClose");
}

// Line solving from the empty grid with the byte-table line solver (not the search's bit
// sets): true when it fixes every cell of the w x h area of `grid`.
bool linesolvable(const Grid& grid, int w, int h) {
    const solver::Clues c = solver::cluesof(pictureof(grid, w, h), w, h);
    std::vector<uint8_t> cells(size_t(w) * h, solver::CELL_UNKNOWN);
    for (bool changed = true; changed;) {
        changed = false;
        for (int l = 0; l < w + h; l++) {
            const bool row = l < h;
            const int n = row ? w : h;
            auto at = [&](int i) -> uint8_t& { return cells[row ? size_t(l) * w + i : size_t(i) * w + (l - h)]; };
            std::vector<uint8_t> line;
            for (int i = 0; i < n; i++) line.push_back(at(i));
            if (!solver::solvelinebytes(row ? c.rows[size_t(l)] : c.columns[size_t(l - h)], line.data(), n)) return false;
            for (int i = 0; i < n; i++) {
                changed |= at(i) != line[size_t(i)];
                at(i) = line[size_t(i)];
            }
        }
    }
    return std::count(cells.begin(), cells.end(), solver::CELL_UNKNOWN) == 0;
}

TEST(NoGuessing, RandomPuzzlesOfEveryTypeLineSolveAndKeepTheirShare) {
    struct Size { int w, h, black; };
    int repaired = 0;
    for (int type = 0; type < 6; type++)
        for (Size s : {Size{7, 6, 50}, Size{30, 30, 35}, Size{45, 40, 50}}) {
            SCOPED_TRACE("type " + std::to_string(type) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
            for (int prove : {0, 1}) { // with Prove unique too, the stronger repair holds
                Fixture f;
                f.g.settings.randomtype = type;
                f.g.settings.blackpct = s.black;
                f.g.settings.fixambigs = 1;
                f.g.settings.proveunique = prove;
                f.g.settings.noguessing = 1;
                ASSERT_TRUE(startrandom(f.g, s.w, s.h, 5000 + type));
                EXPECT_EQ(f.g.settings.noguessing, 1);
                EXPECT_TRUE(linesolvable(f.g.realblock, s.w, s.h));
                expectunique(f.g.realblock, s.w, s.h);
                auto before = unproved(s.w, s.h, s.black, type, true, 5000 + type);
                repaired += std::memcmp(f.g.realblock, before->cells, sizeof(Grid)) != 0;
                EXPECT_NEAR(countblack(f.g.realblock, s.w, s.h), countblack(before->cells, s.w, s.h), 4);
            }
        }
    EXPECT_GT(repaired, 6); // most start pictures need guessing: the repair was put to work
}

TEST(ProveUnique, MinegramLevelsAreNeverProvedAndKeepTheChoice) {
    for (int level = 1; level <= 3; level++) {
        Fixture on, off;
        on.g.settings.proveunique = 1;
        on.g.settings.noguessing = 1;
        ASSERT_TRUE(startnono(on.g, level, 99));
        ASSERT_TRUE(startnono(off.g, level, 99));
        EXPECT_EQ(std::memcmp(on.g.realblock, off.g.realblock, sizeof(Grid)), 0) << level;
        EXPECT_EQ(on.g.settings.proveunique, 1);
        EXPECT_EQ(on.g.settings.noguessing, 1);
        EXPECT_EQ(off.g.settings.proveunique, 0);
    }
}

TEST(FixProve, TheFourthMethodRepairsUntilUnique) {
    struct Case { const char* what; std::initializer_list<std::string> rows; bool fixes; };
    const Case cases[] = {
        {"one swap", {"#.", ".#"}, true},
        {"ambiguities the block scan cannot see", {"#.#..", ".#.#.", "#.#.#", ".#.#.", "..#.#"}, true},
        {"already unique", {"##.", "#..", "###"}, false},
        {"all white", {"....", "...."}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        setgrid(f.g, f.g.block, c.rows);
        auto before = std::make_unique<GridBox>();
        std::memcpy(before->cells, f.g.block, sizeof(Grid));
        f.g.settings.fixbyadd = FIX_PROVE;
        int fixes = -1;
        EXPECT_EQ(fixambiguities(f.g, f.g.xblocks, f.g.yblocks, f.g.block, fixes), c.fixes);
        EXPECT_EQ(fixes > 0, c.fixes);
        expectunique(f.g.block, f.g.xblocks, f.g.yblocks);
        if (!c.fixes) {
            EXPECT_EQ(std::memcmp(f.g.block, before->cells, sizeof(Grid)), 0);
        }
        EXPECT_EQ(f.g.settings.fixbyadd, FIX_PROVE);
        EXPECT_TRUE(f.sh.saw("progressOpen Checking for ambiguities..."));
    }
}

TEST(FixProve, CancelLeavesThePictureAsItWas) {
    Fixture f;
    setgrid(f.g, f.g.block, {"#..#", ".##.", ".##.", "#..#"});
    auto before = std::make_unique<GridBox>();
    std::memcpy(before->cells, f.g.block, sizeof(Grid));
    f.g.settings.fixbyadd = FIX_PROVE;
    f.sh.cancelAfterPolls = 0;
    EXPECT_FALSE(fixambiguities(f.g, 4, 4, f.g.block));
    EXPECT_EQ(f.g.cancel, 1);
    EXPECT_EQ(std::memcmp(f.g.block, before->cells, sizeof(Grid)), 0);
}

} // namespace
} // namespace tessels
