// SPDX-License-Identifier: GPL-3.0-or-later
// .non clue files in the game: solved before play, refused with a reason, exported.
#include "files/nonpuzzle.h"
#include "filetest.h"
#include "support/solverfixtures.h"
#include "support/testgame.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tessels {
namespace {

// A 5 x 4 picture with one solution: "##..." / "#...." / "#####" / "#.#.#".
const char* const uniquenon =
    "title \"Gate &amp; wall\"\nby \"Ann\"\ncopyright \"&copy; 2026 Ann\"\nwidth 5\nheight 4\n"
    "rows\n2\n1\n5\n1,1,1\ncolumns\n4\n1,1\n2\n1\n2\n";
// Solution rows of uniquenon, compared with gridrows after the start is played into a game.
const std::vector<std::string> uniquerows = {"##...", "#....", "#####", "#.#.#"};

// maxlinesolves goes into solver::Limits: the budget case gives 1 so the solver stops before
// deciding, and the others give 0. why is a phrase the returned reason must contain.
struct Case {
    const char* name;
    std::string text; // empty: no file at all
    long long maxlinesolves;
    NonOutcome outcome;
    const char* why;
};

// Every way a .non file can fail to be played leaves the start being prepared untouched.
TEST(NonPuzzle, RefusalsSayWhyAndTouchNothing) {
    // "totals differ" has row clues summing to 3 and column clues to 2. "too wide" is refused as
    // TooLarge rather than Unreadable, against the game's 100 x 100.
    const Case cases[] = {
        {"two solutions", "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n", 0, NonOutcome::Multiple,
         "more than one solution"},
        {"totals differ", "width 2\nheight 2\nrows\n2\n1\ncolumns\n1\n1\n", 0, NonOutcome::None, "no solution ("},
        {"contradiction", "width 3\nheight 2\nrows\n2\n2\ncolumns\n2\n1\n1\n", 0, NonOutcome::None, "no solution"},
        {"too wide", "width 101\nheight 1\nrows\n101\ncolumns\n" + std::string(101, '\n'), 0,
         NonOutcome::TooLarge, "it is 101 x 1 cells, and the game plays puzzles of at most 100 x 100"},
        {"no columns", "width 2\nheight 2\nrows\n1\n1\n", 0, NonOutcome::Unreadable, "columns are missing"},
        {"no file", "", 0, NonOutcome::Unreadable, "cannot open"},
        {"budget spent", uniquenon, 1, NonOutcome::Undecided, "could not decide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.file("p.non");
        // The no-file case writes nothing, so reading fails at opening.
        if (!c.text.empty()) writebytes(path, c.text);
        auto s = std::make_unique<GameStart>();
        s->info.name = "kept";
        s->xblocks = 7;
        s->picture[1][2] = CELL_BLACK;
        auto before = std::make_unique<GameStart>();
        // A byte copy of the prepared start, compared with memcmp afterwards, so a write to any
        // field by a refused read shows.
        std::memcpy(before.get(), s.get(), sizeof(GameStart));
        solver::Limits limits;
        limits.maxlinesolves = c.maxlinesolves;
        std::string why;
        EXPECT_EQ(readnonpuzzle(path, *s, limits, &why), c.outcome);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(std::memcmp(before.get(), s.get(), sizeof(GameStart)), 0);
        if (!c.text.empty()) {
            // The file on disk also stays byte for byte as written.
            EXPECT_EQ(readbytes(path), c.text);
        }
    }
}

// The solver looks at Cancel between rounds of line solving: a 40 x 40 puzzle takes many.
TEST(NonPuzzle, CancelledSaysNothing) {
    TempDir dir;
    std::mt19937 rng(3);
    solver::NonPuzzle p;
    p.clues = solver::cluesof(solver::randompicture(rng, 40, 40, 50), 40, 40);
    writebytes(dir.file("p.non"), solver::nontext(p));
    // cancel is set before the call, so the solver stops at its first check.
    std::atomic<bool> stop{true};
    solver::Limits limits;
    limits.cancel = &stop;
    auto s = std::make_unique<GameStart>();
    std::string why = "unset";
    EXPECT_EQ(readnonpuzzle(dir.file("p.non"), *s, limits, &why), NonOutcome::Cancelled);
    // why starts as "unset", showing that a cancelled read clears it.
    EXPECT_EQ(why, "");
}

// A unique file becomes a puzzle start with its information and no library file, so
// finishing it writes no best time anywhere.
TEST(NonPuzzle, AUniqueFilePlaysAndItsBestTimeStaysOutOfTheFile) {
    TempDir dir;
    writebytes(dir.file("gate.non"), uniquenon);
    TestGame t;
    Game& g = t.g;
    // nonodir points at the folder holding the file, so a best time written to the library would
    // land there. The file and the listing are checked unchanged after the win.
    g.settings.nonodir = dir.path;
    auto s = std::make_unique<GameStart>();
    std::string why;
    ASSERT_EQ(readnonpuzzle(dir.file("gate.non"), *s, {}, &why), NonOutcome::Playable) << why;
    EXPECT_EQ(s->playing, PLAY_PUZZLE);
    EXPECT_EQ(s->info.name.str(), "Gate & wall");
    EXPECT_EQ(s->info.author.str(), "Ann");
    EXPECT_EQ(s->info.comment.str(), "\xC2\xA9 2026 Ann");
    EXPECT_TRUE(s->info.file.empty());
    EXPECT_EQ(s->info.completed, 0);
    begingame(g, *s);
    EXPECT_EQ(gridrows(g, g.realblock), uniquerows);
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++) g.block[x][y] = g.realblock[x][y] == CELL_BLACK ? CELL_BLACK : CELL_MARKED;
    t.sh.tick = 5000;
    EXPECT_EQ(checkpattern(g), 1);
    // rfind at position 0 matches only at the start, so no log entry may begin with
    // "rewritePuzzle".
    for (const std::string& e : t.sh.log) EXPECT_EQ(e.rfind("rewritePuzzle", 0), std::string::npos) << e;
    EXPECT_EQ(readbytes(dir.file("gate.non")), uniquenon);
    EXPECT_EQ(listfolder(dir.path), std::vector<std::string>{"gate.non"});
}

TEST(NonPuzzle, WithoutATitleTheFileNameNamesIt) {
    TempDir dir;
    const std::string text = std::string(uniquenon).substr(std::string(uniquenon).find("width"));
    writebytes(dir.file("Old gate.non"), text);
    auto s = std::make_unique<GameStart>();
    ASSERT_EQ(readnonpuzzle(dir.file("Old gate.non"), *s, {}), NonOutcome::Playable);
    EXPECT_EQ(s->info.name.str(), "Old gate");
    EXPECT_TRUE(s->info.author.empty());
}

TEST(NonPuzzle, LongTitlesAreCutOutsideACharacter) {
    TempDir dir;
    // "ab" plus 149 two-byte characters gives 300 bytes. Each character starts at an even offset
    // from 2, so the expected 254-byte cut ends on a whole character.
    std::string longtitle = "ab";
    while (longtitle.size() < 300) longtitle += "\xC3\xA9"; // é, two bytes
    // From "by" on, the text has no title, so the long one is the only title.
    const std::string untitled = std::string(uniquenon).substr(std::string(uniquenon).find("by"));
    writebytes(dir.file("p.non"), "title \"" + longtitle + "\"\n" + untitled);
    auto s = std::make_unique<GameStart>();
    ASSERT_EQ(readnonpuzzle(dir.file("p.non"), *s, {}), NonOutcome::Playable);
    EXPECT_EQ(s->info.name.str(), longtitle.substr(0, 254)); // "ab" and 126 whole characters
}

// What the game exports reads back as the same clues, picture and information, and a
// unique picture plays again as itself.
TEST(NonPuzzle, ExportReadsBackTheSame) {
    TestGame t;
    Game& g = t.g;
    g.info.name = "Gate";
    g.info.author = "Ann \"A\" & Co";
    g.info.comment = "not exported";
    setgrid(g, g.block, {"##...", "#....", "#####", "#.#.#"});
    // nonexport builds .non text from the game's information and the given 5 x 4 grid. The
    // author's quotes and ampersand must read back unchanged.
    const std::string text = nonexport(g, 5, 4, g.block);
    solver::NonPuzzle p;
    std::string why;
    ASSERT_TRUE(solver::parsenon(text, p, &why)) << why;
    EXPECT_EQ(p.clues.width, 5);
    EXPECT_EQ(p.clues.height, 4);
    EXPECT_EQ(p.clues.rows, (std::vector<solver::Clue>{{2}, {1}, {5}, {1, 1, 1}}));
    EXPECT_EQ(p.clues.columns, (std::vector<solver::Clue>{{4}, {1, 1}, {2}, {1}, {2}}));
    EXPECT_EQ(p.title, "Gate");
    EXPECT_EQ(p.author, "Ann \"A\" & Co");
    EXPECT_TRUE(p.copyright.empty());
    ASSERT_EQ(p.goal.size(), 20u);
    EXPECT_EQ(solver::rowsof(p.goal, 5), uniquerows);

    TempDir dir;
    writebytes(dir.file("gate.non"), text);
    auto s = std::make_unique<GameStart>();
    // The exported text also plays again through readnonpuzzle and begingame with the same
    // solution.
    ASSERT_EQ(readnonpuzzle(dir.file("gate.non"), *s, {}, &why), NonOutcome::Playable) << why;
    begingame(g, *s);
    EXPECT_EQ(gridrows(g, g.realblock), uniquerows);
}

} // namespace
} // namespace tessels
