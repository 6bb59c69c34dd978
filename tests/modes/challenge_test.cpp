// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and leaving Challenge stages.
#include "files/files.h"
#include "making/making.h"
#include "modes/modes.h"
#include "modes/modegame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace tessels {
namespace {

struct GridBox { Grid cells = {}; };

// Fills random-Challenge record i with the stage's name, size, black value and type, and a time of
// 20000. Records never passed here keep width and height 0.
void setstage(Game& g, int i, const char* name, int w, int h, int black, int type) {
    RLEVEL& r = g.records.rlevel[i];
    r.name = name;
    r.time = 20000;
    r.width = w;
    r.height = h;
    r.black = black;
    r.type = type;
}

// Gives the index of the first log entry equal to `entry`, or log.size() when it was never logged.
// Comparing two positions therefore checks order, and a missing entry sorts after every logged
// one.
int position(const FakeShell& sh, const std::string& entry) {
    return int(std::find(sh.log.begin(), sh.log.end(), entry) - sh.log.begin());
}

// Each of the four setting combinations gets a fresh game. The expected picture always comes from
// the same size, black value, type and seed 2024, fixed with FIX_MOVE. The stage must be fixed by
// moving whatever the player chose, and the player's own settings must still be in place
// afterwards.
TEST(StartChallenge, AlwaysFixedByMovingBlocksWithArcadeRules) {
    for (int method : {FIX_REMOVE, FIX_ADD})
        for (int fixambigs : {0, 1}) {
            ModeGame m;
            // Puts a puzzle in play first, so the checks can tell whether the start replaced it.
            m.inprogress();
            m.g.settings.fixambigs = fixambigs;
            m.g.settings.fixbyadd = method;
            setstage(m.g, 6, "BLOBSANBLOBS", 14, 11, 60, 1);
            ASSERT_TRUE(startchallenge(m.g, 6, 2024));
            ModeGame ref;
            auto expect = std::make_unique<GridBox>();
            // The same generation parameters as stage 6, so with the same seed both grids start
            // from an identical picture before fixing.
            ASSERT_TRUE(initgrid(ref.g, expect->cells, 14, 11, 60, 1, 2024));
            ref.g.settings.fixbyadd = FIX_MOVE;
            fixambiguities(ref.g, 14, 11, expect->cells);
            // memcmp covers the whole Grid, so cells outside the 14 x 11 area must match too.
            EXPECT_EQ(std::memcmp(m.g.realblock, expect->cells, sizeof(Grid)), 0);
            EXPECT_EQ(m.g.settings.fixbyadd, method);
            EXPECT_EQ(m.g.settings.fixambigs, fixambigs);
            EXPECT_EQ(m.g.xblocks, 14);
            EXPECT_EQ(m.g.yblocks, 11);
            EXPECT_EQ(m.g.playing, PLAY_RCHALLENGE);
            EXPECT_EQ(m.g.crules, RULES_ARCADE);
            EXPECT_EQ(m.g.lives, 3);
            EXPECT_EQ(m.g.info.name, "BLOBSANBLOBS");
            // The player's grid starts blank.
            EXPECT_EQ(m.g.block[2][2], CELL_EMPTY);
            // If createGameWindows were missing, its position would equal the log size and this
            // would fail, so the line also proves it was logged.
            EXPECT_LT(position(m.sh, "createGameWindows"), position(m.sh, "challengeToolbar"));
            // Only passes if challengeToolbar was logged at all, because a missing entry's
            // position equals the size.
            EXPECT_LT(position(m.sh, "challengeToolbar"), int(m.sh.log.size()));
        }
}

// A copy of the whole game taken before the start, so the grids can be compared byte for byte.
TEST(StartChallenge, CancelledGenerationStartsNothing) {
    ModeGame m;
    m.inprogress();
    setstage(m.g, 9, "SPOAX", 20, 20, 50, 2);
    auto before = std::make_unique<Game>(m.g);
    // 0 makes the shell report a cancel at its first poll, so generation stops before any grid is
    // made.
    m.sh.cancelAfterPolls = 0;
    EXPECT_FALSE(startchallenge(m.g, 9, 1));
    EXPECT_EQ(m.g.playing, PLAY_PUZZLE);
    EXPECT_EQ(m.g.xblocks, 3);
    EXPECT_EQ(m.g.info.name, "BEFORE");
    EXPECT_EQ(std::memcmp(m.g.realblock, before->realblock, sizeof(Grid)), 0);
    EXPECT_EQ(std::memcmp(m.g.block, before->block, sizeof(Grid)), 0);
    EXPECT_FALSE(m.sh.saw("createGameWindows"));
    EXPECT_FALSE(m.sh.saw("challengeToolbar"));
}

TEST(StartChallenge, StageOutsideTheTableOrWithoutASizeStartsNothing) {
    // -1 and 16 lie outside the table of stages. Stage 3 is inside it but was never filled in.
    for (int i : {-1, 16, 3}) {
        ModeGame m;
        m.inprogress();
        EXPECT_FALSE(startchallenge(m.g, i, 1)); // stage 3 was never set: size 0
        EXPECT_EQ(m.g.playing, PLAY_PUZZLE);
        // An empty log means the shell was not touched at all.
        EXPECT_TRUE(m.sh.log.empty());
    }
}

// A program folder with a Challenge level file for stage index `stage`.
struct LevelDir {
    // A folder under the system temp directory, named after the tag and gtest's random seed.
    std::filesystem::path dir;
    explicit LevelDir(const std::string& tag) {
        dir = std::filesystem::temp_directory_path() /
              ("tessels-modes-" + tag + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        // Clears anything left from an earlier run before the Challenge subfolder is made.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Challenge");
    }
    ~LevelDir() { std::filesystem::remove_all(dir); }
    void write(int stage, const std::string& bytes) const {
        // Stage index 4 becomes Challenge/Puzzle5.nch. Binary mode writes the CRLFs and zero bytes
        // exactly as given.
        std::ofstream(dir / "Challenge" / ("Puzzle" + std::to_string(stage + 1) + ".nch"), std::ios::binary) << bytes;
    }
};

// TIME is in seconds in the file, while levelcheck and the record take milliseconds: 90 here
// matches 90000. The check value depends on the stage index 4, so the file is valid only as stage
// 4.
const std::string header = "KEYHOLE\r\nGRIDSIZE= 3 x 2\r\nTIME= 90\r\nCHECK= " +
                           std::to_string(levelcheck(4, "KEYHOLE", 90000, 3, 2)) + "\r\nA small one.\r\n";
// Six one-byte cells, row by row: 1 0 1 and 0 1 1, read as "#.#" and ".##". The explicit length
// keeps the zero bytes.
const std::string cells = std::string("\x01\x00\x01\x00\x01\x01", 6) + "\r\n";

// The record the program holds for stage i. The failing cases below show that the file must agree
// with it.
void setpstage(Game& g, int i, uint32_t time) {
    PLEVEL& p = g.records.plevel[i];
    p.name = "KEYHOLE";
    p.time = time;
    p.width = 3;
    p.height = 2;
}

TEST(StartPChallenge, PlaysTheLevelFilesPicture) {
    LevelDir d("play");
    d.write(4, header + cells);
    ModeGame m;
    m.inprogress();
    m.g.settings.basedir = d.dir.string();
    setpstage(m.g, 4, 90000);
    ASSERT_TRUE(startpchallenge(m.g, 4));
    EXPECT_EQ(gridrows(m.g, m.g.realblock), (std::vector<std::string>{"#.#", ".##"}));
    // inprogress left a 3-row picture; starting the 2-row stage must clear its third row.
    EXPECT_EQ(m.g.realblock[0][2], 0); // the old picture's third row is gone
    EXPECT_EQ(m.g.playing, PLAY_PCHALLENGE);
    EXPECT_EQ(m.g.lives, 3);
    EXPECT_EQ(m.g.info.name, "KEYHOLE");
    // Column 2 is black in both rows ("#.#" and ".##"), so its clue is a single run of 2.
    EXPECT_EQ(clues(m.g.vclues.line[2]), (std::vector<int>{2}));
    EXPECT_TRUE(m.sh.saw("challengeToolbar"));
}

// One rule decides: a stage starts exactly when the level reader finds its file valid.
TEST(StartPChallenge, StartsExactlyWhenTheReaderFindsTheFileValid) {
    const std::string nolimit = "KEYHOLE\r\nGRIDSIZE= 3 x 2\r\nTIME= 0\r\nCHECK= 0\r\n\r\n" + cells;
    const std::string notime = "KEYHOLE\r\nGRIDSIZE= 3 x 2\r\n\r\nCHECK= 0\r\n\r\n" + cells;
    for (const std::string& bytes : {header + cells, nolimit, notime, header + cells + "junk"}) {
        SCOPED_TRACE(bytes.substr(0, 40));
        LevelDir d("rule");
        d.write(4, bytes);
        ModeGame m;
        m.g.settings.basedir = d.dir.string();
        // readlevelfile fills plevel[4] from the very file being started, so the record always
        // agrees with the file. Only the reader's own verdict then decides.
        const bool valid = readlevelfile(levelpath(m.g, 4), 4, m.g.records.plevel[4]) == LevelStatus::Valid;
        EXPECT_EQ(startpchallenge(m.g, 4), valid);
        // Of the four inputs only the untouched file is valid: time 0, a missing TIME value and
        // trailing bytes are all rejected.
        EXPECT_EQ(valid, bytes == header + cells);
    }
}

TEST(StartPChallenge, UnreadableStageStartsNothing) {
    struct Case { const char* what; std::string bytes; uint32_t time; };
    const Case cases[] = {{"missing file", "", 90000},
                          {"short grid", header + std::string("\x01\x00", 2), 90000},
                          {"invalid record", header + cells, 0},
                          {"check value broken since start-up", "KEYHOLE\r\nGRIDSIZE= 3 x 2\r\nTIME= 90\r\nCHECK= 0\r\n\r\n" + cells, 90000},
                          {"another stage since start-up", "KEYHOLE\r\nGRIDSIZE= 3 x 2\r\nTIME= 91\r\nCHECK= " +
                               std::to_string(levelcheck(4, "KEYHOLE", 91000, 3, 2)) + "\r\n\r\n" + cells, 90000}};
    for (const Case& c : cases) {
        LevelDir d("bad");
        // An empty byte string stands for the case with no file at all.
        if (!c.bytes.empty()) d.write(4, c.bytes);
        ModeGame m;
        m.inprogress();
        m.g.settings.basedir = d.dir.string();
        setpstage(m.g, 4, c.time);
        auto before = std::make_unique<Game>(m.g);
        EXPECT_FALSE(startpchallenge(m.g, 4)) << c.what;
        EXPECT_EQ(m.g.playing, PLAY_PUZZLE) << c.what;
        EXPECT_EQ(std::memcmp(m.g.realblock, before->realblock, sizeof(Grid)), 0) << c.what;
        // The size of the puzzle inprogress set up is kept.
        EXPECT_EQ(m.g.xblocks, 3);
        EXPECT_EQ(m.g.yblocks, 3);
        EXPECT_TRUE(m.sh.log.empty()) << c.what;
    }
}

TEST(EndChallenge, BackToTheIntroScreen) {
    ModeGame m;
    m.g.playing = PLAY_RCHALLENGE;
    m.g.view.intro = false;
    m.g.timerwnd = true;
    endchallenge(m.g);
    EXPECT_EQ(m.g.playing, PLAY_NONE);
    EXPECT_TRUE(m.g.view.intro);
    EXPECT_FALSE(commandallowed(m.g, Command::EditThis)); // no puzzle on screen to edit
    // Filtering keeps the log order, so each of these must appear exactly once and in this order.
    // Other log entries may come between them.
    const std::vector<std::string> expect = {"destroyGameWindows", "destroyClock",  "createIntro", "menu General",
                                             "hideToolbar",        "normalToolbar", "stateChanged"};
    std::vector<std::string> got;
    for (const std::string& e : m.sh.log)
        if (std::find(expect.begin(), expect.end(), e) != expect.end()) got.push_back(e);
    EXPECT_EQ(got, expect);
}

// With the intro already on screen no new one is made, but the toolbar is still reset.
TEST(EndChallenge, IntroAlreadyShownIsNotMadeAgain) {
    ModeGame m;
    m.g.playing = PLAY_NONE;
    m.g.view.intro = true;
    endchallenge(m.g);
    EXPECT_FALSE(m.sh.saw("createIntro"));
    EXPECT_TRUE(m.sh.saw("normalToolbar"));
}

} // namespace
} // namespace tessels
