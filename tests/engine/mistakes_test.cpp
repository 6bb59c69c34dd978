// SPDX-License-Identifier: GPL-3.0-or-later
// Show-mistakes flags, lives, the loss reveal, Reveal Solution and the message dialog's end.
#include "play.h"

#include <gtest/gtest.h>

using namespace tessels;

// Builds one digit per column's wrong flag, a bar, then one digit per row, so "111|001" means
// every column and only the last row are flagged; a flag above 9 would not print as a digit.
static std::string flags(const Game& g) {
    std::string s;
    for (int x = 0; x < g.xblocks; x++) s += char('0' + g.vclues.line[x].wrong);
    s += '|';
    for (int y = 0; y < g.yblocks; y++) s += char('0' + g.hclues.line[y].wrong);
    return s;
}

TEST(ShowMistakes, FlagsUnfinishedAndWrongLinesOnly) {
    struct Case { std::vector<std::string> grid; const char* flags; };
    // The solution: "#.#" / "..." / "##.".
    const Case cases[] = {
        {{"...", "...", "..."}, "111|111"},   // untouched: also the empty-clue row is flagged
        {{"#2#", "222", "..."}, "111|001"},   // finished rows; columns still undecided
        {{"#2#", "222", "##2"}, "000|000"},
        {{"#2#", "2#2", "#22"}, "000|011"},   // decided but contradicting
        {{"#2#", "222", "2##"}, "101|000"},   // rows match, columns do not
    };
    // The same solution is started for every case and only the player's grid changes, so each
    // expected flag string follows from the grid alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Play p;
        p.start({"#.#", "...", "##."});
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 3; x++) p.g.block[x][y] = c.grid[y][x] == '#' ? 1 : c.grid[y][x] == '2' ? 2 : 0;
        // On a fresh game this call turns the mistake display on, which fills the wrong flags
        // checked next.
        whatswrong(p.g);
        EXPECT_EQ(flags(p.g), c.flags);
    }
}

TEST(ShowMistakes, SwitchRepaintsAndFlagChangesRepaintOnlyWhileOn) {
    Play p;
    p.start({"#", "#"});
    whatswrong(p.g);
    EXPECT_EQ(p.g.showmistakes, 1);
    EXPECT_TRUE(p.sh.saw("repaintClueDisplays") && p.sh.saw("stateChanged"));
    EXPECT_TRUE(commandchecked(p.g, Command::ShowMistakes));
    // With the solution a single column of two black cells, blackening (0, 0) finishes row 0 but
    // leaves column 0 one cell short.
    p.click(0, 0);
    EXPECT_FALSE(p.sh.saw("stripe col 0 erase")); // the column is still unfinished
    EXPECT_TRUE(p.sh.saw("stripe row 0 erase"));    // the row is now right
    // A second call turns the display off again, so later flag changes must stay silent.
    whatswrong(p.g);
    EXPECT_EQ(p.g.showmistakes, 0);
    EXPECT_FALSE(commandchecked(p.g, Command::ShowMistakes));
    p.sh.log.clear();
    // Blackening (0, 1) completes the column, so every flag drops to 0 while nothing striped is
    // logged.
    p.click(0, 1); // solves the puzzle: flags change, nothing repainted
    EXPECT_EQ(flags(p.g), "0|00");
    // Counts log entries that begin with "stripe"; rfind from position 0 only matches a prefix.
    EXPECT_EQ(std::count_if(p.sh.log.begin(), p.sh.log.end(),
                            [](const std::string& e) { return e.rfind("stripe", 0) == 0; }),
              0);
}

// Rules setting 3 starts with 3 lives, so two mistakes leave the game running and the third ends
// it.
TEST(Lives, ArcadeThirdMistakeEndsTheGame) {
    Play p;
    p.g.settings.rules = 3; // Arcade: Hard, 3 lives
    p.start({"#.", ".."});
    for (int mistake = 1; mistake <= 2; mistake++) {
        // Cell (1, 0) is white in the solution, so each left click on it is a mistake that is
        // rolled back, leaving the cell empty and nothing to redo.
        p.click(1, 0);
        EXPECT_EQ(p.g.lives, 3 - mistake);
        EXPECT_EQ(p.g.block[1][0], CELL_EMPTY);
        EXPECT_EQ(p.g.undoindex, p.g.redoend);
        EXPECT_EQ(p.sh.count("message Watch out!: Boom!"), mistake);
        EXPECT_TRUE(p.sh.saw("mainDisabled") && p.sh.saw("repaintClock"));
        EXPECT_EQ(p.g.playing, PLAY_PUZZLE);
        // While the message is open the main window stays disabled; closing it re-enables the
        // window without ending the game.
        closemessage(p.g);
        EXPECT_TRUE(p.sh.saw("mainEnabled"));
        EXPECT_TRUE(p.g.timerwnd); // the game goes on
    }
    p.click(1, 0);
    EXPECT_EQ(p.g.lives, 0);
    EXPECT_EQ(p.g.playing, PLAY_NONE);
    EXPECT_TRUE(p.sh.saw("message Challenge failed!: Boom!!!"));
    EXPECT_TRUE(p.sh.saw("stopClockTimer"));
    EXPECT_EQ(p.g.block[1][0], CELL_BLACK); // the last mistake stays on the grid
    p.sh.log.clear();
    // Only after the game has ended does closing the message clear mb and the clock window and
    // destroy the clock.
    messageclosed(p.g);
    EXPECT_FALSE(p.g.mb || p.g.timerwnd);
    EXPECT_FALSE(p.sh.saw("command Challenge")); // not a Challenge stage
    EXPECT_TRUE(p.sh.saw("destroyClock") && p.sh.saw("stateChanged"));
    EXPECT_FALSE(commandallowed(p.g, Command::Undo));
}

// The command state the window last heard of must not offer Redo of a rolled-back mistake.
TEST(Lives, ARolledBackMistakeLeavesNothingToRedo) {
    // Records, at each stateChanged, whether Redo was allowed at that moment, so the final value
    // is the command state the window last heard of.
    struct Watch : FakeShell {
        bool redo = true;
        void stateChanged() override {
            FakeShell::stateChanged();
            redo = commandallowed(*game, Command::Redo);
        }
    };
    Play p;
    p.g.settings.rules = 3;
    p.start({"#.", ".."});
    Watch w;
    w.game = &p.g;
    // The shell is swapped after start, so the start's own notifications go to the original fake
    // shell.
    p.g.shell = &w;
    // A correct click followed by undo leaves a redo step, which the mistake at (1, 0) must then
    // discard.
    p.click(0, 0);
    undo(p.g); // a redo branch exists before the mistake
    ASSERT_TRUE(w.redo);
    p.click(1, 0);
    EXPECT_EQ(p.g.lives, 2);
    EXPECT_FALSE(commandallowed(p.g, Command::Redo));
    EXPECT_FALSE(w.redo) << "the window still offers Redo";
}

TEST(Lives, LastLifeOfAChallengeStageLeadsToTheStageDialog) {
    Play p;
    p.g.level = 0;
    p.g.records.rlevel[0].time = 60000;
    // A Challenge stage needs a level and a record time set before start; lives are cut to 1 so
    // the first mistake ends the stage.
    p.start({"#.", ".."}, PLAY_RCHALLENGE);
    p.g.lives = 1;
    p.click(1, 0);
    EXPECT_EQ(p.g.crules, RULES_STANDARD);
    EXPECT_TRUE(p.sh.saw("message Challenge failed!: Boom!!!"));
    messageclosed(p.g);
    // Unlike the puzzle loss above, closing the message after a Challenge stage loss sends the
    // Challenge command.
    EXPECT_TRUE(p.sh.saw("command Challenge"));
}

TEST(Lives, MinesweeperLoss) {
    struct Case { const char* name; int playing, minesweeper, rules, rdiff; bool dialog; };
    // Two random and two picture games reach Minesweeper rules either through the Minegram level
    // or through rules setting 4; each starts with one life.
    const Case cases[] = {
        {"Minegram Beginner", PLAY_RANDOM, 1, 0, 4, false},
        {"random puzzle on Minesweeper", PLAY_RANDOM, 0, 0, 4, false},
        {"Minegram Picture", PLAY_PUZZLE, 4, 0, 0, true},
        {"puzzle on Minesweeper", PLAY_PUZZLE, 0, 4, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play p;
        p.g.settings.rules = c.rules;
        p.g.settings.rdiff = c.rdiff;
        p.start({"#.#", ".#."}, c.playing, c.minesweeper);
        ASSERT_EQ(p.g.lives, 1);
        p.click(0, 0, MouseButton::Left);  // a flag on a mine
        p.click(1, 0, MouseButton::Left);  // a flag on a white cell: not judged yet
        p.click(1, 1, MouseButton::Right); // opens a mine
        // The expected rows are the grid after the loss, with the flags kept and the solution
        // shown.
        EXPECT_EQ(p.rows(), (std::vector<std::string>{"#43", ".3."}));
        EXPECT_EQ(p.g.boomx, 1) << "the opened mine is the one that blew up";
        EXPECT_EQ(p.g.boomy, 1);
        EXPECT_EQ(p.g.playing, PLAY_NONE);
        EXPECT_EQ(p.g.lives, 0);
        // Only the two picture games show the loss message and keep a message open; neither kind
        // ever shows the non-fatal warning.
        EXPECT_EQ(p.sh.saw("message Challenge failed!: Boom!!!"), c.dialog);
        EXPECT_EQ(p.g.mb, c.dialog);
        EXPECT_FALSE(p.sh.saw("message Watch out!: Boom!"));
    }
}

TEST(Reveal, AsksAndShowsTheSolution) {
    for (Answer a : {Answer::No, Answer::Yes}) {
        Play p;
        p.start({"#.", ".#"}, PLAY_RANDOM);
        p.g.block[0][0] = CELL_MARKED;
        // The fake shell answers the confirmation with the queued answer.
        p.sh.answers = {a};
        reveal(p.g, RevealMode::Solution);
        EXPECT_TRUE(p.sh.saw("ask Quitter Alert!: Reveal solution?"));
        bool yes = a == Answer::Yes;
        using Rows = std::vector<std::string>;
        // No leaves the marked (0, 0) and the game as they were; Yes writes the solution with
        // white cells marked, ends the game and closes the clock.
        Rows expected = yes ? Rows{"#2", "2#"} : Rows{"2.", ".."};
        EXPECT_EQ(p.rows(), expected);
        EXPECT_EQ(p.g.playing, yes ? PLAY_NONE : PLAY_RANDOM);
        EXPECT_EQ(p.g.timerwnd, !yes);
        EXPECT_EQ(p.g.boomx, -1) << "no mine blew up";
        EXPECT_EQ(p.sh.saw("repaintGrid") && p.sh.saw("stateChanged"), yes);
        if (yes) {
            EXPECT_FALSE(commandallowed(p.g, Command::Undo)); // the game ended
        }
    }
}

TEST(MessageClosed, OnlyAnEndedGameIsCleanedUp) {
    Play p;
    // Rules setting 1 has lives to spare, so one mistake opens the warning message while the game
    // goes on.
    p.g.settings.rules = 1;
    p.start({"#.", ".."});
    p.click(1, 0);
    ASSERT_TRUE(p.g.mb);
    p.sh.log.clear();
    messageclosed(p.g);
    EXPECT_FALSE(p.g.mb);
    // With the game still running, closing the message only re-enables the main window: the log
    // holds exactly that one entry.
    EXPECT_EQ(p.sh.log, (std::vector<std::string>{"mainEnabled"}));
}
