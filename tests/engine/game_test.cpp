// SPDX-License-Identifier: GPL-3.0-or-later
// Game start: the rules decision, what every start resets, restart and Play Puzzle.
#include "play.h"

#include <gtest/gtest.h>

using namespace tessels;

// One rules decision: the game mode and rule settings before the start, the start's own fields,
// then the expected rules, lives and settings afterwards.
struct RulesCase {
    const char* name;
    int playing, rules, rdiff;
    int minegram, restore, restorelives; // the start's Minegram level and saved-game restore
    // Expected values after begingame; rulesafter is the rules setting, which a saved-game restore
    // overwrites with its restored value (restore minesweeper: 0 becomes 4).
    int crules, maxlives, lives, minesweeperafter, rulesafter;
};

// Lives before the start are 4, maxlives 6 and the Minegram level a stale 2, so
// "unchanged" and "cleared" are visible.
static const RulesCase rulescases[] = {
    {"minegram level", PLAY_RANDOM, 2, 1, 3, -1, 0, RULES_MINESWEEPER, 1, 1, 3, 2},
    {"minegram picture", PLAY_PUZZLE, 1, 0, 4, -1, 0, RULES_MINESWEEPER, 1, 1, 4, 1},
    {"restore standard", PLAY_PUZZLE, 2, 2, 0, 0, 0, RULES_STANDARD, 9, 4, 0, 0},
    {"restore minesweeper", PLAY_PUZZLE, 0, 0, 0, 4, 1, RULES_MINESWEEPER, 1, 1, 0, 4},
    {"restore arcade easy", PLAY_PUZZLE, 0, 0, 0, 1, 6, RULES_ARCADE, 7, 6, 0, 1},
    {"restore arcade hard", PLAY_PUZZLE, 0, 0, 0, 3, 2, RULES_ARCADE, 3, 2, 0, 3},
    {"puzzle arcade easy", PLAY_PUZZLE, 1, 0, 0, -1, 0, RULES_ARCADE, 7, 7, 0, 1},
    {"puzzle arcade medium", PLAY_PUZZLE, 2, 3, 0, -1, 0, RULES_ARCADE, 5, 5, 0, 2},
    {"puzzle minesweeper", PLAY_PUZZLE, 4, 0, 0, -1, 0, RULES_MINESWEEPER, 1, 1, 0, 4},
    {"puzzle standard ignores rdiff", PLAY_PUZZLE, 0, 3, 0, -1, 0, RULES_STANDARD, 6, 4, 0, 0},
    {"random arcade easy", PLAY_RANDOM, 3, 1, 0, -1, 0, RULES_ARCADE, 7, 7, 0, 3},
    {"random arcade hard", PLAY_RANDOM, 0, 3, 0, -1, 0, RULES_ARCADE, 3, 3, 0, 0},
    {"random minesweeper", PLAY_RANDOM, 0, 4, 0, -1, 0, RULES_MINESWEEPER, 1, 1, 0, 0},
    {"random standard ignores rules", PLAY_RANDOM, 2, 0, 0, -1, 0, RULES_STANDARD, 6, 4, 0, 2},
    {"random challenge", PLAY_RCHALLENGE, 4, 4, 0, -1, 0, RULES_ARCADE, 3, 3, 0, 4},
    {"picture challenge", PLAY_PCHALLENGE, 0, 0, 0, -1, 0, RULES_ARCADE, 3, 3, 0, 0},
    {"editor", PLAY_EDITOR, 3, 3, 0, -1, 0, RULES_STANDARD, 6, 4, 0, 3},
};

// Each case primes the game with stale values, starts a fresh GameStart and checks the rules
// begingame picks; e.g. "random arcade easy" (rdiff 1) gives arcade with maxlives and lives 7,
// while "random standard ignores rules" leaves maxlives 6 and lives 4 untouched.
TEST(StartGame, RulesTable) {
    for (const RulesCase& c : rulescases) {
        SCOPED_TRACE(c.name);
        Play p;
        p.g.settings.rules = c.rules;
        p.g.settings.rdiff = c.rdiff;
        p.g.minesweeper = 2;
        // Arcade beforehand, so a case that ends under standard rules shows crules really was set.
        p.g.crules = RULES_ARCADE;
        p.g.lives = 4;
        p.g.maxlives = 6;
        auto s = std::make_unique<GameStart>();
        // The 2x2 picture must agree with xblocks and yblocks set just below.
        setgrid(p.g, s->picture, {"#.", ".#"});
        s->xblocks = s->yblocks = 2;
        s->playing = c.playing;
        s->minesweeper = c.minegram;
        s->restorerules = c.restore;
        s->restorelives = c.restorelives;
        // begingame takes mode, Minegram level and restore data from the start, not from the game
        // fields set above.
        begingame(p.g, *s);
        EXPECT_EQ(p.g.crules, c.crules);
        EXPECT_EQ(p.g.maxlives, c.maxlives);
        EXPECT_EQ(p.g.lives, c.lives);
        EXPECT_EQ(p.g.minesweeper, c.minesweeperafter);
        EXPECT_EQ(p.g.settings.rules, c.rulesafter);
    }
}

// Seeds undo positions, the mistakes view and a highlighted column with non-default values so the
// reset done by startgame is visible.
TEST(StartGame, EmptiesUndoSwitchesMistakesOffAndBuildsWindows) {
    Play p;
    p.g.undostart = 5;
    p.g.undoindex = 9;
    p.g.redoend = 12;
    p.g.showmistakes = 1;
    p.g.settings.showtimer = 0;
    p.g.hlcol = 1;
    // The solution goes in realblock and the clues are built from it, while the player's grid
    // stays empty.
    setgrid(p.g, p.g.realblock, {"#.", ".#"});
    initclues(p.g, p.g.realblock, p.g.vclues, p.g.hclues, true);
    // A library puzzle with the timer setting off: the clock is still created, then hidden.
    p.g.playing = PLAY_PUZZLE;
    startgame(p.g);
    EXPECT_EQ(p.g.undostart + p.g.undoindex + p.g.redoend, 0);
    EXPECT_EQ(p.g.showmistakes, 0);
    EXPECT_EQ(p.g.vclues.line[0].wrong, 1); // flags recomputed for the empty grid
    EXPECT_EQ(p.g.hlcol, -1);
    // The clock exists even though it is hidden (hideClock is among the expected events).
    EXPECT_TRUE(p.g.timerwnd);
    for (const char* e : {"stateChanged", "createGameWindows", "createClock", "hideClock", "destroyIntro", "menu Playing",
                          "showToolbar"})
        EXPECT_TRUE(p.sh.saw(e)) << e;
    EXPECT_FALSE(commandchecked(p.g, Command::ShowMistakes));
    // The undo history was emptied, so neither direction is available.
    EXPECT_FALSE(commandallowed(p.g, Command::Undo) || commandallowed(p.g, Command::Redo));
    EXPECT_TRUE(commandallowed(p.g, Command::EditThis));
}

// Per mode: which menu is shown, whether a clock appears, and which commands open up; under arcade
// rules (2) the clock shows with the timer setting off, under Minesweeper rules (4) it is hidden,
// and the editor gets no clock at all.
TEST(StartGame, MenuClockAndEditPerState) {
    struct Case { int playing, rules, showtimer; const char* menu; const char* clock; bool editthis, exportnon; };
    const Case cases[] = {
        {PLAY_RANDOM, 0, 1, "menu Playing", "showClock", true, true},
        {PLAY_PUZZLE, 2, 0, "menu Playing", "showClock", true, true},
        {PLAY_PUZZLE, 4, 0, "menu Playing", "hideClock", true, true},
        {PLAY_RCHALLENGE, 0, 0, "menu Challenge", "showClock", false, false},
        {PLAY_PCHALLENGE, 0, 0, "menu Challenge", "showClock", false, false},
        {PLAY_EDITOR, 0, 1, "menu General", nullptr, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playing);
        Play p;
        p.g.settings.rules = c.rules;
        p.g.settings.showtimer = c.showtimer;
        setgrid(p.g, p.g.realblock, {"#"});
        p.g.playing = c.playing;
        // Before any start the intro is on screen, so there is nothing to export.
        EXPECT_FALSE(commandallowed(p.g, Command::ExportNon)); // the intro: no puzzle on screen
        startgame(p.g);
        EXPECT_TRUE(p.sh.saw(c.menu));
        EXPECT_EQ(commandallowed(p.g, Command::EditThis), c.editthis);
        EXPECT_EQ(commandallowed(p.g, Command::ExportNon), c.exportnon);
        // A nullptr clock means no clock event is expected, and then timerwnd must stay false.
        if (c.clock) { EXPECT_TRUE(p.sh.saw(c.clock)); }
        EXPECT_EQ(p.g.timerwnd, c.clock != nullptr);
    }
}

// A clock already present must be destroyed once before the single new one is created.
TEST(StartGame, DestroysThePreviousClock) {
    Play p;
    p.start({"#"});
    p.g.timerwnd = true;
    startgame(p.g);
    EXPECT_EQ(p.sh.count("destroyClock"), 1);
    EXPECT_EQ(p.sh.count("createClock"), 1);
}

// One restart situation: mode, library difficulty, Minegram level, the answer queued for a
// question, and the expected question and outcome.
struct RestartCase {
    const char* name;
    int playing, nonodiff, minesweeper;
    Answer answer;
    const char* question; // nullptr: nothing asked
    bool replayed;        // the same puzzle started again, grid emptied
};

static const RestartCase restartcases[] = {
    {"puzzle in play, yes", PLAY_PUZZLE, 5, 0, Answer::Yes, "ask Restart: Restart this puzzle?", true},
    {"puzzle in play, no", PLAY_PUZZLE, 5, 0, Answer::No, "ask Restart: Restart this puzzle?", false},
    {"puzzle ended", PLAY_NONE, 5, 0, Answer::No, nullptr, true},
    {"minegram picture", PLAY_PUZZLE, 5, 4, Answer::No, nullptr, true},
    // Regenerating is the random generator's (restartgame); the engine's restart leaves it.
    {"random in play", PLAY_RANDOM, 0, 0, Answer::Yes, nullptr, false},
    {"random ended", PLAY_NONE, 0, 0, Answer::Yes, nullptr, false},
    {"minegram level", PLAY_RANDOM, 0, 2, Answer::Yes, nullptr, false},
    {"random picture ended", PLAY_NONE, 0, 4, Answer::No, nullptr, true},
    {"editor", PLAY_EDITOR, 5, 0, Answer::Yes, nullptr, false},
    {"challenge", PLAY_RCHALLENGE, 0, 0, Answer::Yes, nullptr, false},
};

// A mark and a ticked clue are set beforehand so a replay shows up as both being cleared; anything
// other than a replay must leave them as they are.
TEST(Restart, QuestionsPerState) {
    for (const RestartCase& c : restartcases) {
        SCOPED_TRACE(c.name);
        Play p;
        p.start({"#.", "##"});
        p.g.block[0][0] = CELL_BLACK;
        p.g.hclues.line[1].clue[0].ticked = 1;
        p.g.playing = c.playing;
        p.g.info.difficulty = c.nonodiff;
        p.g.minesweeper = c.minesweeper;
        // The queued answer is used only if restart asks; "puzzle ended" queues No yet still
        // replays, because nothing is asked.
        p.sh.answers = {c.answer};
        restart(p.g);
        // A question has to be the first logged event, before any window is rebuilt.
        EXPECT_EQ(p.sh.log.size() > 0 && p.sh.log[0].rfind("ask", 0) == 0, c.question != nullptr);
        if (c.question) { EXPECT_EQ(p.sh.log[0], c.question); }
        if (c.replayed) {
            EXPECT_TRUE(p.sh.saw("createGameWindows"));
            EXPECT_EQ(p.g.block[0][0], CELL_EMPTY);
            EXPECT_EQ(p.g.hclues.line[1].clue[0].ticked, 0);
            EXPECT_EQ(p.g.playing, PLAY_PUZZLE);
        }
        // Replaying a Minegram picture puts its rules back: Minesweeper with one life, level 4
        // kept.
        if (c.replayed && c.minesweeper == 4) {
            EXPECT_EQ(p.g.crules, RULES_MINESWEEPER);
            EXPECT_EQ(p.g.lives, 1);
            EXPECT_EQ(p.g.minesweeper, 4);
        }
        // Without a replay the mode and the player's mark stay as they were.
        if (!c.replayed) {
            EXPECT_FALSE(p.sh.saw("createGameWindows"));
            EXPECT_EQ(p.g.playing, c.playing);
            EXPECT_EQ(p.g.block[0][0], CELL_BLACK);
        }
    }
}

// The rules setting 2 makes the edited picture play as arcade with 5 lives, the same result as
// "puzzle arcade medium" in the rules table.
TEST(StartEdited, PlaysTheDrawnPictureUnderThePuzzleRules) {
    Play p;
    p.g.settings.rules = 2;
    p.g.info.file = "tree.tsl";
    p.start({"...", "..."}, PLAY_EDITOR);
    // Past the 3x2 grid; startedited copies only the used area into the solution.
    p.g.realblock[5][5] = 1; // outside the used area: stays as it is
    setgrid(p.g, p.g.block, {"#.#", ".#."});
    // false drops the library file name; passing true keeps it, as checked at the end.
    startedited(p.g, false);
    EXPECT_EQ(p.g.info.file, ""); // an edited puzzle has no library file
    EXPECT_EQ(gridrows(p.g, p.g.realblock), (std::vector<std::string>{"#.#", ".#."}));
    EXPECT_EQ(p.g.realblock[5][5], 1);
    // The drawing becomes the solution, and the player starts again from an empty grid.
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"...", "..."}));
    // Row 0 of the drawing, "#.#", gives the clue 1 1.
    EXPECT_EQ(clues(p.g.hclues.line[0]), (std::vector<int>{1, 1}));
    EXPECT_EQ(p.g.playing, PLAY_PUZZLE);
    EXPECT_EQ(p.g.crules, RULES_ARCADE);
    EXPECT_EQ(p.g.lives, 5);
    // A picture the library file holds keeps its file.
    p.g.info.file = "tree.tsl";
    p.g.playing = PLAY_EDITOR;
    startedited(p.g, true);
    EXPECT_EQ(p.g.info.file, "tree.tsl");
}

// Every text field is emptied, the difficulty goes back to 5 and the completion record to 0.
TEST(ClearNonoInfo, EmptiesTheInformation) {
    Play p;
    p.g.info.name = "a";
    p.g.info.author = "b";
    p.g.info.comment = "c";
    p.g.info.file = "d.tsl";
    p.g.info.difficulty = 9;
    p.g.info.completed = 1234;
    clearnonoinfo(p.g);
    EXPECT_TRUE(p.g.info.name.empty() && p.g.info.author.empty() && p.g.info.comment.empty() && p.g.info.file.empty());
    EXPECT_EQ(p.g.info.difficulty, 5);
    EXPECT_EQ(p.g.info.completed, 0);
}
