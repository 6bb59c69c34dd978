// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: both kinds, rules and lives, clock, clue ticks, the rules hand-over and refusals.
#include "filetest.h"
#include "support/testgame.h"

using namespace tessels;
using namespace std::string_literals;

namespace {

// Solution "#.." / "##.": columns 2, 1, none; rows 1, 2. Player's grid "#2." / ".#2".
// Ticked: column 0's clue and row 1's clue.
const std::string randomgame = "12345\r\nGAMETYPE= 2\r\nGRIDSIZE= 3 x 2\r\n" + cells({"#..", "##."}) + "\r\n" +
                               cells({"#2.", ".#2"}) + "\r\n" +
                               "1\r\n\x01\r\n1\r\n\x00\r\n0\r\n\r\n1\r\n\x00\r\n1\r\n\x01\r\n"s;

// Puzzle file that SetUp writes as Puzzles/tree.tsl; its name and COMPLETED value are what a
// GAMETYPE 1 save is expected to pick up, since the save itself carries neither.
const std::string tree = "Little Tree\r\nGRIDSIZE= 3 x 2\r\nDIFFICULTY= 4\r\nAnne\r\n\r\nCOMPLETED= 3725000\r\n" +
                         cells({"#.#", ".##"}) + "\r\n";
// Columns 1, 1, 2; rows 1 1, 2.
const std::string treeticks = "1\r\n\x00\r\n1\r\n\x00\r\n1\r\n\x01\r\n2\r\n\x01\x00\r\n1\r\n\x00\r\n"s;
// Puzzle-file save: the clock line, then RULES and LIVES, then the puzzle's file name, the
// player's grid and the clue ticks. The tick bytes cover columns 0, 1 and 2 first, then rows 0 and
// 1, each as a count line followed by one byte per clue.
const std::string treegame =
    "-5000\r\nGAMETYPE= 1\r\nRULES= 2\r\nLIVES= 4\r\ntree.tsl\r\n" + cells({"#..", ".2#"}) + "\r\n" + treeticks;

// Fixture around a TestGame whose FakeShell records calls. The shell's tick is fixed at 100000 so
// loaded clock values can be checked exactly, and nonodir points at the Puzzles folder where
// GAMETYPE 1 names are looked up.
struct SaveFixture : testing::Test {
    TempDir dir;
    TestGame t;
    FakeShell& shell = t.sh;
    Game* g = &t.g;
    void SetUp() override {
        shell.tick = 100000;
        std::filesystem::create_directory(dir.file("Puzzles"));
        g->settings.nonodir = dir.file("Puzzles");
        writebytes(dir.file("Puzzles/tree.tsl"), tree);
    }
    // Writes the bytes to game.sav and loads them; `error` may be null when a test does not check
    // the message.
    bool load(const std::string& bytes, std::string* error = nullptr) {
        writebytes(dir.file("game.sav"), bytes);
        return loadgame(*g, dir.file("game.sav"), error);
    }
};

} // namespace

// With no RULES line the game loads under standard rules, and settings.rules becomes 0 even though
// it was 3. Lives stay 6 because no LIVES line is read. gamedir becomes the save file's folder.
TEST_F(SaveFixture, RandomPuzzleUnderStandardRulesLoadsAndSavesTheSameBytes) {
    g->settings.rules = 3;
    g->lives = 6;
    ASSERT_TRUE(load(randomgame));
    EXPECT_EQ(g->playing, PLAY_PUZZLE);
    EXPECT_EQ(g->crules, RULES_STANDARD);
    EXPECT_EQ(g->settings.rules, 0);
    EXPECT_EQ(g->lives, 6);
    EXPECT_EQ(g->info.file, "");
    EXPECT_EQ(g->info.difficulty, 5);
    EXPECT_EQ(gridrows(*g, g->realblock), (std::vector<std::string>{"#..", "##."}));
    EXPECT_EQ(gridrows(*g, g->block), (std::vector<std::string>{"#2.", ".#2"}));
    EXPECT_EQ(g->vclues.line[0].clue[0].ticked, 1);
    EXPECT_EQ(g->vclues.line[1].clue[0].ticked, 0);
    EXPECT_EQ(g->hclues.line[1].clue[0].ticked, 1);
    EXPECT_EQ(g->vclues.line[2].count, 0);
    // A positive clock line is elapsed time, so the start is placed 12345 before the current tick.
    EXPECT_EQ(g->starttime, 100000u - 12345u);
    EXPECT_EQ(g->timer, 12345u);
    EXPECT_EQ(g->drawstate, -1);
    EXPECT_EQ(g->settings.gamedir, dir.path);
    EXPECT_TRUE(shell.saw("createGameWindows"));

    g->timer = shell.tick; // the clock's next update
    // With timer equal to the tick, elapsed is 100000 - 87655 = 12345, so the first line and the
    // whole file come back byte for byte.
    ASSERT_TRUE(savegame(*g, dir.file("again.sav")));
    EXPECT_EQ(readbytes(dir.file("again.sav")), randomgame);
}

// Only the 11 characters of "GAMETYPE= 2" are swapped, so every other byte still matches a random
// game.
TEST_F(SaveFixture, OtherGameTypesReadAsRandom) {
    std::string bytes = randomgame;
    bytes.replace(bytes.find("GAMETYPE= 2"), 11, "GAMETYPE= 7");
    ASSERT_TRUE(load(bytes));
    EXPECT_EQ(gridrows(*g, g->realblock), (std::vector<std::string>{"#..", "##."}));
}

// The RULES line written is 3 from rdiff, not settings.rules 1. The clock line is negative for a
// count-down: timer 140000 minus deadline 200000 gives -60000.
TEST_F(SaveFixture, ArcadeRandomGameWritesRdiffAndRestoresLives) {
    setgrid(*g, g->realblock, {"#..", "##."});
    setgrid(*g, g->block, {"#2.", ".#2"});
    initclues(*g, g->realblock, g->vclues, g->hclues, true);
    g->vclues.line[0].clue[0].ticked = 1;
    g->hclues.line[1].clue[0].ticked = 1;
    g->playing = PLAY_RANDOM;
    g->crules = RULES_ARCADE;
    g->settings.rdiff = 3;
    g->settings.rules = 1;
    g->lives = 2;
    g->starttime = 200000; // count-down deadline, 60 s away
    g->timer = 140000;
    ASSERT_TRUE(savegame(*g, dir.file("arcade.sav")));
    std::string expected = randomgame;
    // The first 20 bytes are the "12345" clock line (7 bytes) and the GAMETYPE line (13 bytes).
    expected.replace(0, 20, "-60000\r\nGAMETYPE= 2\r\nRULES= 3\r\nLIVES= 2\r\n");
    ASSERT_EQ(readbytes(dir.file("arcade.sav")), expected);

    // A fresh game with the same shell, so loading does not rely on state left in `g`.
    auto h = makegame();
    h->shell = &shell;
    ASSERT_TRUE(loadgame(*h, dir.file("arcade.sav")));
    EXPECT_EQ(h->crules, RULES_ARCADE);
    EXPECT_EQ(h->maxlives, 3);
    EXPECT_EQ(h->lives, 2);
    EXPECT_EQ(h->settings.rules, 3);
    // A negative clock line sets a deadline ahead of the tick: 100000 + 60000.
    EXPECT_EQ(h->starttime, 100000u + 60000u);
}

// RULES= 2 loads as arcade with at most 5 lives, and LIVES= 4 is kept as the current count.
TEST_F(SaveFixture, PuzzleFileGameTakesInformationFromTheFile) {
    ASSERT_TRUE(load(treegame));
    EXPECT_EQ(g->info.file, "tree.tsl");
    EXPECT_EQ(g->info.name, "Little Tree");
    EXPECT_EQ(g->info.completed, 3725000);
    EXPECT_EQ(g->crules, RULES_ARCADE);
    EXPECT_EQ(g->maxlives, 5);
    EXPECT_EQ(g->lives, 4);
    EXPECT_EQ(gridrows(*g, g->block), (std::vector<std::string>{"#..", ".2#"}));
    EXPECT_EQ(g->vclues.line[2].clue[0].ticked, 1);
    EXPECT_EQ(g->hclues.line[0].clue[0].ticked, 1);
    EXPECT_EQ(g->hclues.line[0].clue[1].ticked, 0);

    g->timer = shell.tick;
    // settings.rules is set to 2 so that the RULES line written back matches the input's "RULES=
    // 2".
    g->settings.rules = 2;
    ASSERT_TRUE(savegame(*g, dir.file("again.sav")));
    EXPECT_EQ(readbytes(dir.file("again.sav")), treegame);
}

// The line after "GAMETYPE= 1" may be either a RULES line or a file name. Names beginning with R
// or RULES must still be taken as names when no rules line comes first, and standard rules then
// apply.
TEST_F(SaveFixture, PuzzleFileNamedLikeARulesLineUnderStandardRules) {
    for (const char* name : {"Rabbit.tsl", "R", "RULES.tsl", "RULES 2.tsl"}) {
        SCOPED_TRACE(name);
        writebytes(dir.file("Puzzles/") + name, tree);
        const std::string game = "0\r\nGAMETYPE= 1\r\n"s + name + "\r\n" + cells({"#..", ".2#"}) + "\r\n" + treeticks;
        std::string error;
        ASSERT_TRUE(load(game, &error)) << error;
        EXPECT_EQ(g->info.file, name);
        EXPECT_EQ(g->crules, RULES_STANDARD);
        g->timer = shell.tick;
        ASSERT_TRUE(savegame(*g, dir.file("again.sav")));
        EXPECT_EQ(readbytes(dir.file("again.sav")), game);
    }
}

// Loading a standard-rules game after a minesweeper one resets settings.rules to 0, whatever it
// held before.
TEST_F(SaveFixture, MinesweeperAndStandardHandOver) {
    std::string mines = randomgame;
    mines.replace(0, 20, "7000\r\nGAMETYPE= 2\r\nRULES= 4\r\nLIVES= 1\r\n");
    ASSERT_TRUE(load(mines));
    EXPECT_EQ(g->crules, RULES_MINESWEEPER);
    EXPECT_EQ(g->maxlives, 1);
    EXPECT_EQ(g->settings.rules, 4);
    g->settings.rules = 2;
    ASSERT_TRUE(load(randomgame));
    EXPECT_EQ(g->crules, RULES_STANDARD);
    EXPECT_EQ(g->settings.rules, 0);
}

// Each case must fail with `reason` somewhere in the error, leave gamestate unchanged and make no
// shell call.
TEST_F(SaveFixture, RefusedFilesChangeNothing) {
    std::string head = "100\r\nGAMETYPE= 2\r\nGRIDSIZE= ";
    // Drops the final "\x01\r\n", the tick byte of row 1 and its line end.
    std::string shortticks = randomgame.substr(0, randomgame.size() - 3);
    std::string count51 = randomgame;
    // "0\r\n\r\n" is column 2's empty clue list. Here it claims 51 clues, one over the limit of
    // 50.
    count51.replace(count51.find("0\r\n\r\n"), 5, "51\r\n" + std::string(51, '\0') + "\r\n");
    std::string countdiffers = randomgame;
    // Gives column 2 one clue, while the solution's column 2 has none.
    countdiffers.replace(countdiffers.find("0\r\n\r\n"), 5, "1\r\n\x00\r\n"s);
    std::string nocount = randomgame;
    nocount.replace(nocount.find("0\r\n\r\n"), 5, "x\r\n\r\n");
    std::string badcell = randomgame;
    // The first player cell becomes 9; player cells go up to 4.
    badcell[badcell.find(cells({"#2.", ".#2"}))] = 9;
    auto withgametype1 = [&](const std::string& name) {
        // A puzzle-file game whose name can carry a path, so each folder form can be tried.
        return "0\r\nGAMETYPE= 1\r\n" + name + "\r\n" + cells({"#..", "..."}) + "\r\n" + treeticks;
    };
    auto withrules = [&](const std::string& lines) {
        std::string s = randomgame;
        // Swaps the clock and GAMETYPE lines for clock 0, GAMETYPE 2 and the given rules and lives
        // lines.
        return s.replace(0, 20, "0\r\nGAMETYPE= 2\r\n" + lines);
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"parent folder", withgametype1("../Puzzles/tree.tsl"), "plain"},
        {"sub folder", withgametype1("sub/tree.tsl"), "plain"},
        {"backslash", withgametype1("..\\tree.tsl"), "plain"},
        {"absolute", withgametype1(dir.file("Puzzles/tree.tsl")), "plain"},
        {"empty name", withgametype1(""), "plain"},
        {"deleted puzzle file", withgametype1("gone.tsl"), "cannot open"},
        {"zero size", head + "0 x 2\r\n", "outside"},
        {"101 columns", head + "101 x 1\r\n" + std::string(101, '\0') + "\r\n", "outside"},
        {"short solution", head + "3 x 2\r\n\x01\x01"s, "cut short"},
        {"short player grid", randomgame.substr(0, randomgame.find(cells({"#2.", ".#2"})) + 4), "cut short"},
        {"clue count above 50", count51, "outside 0 to 50"},
        {"clue count not the solution's", countdiffers, "differs"},
        {"clue count missing", nocount, "missing"},
        {"tick bytes cut short", shortticks, "cut short"},
        {"player cell above 4", badcell, "cell value 9"},
        {"rules outside 0 to 4", withrules("RULES= 5\r\nLIVES= 1\r\n"), "rules"},
        {"rules line misspelt", withrules("RULES: 2\r\nLIVES= 1\r\n"), "not a saved game"},
        {"size line unreadable", head + "three by two\r\n" + cells({"#..", "##."}) + "\r\n", "GRIDSIZE"},
        {"more lives than the rules give", withrules("RULES= 2\r\nLIVES= 6\r\n"), "lives"},
        {"no lives left", withrules("RULES= 1\r\nLIVES= 0\r\n"), "lives"},
        {"lives line missing", withrules("RULES= 1\r\n"), "lives"},
    };
    // A state distinct from every fixture, so any partial load would show up as a difference.
    setgrid(*g, g->realblock, {"##", "#."});
    setgrid(*g, g->block, {"#.", ".2"});
    g->info.name = "current";
    g->info.file = "current.tsl";
    g->playing = PLAY_RANDOM;
    g->settings.rules = 2;
    g->lives = 3;
    g->settings.gamedir = "/somewhere";
    const std::string before = gamestate(*g);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(load(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(gamestate(*g) == before);
    }
    // No refused file may have opened windows or reached the shell.
    EXPECT_TRUE(shell.log.empty());
    // A file that does not exist is refused without changing anything.
    EXPECT_FALSE(loadgame(*g, dir.file("none.sav")));
    EXPECT_TRUE(gamestate(*g) == before);
}
