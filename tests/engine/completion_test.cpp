// SPDX-License-Identifier: GPL-3.0-or-later
// The completion check and the end of a solved game: records and texts.
#include "play.h"

#include <gtest/gtest.h>

#include <random>

using namespace tessels;

// The straightforward check: every cell decided and every line's runs, walked
// cell by cell, equal to the puzzle's clues.
static bool oraclesolved(const Game& g) {
    // Any CELL_EMPTY inside the grid means unsolved, whatever the runs.
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++)
            if (g.block[x][y] == CELL_EMPTY) return false;
    // Runs of the player's grid are compared with those of realblock, so another picture with the
    // same clues also counts as solved.
    for (int x = 0; x < g.xblocks; x++)
        if (referenceclues(g, g.block, true, x) != referenceclues(g, g.realblock, true, x)) return false;
    for (int y = 0; y < g.yblocks; y++)
        if (referenceclues(g, g.block, false, y) != referenceclues(g, g.realblock, false, y)) return false;
    return true;
}

// A solved grid returns 1 and ends play. Otherwise the result is 0 and playing stays PLAY_PUZZLE.
TEST(CheckPattern, SolvedOnlyWhenEveryCellIsDecidedAndEveryClueMatches) {
    struct Case { std::vector<std::string> solution, grid; bool solved; };
    const Case cases[] = {
        {{"#.", ".#"}, {"#2", "2#"}, true},
        {{"#.", ".#"}, {"2#", "#2"}, true},              // the other picture with the same clues
        {{"#.", ".#"}, {"#.", "2#"}, false},             // one white cell undecided
        {{"#.#", "..."}, {"#2#", "2#2"}, false},         // non-square: the second row differs
        {{"##.", "..#"}, {"##2", "22#"}, true},
        {{"##.", "..#"}, {"#2#", "22#"}, false},         // rows match, columns do not
        {{"#", "#", "."}, {"1", "1", "4"}, true},          // any non-black decided value is white
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid[0]);
        Play p;
        p.g.yblocks = int(c.solution.size());
        p.g.xblocks = int(c.solution[0].size());
        for (int y = 0; y < p.g.yblocks; y++)
            for (int x = 0; x < p.g.xblocks; x++) {
                p.g.realblock[x][y] = c.solution[y][x] == '#';
                // '#' becomes 1, '.' becomes 0 (undecided), and a digit becomes its own value
                // (decided white).
                p.g.block[x][y] = c.grid[y][x] == '#' ? 1 : c.grid[y][x] == '.' ? 0 : c.grid[y][x] - '0';
            }
        initclues(p.g, p.g.realblock, p.g.vclues, p.g.hclues, true);
        p.g.playing = PLAY_PUZZLE;
        EXPECT_EQ(checkpattern(p.g), c.solved ? 1 : 0);
        EXPECT_EQ(p.g.playing, c.solved ? PLAY_NONE : PLAY_PUZZLE);
    }
}

TEST(CheckPattern, MatchesTheFullDerivationOnRandomGrids) {
    unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    Play p;
    for (int round = 0; round < 300; round++) {
        // Widths reach 100 on even rounds and heights on every third round; other rounds stay at
        // 12 or less.
        p.g.xblocks = 1 + int(rng() % (round % 2 ? 12 : 100));
        p.g.yblocks = 1 + int(rng() % (round % 3 ? 12 : 100));
        for (int x = 0; x < p.g.xblocks; x++)
            for (int y = 0; y < p.g.yblocks; y++) p.g.realblock[x][y] = rng() % 2;
        initclues(p.g, p.g.realblock, p.g.vclues, p.g.hclues, true);
        p.fillsolution();
        // Zero to two cells are set to 0, 1 or 2. Such a change may leave a cell undecided, turn
        // black to white or the reverse, or change nothing.
        for (int k = int(rng() % 3); k > 0; k--) // a few cells changed: sometimes empty, sometimes swapped
            p.g.block[rng() % p.g.xblocks][rng() % p.g.yblocks] = int(rng() % 3);
        p.g.playing = PLAY_PUZZLE;
        bool expected = oraclesolved(p.g);
        EXPECT_EQ(checkpattern(p.g) == 1, expected);
    }
}

TEST(CheckPattern, NothingInTheEditor) {
    Play p;
    p.start({"#"}, PLAY_EDITOR);
    p.g.block[0][0] = CELL_BLACK;
    // The editor never reports solved and logs nothing, even when its cell is black.
    EXPECT_EQ(checkpattern(p.g), 0);
    EXPECT_TRUE(p.sh.log.empty());
}

// Solves the started game at tick `at` (the clock last brought up to date then).
static void solveat(Play& p, uint32_t at) {
    // The clock is brought up to tick `at` before checkpattern ends the game, so the finish time
    // is taken there.
    p.fillsolution();
    p.sh.tick = at;
    checktimer(p.g);
    ASSERT_EQ(checkpattern(p.g), 1);
}

// Solving destroys the clock window, clears the highlight and the undo history, and reports a
// state change. It leaves no undo or redo and ends play.
TEST(EndOfGame, CommonSteps) {
    Play p;
    p.sh.tick = 1000;
    p.start({"#"});
    p.g.undoindex = p.g.redoend = 4;
    solveat(p, 5000);
    EXPECT_FALSE(p.g.timerwnd);
    EXPECT_TRUE(p.sh.saw("destroyClock"));
    EXPECT_EQ(p.g.hlcol, -1);
    EXPECT_EQ(p.g.undoindex + p.g.undostart + p.g.redoend, 0);
    EXPECT_TRUE(p.sh.saw("stateChanged"));
    EXPECT_FALSE(commandallowed(p.g, Command::Undo) || commandallowed(p.g, Command::Redo));
    EXPECT_EQ(p.g.playing, PLAY_NONE);
}

// A 1 x 1 random puzzle scores 1 at 25 % black; 10 x 10 at 60 % scores 30.
struct RandomCase {
    const char* name;
    int size, black;
    int top, topcount, rest; // the table: `topcount` entries scoring `top`, the rest `rest`
    const char* scoreline;
    const char* result;
    // rank is the expected table index, or -1 when the score does not enter the table.
    int rank;
};

// With eleven scores of 500 above fives, 30 lands at index 11, 12th place. All scores at 40 need
// 41. A score equal to the last entry needs one more, so ties do not enter. A score of 1 ends its
// sentence with "." and a score of 0 shows only "Congratulations!".
static const RandomCase randomcases[] = {
    {"first place", 10, 60, 0, 0, 0, "You scored 30 points!\n\n",
     "That puts you in 1st position in the high score table!", 0},
    {"twelfth", 10, 60, 500, 11, 5, "You scored 30 points!\n\n",
     "That puts you in 12th position in the high score table!", 11},
    {"score 1", 1, 25, 0, 0, 0, "You scored 1 point!\n\n",
     "That puts you in 1st position in the high score table.", 0},
    {"not enough", 10, 60, 40, 20, 0, "You scored 30 points!\n\n",
     "Unfortunately, you needed 41 points to get onto the high score table.", -1},
    {"equal to the last", 10, 60, 30, 20, 0, "You scored 30 points!\n\n",
     "Unfortunately, you needed 31 points to get onto the high score table.", -1},
    {"score 0", 10, 0, 0, 0, 0, "You scored 0 points!\n\n", "Congratulations!", -1},
};

TEST(EndOfGame, RandomPuzzleTextsAndHighScores) {
    for (const RandomCase& c : randomcases) {
        SCOPED_TRACE(c.name);
        Play p;
        for (int i = 0; i < 20; i++) p.g.records.hiscore[i].score = i < c.topcount ? c.top : c.rest;
        p.g.settings.blackpct = c.black;
        p.g.settings.randomtype = 0;
        p.g.settings.rdiff = 0;
        p.g.records.lastname = "Kim";
        p.sh.names = {"Robin"};
        p.sh.tick = 0;
        p.start(std::vector<std::string>(c.size, std::string(c.size, '#')), PLAY_RANDOM);
        // 3723000 ms is 1 h 2 min 3 s, hence 01:02:03.
        solveat(p, 3723000);
        ASSERT_EQ(p.sh.congrats.size(), 1u);
        const Congratulations& k = p.sh.congrats[0];
        EXPECT_EQ(k.layout, CongratsLayout::Full);
        EXPECT_TRUE(k.highScoresButton);
        EXPECT_FALSE(k.minegram);
        EXPECT_EQ(k.timeLine, "Completed in a time of 01:02:03.");
        EXPECT_EQ(k.scoreLine, c.scoreline);
        EXPECT_EQ(k.resultText, c.result);
        EXPECT_EQ(p.g.highscore, c.rank);
        // The name is asked and the table saved only for a ranked score; the given name replaces
        // lastname "Kim".
        EXPECT_EQ(p.sh.saw("askName") && p.sh.saw("saveHiscores"), c.rank >= 0);
        if (c.rank >= 0) {
            EXPECT_EQ(p.g.records.hiscore[c.rank].name, "Robin");
            EXPECT_EQ(p.g.records.lastname, "Robin");
            EXPECT_EQ(p.g.records.hiscore[c.rank].time, 3723000u);
        }
    }
}

// The arcade deadline carries an extra 999 ms, but the finish time counts from realstart. 65 s
// after tick 7000 reads 00:01:05.
TEST(EndOfGame, ArcadeTimeIsMeasuredFromTheRealStart) {
    for (int playing : {PLAY_RANDOM, PLAY_PUZZLE}) {
        Play p;
        p.g.settings.rdiff = p.g.settings.rules = 3;
        p.sh.tick = 7000;
        p.start(std::vector<std::string>(10, "##########"), playing); // 100 or 150 seconds on Hard
        ASSERT_EQ(p.g.crules, RULES_ARCADE);
        solveat(p, 7000 + 65000);
        EXPECT_EQ(p.sh.congrats[0].timeLine, "Completed in a time of 00:01:05.");
    }
}

// A best time is stored when there is none (0) or the old one is slower; an equal or faster one
// stays and the result text is empty. The puzzle file in nonodir is rewritten once, only when it
// has a name and the time changed; an unnamed one still records 61000.
TEST(EndOfGame, PuzzleBestTimes) {
    struct Case { const char* file; int before; uint32_t took; const char* timeline; const char* result; int after; };
    const Case cases[] = {
        {"cat.tsl", 0, 61000, "Cat completed in a time of 00:01:01.", "That's a new best time for this puzzle!", 61000},
        {"cat.tsl", 70000, 61000, "Cat completed in a time of 00:01:01.", "That's a new best time for this puzzle!", 61000},
        {"cat.tsl", 50000, 61000, "Cat completed in a time of 00:01:01.", "", 50000},
        {"cat.tsl", 61000, 61000, "Cat completed in a time of 00:01:01.", "", 61000},
        {"", 0, 61000, "Completed in a time of 00:01:01.", "", 61000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " " << c.before);
        Play p;
        p.g.settings.nonodir = "/games/Puzzles";
        p.g.info.file = c.file;
        p.g.info.name = "Cat";
        p.g.info.completed = c.before;
        p.start({"#."});
        solveat(p, c.took);
        EXPECT_EQ(p.sh.congrats[0].layout, CongratsLayout::Plain);
        EXPECT_FALSE(p.sh.congrats[0].highScoresButton);
        EXPECT_EQ(p.sh.congrats[0].timeLine, c.timeline);
        EXPECT_EQ(p.sh.congrats[0].resultText, c.result);
        EXPECT_EQ(p.g.info.completed, c.after);
        bool written = *c.file && c.after != c.before;
        auto writes = std::count_if(p.sh.log.begin(), p.sh.log.end(),
                                    [](const std::string& e) { return e.rfind("rewritePuzzle", 0) == 0; });
        EXPECT_EQ(writes, written ? 1 : 0);
        EXPECT_EQ(p.sh.saw("rewritePuzzle /games/Puzzles/cat.tsl"), written);
    }
}

TEST(EndOfGame, AnUntitledPuzzleIsNamedByItsFile) {
    struct Case { const char* file; const char* timeline; };
    const Case cases[] = {
        {"cat.tsl", "cat.tsl completed in a time of 00:00:02."},
        {"old/cat.tsl", "cat.tsl completed in a time of 00:00:02."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Play p;
        p.g.settings.nonodir = "/games/Puzzles";
        p.g.info.file = c.file;
        p.g.info.name = "";
        p.start({"#."});
        solveat(p, 2000);
        EXPECT_EQ(p.sh.congrats[0].timeLine, c.timeline);
    }
    // A non-empty name wins over the file.
    EXPECT_EQ(shownname("Cat", "cat.tsl"), "Cat");
}

// Each level's record starts at 599 s. 599000 ms does not beat it, but 598999 ms is 598 whole
// seconds and does. A best time asks a name and shows the best times instead of congratulations,
// and never saves the high scores.
TEST(EndOfGame, MinegramBestTimes) {
    struct Case { int level; uint32_t took; bool best; const char* timeline; };
    const Case cases[] = {
        {1, 599000, false, "Minegram Beginner completed in a time of 00:09:59."},
        {1, 598999, true, nullptr},
        {2, 700000, false, "Minegram Intermediate completed in a time of 00:11:40."},
        {3, 12000, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.took);
        Play p;
        p.sh.names = {"Ada"};
        p.start({"#."}, PLAY_RANDOM, c.level);
        solveat(p, c.took);
        NONOHISCORE& rec = p.g.records.nonohiscore[c.level - 1];
        EXPECT_EQ(p.sh.saw("askName") && p.sh.saw("showBestTimes"), c.best);
        // Records are whole seconds: 598999 / 1000 = 598.
        EXPECT_EQ(rec.time, c.best ? int(c.took / 1000) : 599);
        EXPECT_EQ(rec.name == "Ada", c.best);
        EXPECT_FALSE(p.sh.saw("saveHiscores"));
        if (c.best) {
            EXPECT_TRUE(p.sh.congrats.empty());
        } else {
            ASSERT_EQ(p.sh.congrats.size(), 1u);
            EXPECT_EQ(p.sh.congrats[0].layout, CongratsLayout::Short);
            EXPECT_TRUE(p.sh.congrats[0].minegram && p.sh.congrats[0].highScoresButton);
            EXPECT_EQ(p.sh.congrats[0].timeLine, c.timeline);
        }
    }
}

struct ChallengeCase {
    const char* name;
    // level is the stage played, progress the stages reached in its challenge, and other the other
    // challenge's progress.
    int playing, level, progress, other;
    const char* result;
    int progressafter;
    std::vector<std::string> completions; // headings shown after the stage dialog
    const char* tracktext;
};

// Replaying stage 0 at progress 5 changes nothing. Finishing stage 15 raises progress to 16 and
// shows that challenge's completion, plus a grand "SUCCESS!" when the other challenge is already
// at 16.
static const ChallengeCase challengecases[] = {
    {"first stage", PLAY_RCHALLENGE, 0, 0, 0, "Now you can play S1!", 1, {}, nullptr},
    {"replayed stage", PLAY_RCHALLENGE, 0, 5, 0, "", 5, {}, nullptr},
    {"picture stage", PLAY_PCHALLENGE, 3, 3, 16, "Now you can play S4!", 4, {}, nullptr},
    {"last random, picture open", PLAY_RCHALLENGE, 15, 15, 9, "", 16, {"RANDOM CHALLENGE COMPLETE!"},
     "Nicely done! You are truly a Tesseltic Master!\n\nNow you just have to complete the Picture Challenge..."},
    {"last random, picture done", PLAY_RCHALLENGE, 15, 15, 16, "", 16, {"RANDOM CHALLENGE COMPLETE!", "SUCCESS!"},
     "Nicely done! You are truly a Tesseltic Master!"},
    {"last picture, random open", PLAY_PCHALLENGE, 15, 16, 3, "", 16, {"PICTURE CHALLENGE COMPLETE!"},
     "Great work! You've earned your place among the ranks of the Tesseltically Superior!\n\n"
     "Now you just have to complete the Random Challenge..."},
};

TEST(EndOfGame, ChallengeStages) {
    for (const ChallengeCase& c : challengecases) {
        SCOPED_TRACE(c.name);
        Play p;
        bool random = c.playing == PLAY_RCHALLENGE;
        for (int i = 0; i < 16; i++) {
            (random ? p.g.records.rlevel[i].name : p.g.records.plevel[i].name) = "S" + std::to_string(i);
            (random ? p.g.records.rlevel[i].time : p.g.records.plevel[i].time) = 100000;
        }
        p.g.level = c.level;
        (random ? p.g.records.rchallenge : p.g.records.pchallenge) = c.progress;
        (random ? p.g.records.pchallenge : p.g.records.rchallenge) = c.other;
        p.sh.tick = 1;
        p.start({"#"}, c.playing);
        // Every stage allows 100 s, so solving 40 s in leaves 60999 ms, shown as 00:01:00
        // remaining.
        solveat(p, 1 + 40000);
        ASSERT_EQ(p.sh.congrats.size(), 1u);
        EXPECT_EQ(p.sh.congrats[0].layout, CongratsLayout::Plain);
        EXPECT_EQ(p.sh.congrats[0].timeLine, "S" + std::to_string(c.level) + " completed with 00:01:00 remaining!");
        EXPECT_EQ(p.sh.congrats[0].resultText, c.result);
        EXPECT_EQ(random ? p.g.records.rchallenge : p.g.records.pchallenge, c.progressafter);
        EXPECT_TRUE(p.sh.saw("saveSettings"));
        // stateChanged must come last, after the settings are saved and the Challenge command is
        // sent.
        EXPECT_EQ(p.sh.log.back(), "stateChanged");
        EXPECT_TRUE(p.sh.saw("command Challenge"));
        std::vector<std::string> headings;
        for (const Completion& k : p.sh.completions) headings.push_back(k.heading);
        EXPECT_EQ(headings, c.completions);
        if (c.tracktext) {
            EXPECT_EQ(p.sh.completions[0].title, "Woo Hoo");
            EXPECT_EQ(p.sh.completions[0].text, c.tracktext);
        }
        if (headings.size() == 2) {
            EXPECT_EQ(p.sh.completions[1].title, "Woo Hoo Hoo!");
            EXPECT_TRUE(p.sh.completions[1].grand);
            EXPECT_EQ(p.sh.completions[1].text.rfind("Wow! You've done it!", 0), 0u);
        }
    }
}

// Times drop the leftover milliseconds, and hours may run past two digits. 12 takes "th", unlike
// 2.
TEST(Format, TimesAndOrdinals) {
    EXPECT_EQ(formattime(0), "00:00:00");
    EXPECT_EQ(formattime(3600000), "01:00:00");
    EXPECT_EQ(formattime(3599999), "00:59:59");
    EXPECT_EQ(formattime(360000000), "100:00:00");
    EXPECT_EQ(ordinal(1), "1st");
    EXPECT_EQ(ordinal(2), "2nd");
    EXPECT_EQ(ordinal(3), "3rd");
    EXPECT_EQ(ordinal(4), "4th");
    EXPECT_EQ(ordinal(12), "12th");
}
