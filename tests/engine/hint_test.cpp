// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint command: where it is allowed, what it shows against the solution, when it
// goes away, and that a random game helped by it earns no score.
#include "files/files.h"
#include "play.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace tessels;

namespace {

// Solution of a small puzzle that needs no guessing: rows 3, 1, 1 1; columns 3, 1 1, 1.
const std::vector<std::string> SMALL = {"###", "#..", "#.#"};

// The cells the hint on show names, as (x, y, value).
struct Named { int x, y, value; };
std::vector<Named> named(const Game& g) {
    std::vector<Named> out;
    for (int y = 0; y < g.yblocks; y++)
        for (int x = 0; x < g.xblocks; x++)
            if (g.hintcell[x][y]) out.push_back({x, y, g.hintcell[x][y]});
    return out;
}

int want(const Game& g, int x, int y) { return g.realblock[x][y] == CELL_BLACK ? CELL_BLACK : CELL_MARKED; }

// Every way to place the runs of `clue` in a line of cells 0/1/2 (empty, black, white) that
// keeps the marks; `each` sees every placement as a row of 0 (white) and 1 (black).
void placements(const std::vector<int>& clue, const std::vector<int>& marks,
                const std::function<void(const std::vector<int>&)>& each) {
    const int n = int(marks.size());
    std::vector<int> line(n, 0);
    std::function<void(size_t, int)> place = [&](size_t k, int from) {
        if (k == clue.size()) {
            for (int i = 0; i < n; i++)
                if ((marks[i] == CELL_BLACK && !line[i]) || (marks[i] == CELL_MARKED && line[i])) return;
            each(line);
            return;
        }
        for (int at = from; at + clue[k] <= n; at++) {
            for (int i = at; i < at + clue[k]; i++) line[i] = 1;
            place(k + 1, at + clue[k] + 1);
            for (int i = at; i < at + clue[k]; i++) line[i] = 0;
        }
    };
    place(0, 0);
}

// Checks the hint on show against the solution and the marks: wrong marks exactly when
// there are any; else only undecided cells, each with its solution's value, and for a line
// hint cells of that line that every placement of its clue over the marks agrees on.
void checkhint(const Game& g) {
    std::vector<Named> wrong;
    for (int y = 0; y < g.yblocks; y++)
        for (int x = 0; x < g.xblocks; x++)
            if (g.block[x][y] != CELL_EMPTY && g.block[x][y] != want(g, x, y)) wrong.push_back({x, y, want(g, x, y)});
    const std::vector<Named> cells = named(g);
    ASSERT_FALSE(cells.empty());
    if (!wrong.empty()) {
        ASSERT_EQ(g.hintkind, HINT_WRONGMARK);
        ASSERT_EQ(cells.size(), wrong.size());
        for (size_t i = 0; i < cells.size(); i++) {
            EXPECT_EQ(cells[i].x, wrong[i].x);
            EXPECT_EQ(cells[i].y, wrong[i].y);
            EXPECT_EQ(cells[i].value, wrong[i].value);
        }
        return;
    }
    ASSERT_TRUE(g.hintkind == HINT_LINE || g.hintkind == HINT_PROBE || g.hintkind == HINT_REVEAL) << g.hintkind;
    for (const Named& c : cells) {
        EXPECT_EQ(g.block[c.x][c.y], CELL_EMPTY);
        EXPECT_EQ(c.value, want(g, c.x, c.y)) << c.x << "," << c.y;
    }
    if (g.hintkind != HINT_LINE) {
        EXPECT_EQ(cells.size(), 1u);
        EXPECT_EQ(g.hintrow, -1);
        EXPECT_EQ(g.hintcol, -1);
        return;
    }
    ASSERT_TRUE((g.hintrow >= 0) != (g.hintcol >= 0));
    const bool row = g.hintrow >= 0;
    const int n = row ? g.xblocks : g.yblocks;
    std::vector<int> marks(n);
    for (int i = 0; i < n; i++) marks[i] = row ? g.block[i][g.hintrow] : g.block[g.hintcol][i];
    for (const Named& c : cells) EXPECT_EQ(row ? c.y : c.x, row ? g.hintrow : g.hintcol);
    const std::vector<int> clue = clues(row ? g.hclues.line[g.hintrow] : g.vclues.line[g.hintcol]);
    int count = 0;
    placements(clue, marks, [&](const std::vector<int>& line) {
        count++;
        for (const Named& c : cells) EXPECT_EQ(line[row ? c.x : c.y] ? CELL_BLACK : CELL_MARKED, c.value);
    });
    EXPECT_GT(count, 0);
}

// Marks each cell of the player's grid at random: mostly empty, else right, now and then wrong.
void randommarks(Game& g, std::mt19937& rng, int percentmarked, int percentwrong) {
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++) {
            g.block[x][y] = CELL_EMPTY;
            if (int(rng() % 100) >= percentmarked) continue;
            const bool wrong = int(rng() % 100) < percentwrong;
            const int right = want(g, x, y);
            g.block[x][y] = wrong ? (right == CELL_BLACK ? CELL_MARKED : CELL_BLACK) : right;
        }
}

} // namespace

TEST(Hint, AllowedOnlyWhilePlayingAPuzzleUnderStandardOrArcadeRules) {
    struct Case { const char* what; int playing; int minegram; int rdiff; bool solve; bool allowed; };
    const Case cases[] = {
        {"random, standard", PLAY_RANDOM, 0, 0, false, true},
        {"random, arcade", PLAY_RANDOM, 0, 2, false, true},
        {"random, minesweeper rules", PLAY_RANDOM, 0, SETTING_MINESWEEPER, false, false},
        {"library puzzle", PLAY_PUZZLE, 0, 0, false, true},
        {"random, solved", PLAY_RANDOM, 0, 0, true, false},
        {"puzzle, solved", PLAY_PUZZLE, 0, 0, true, false},
        {"Random Challenge", PLAY_RCHALLENGE, 0, 0, false, false},
        {"Picture Challenge", PLAY_PCHALLENGE, 0, 0, false, false},
        {"editor", PLAY_EDITOR, 0, 0, false, false},
        {"Minegram Beginner", PLAY_RANDOM, 1, 0, false, false},
        {"Minegram Picture", PLAY_PUZZLE, MINEGRAM_PICTURE, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play p;
        p.g.settings.rdiff = c.rdiff;
        p.g.level = 0;
        p.start(SMALL, c.playing, c.minegram);
        if (c.solve) {
            p.fillsolution();
            ASSERT_EQ(checkpattern(p.g), 1);
        }
        EXPECT_EQ(commandallowed(p.g, Command::Hint), c.allowed);
        hint(p.g);
        EXPECT_EQ(p.g.hintkind != HINT_NONE, c.allowed);
        EXPECT_EQ(p.g.hintused, c.allowed ? 1 : 0);
    }
    Play none; // no game yet
    EXPECT_FALSE(commandallowed(none.g, Command::Hint));
}

TEST(Hint, ShowsTheLineAndCellsAndSaysSo) {
    Play p;
    p.start(SMALL);
    hint(p.g);
    ASSERT_EQ(p.g.hintkind, HINT_LINE);
    checkhint(p.g);
    EXPECT_EQ(named(p.g).size(), 3u); // the full top row or left column
    EXPECT_TRUE(p.sh.saw("repaintGrid"));
    const std::string note = hintnote(p.g);
    EXPECT_TRUE(note == "Hint: the clue of row 1 decides 3 cells black." ||
                note == "Hint: the clue of column 1 decides 3 cells black.")
        << note;
    EXPECT_TRUE(p.sh.saw("note " + note));
}

TEST(Hint, WrongMarksComeFirstAndTheNoteCountsThem) {
    Play p;
    p.start(SMALL);
    p.click(1, 1);                      // black where the solution is white
    p.click(0, 0);                      // right
    p.click(2, 1, MouseButton::Right); // right
    hint(p.g);
    ASSERT_EQ(p.g.hintkind, HINT_WRONGMARK);
    checkhint(p.g);
    EXPECT_EQ(hintnote(p.g), "Hint: the framed mark is wrong.");
    p.click(1, 0, MouseButton::Right); // a second wrong mark
    hint(p.g);
    EXPECT_EQ(hintnote(p.g), "Hint: the 2 framed marks are wrong.");
}

// On several puzzles and random mark states (with and without wrong marks), the hint never
// names a cell against the solution, and a line hint names only what its clue forces; from
// marks without mistakes, following the hints solves the puzzle.
TEST(Hint, NeverContradictsTheSolution) {
    std::vector<std::vector<std::string>> puzzles = {SMALL};
    for (const char* name : {"anchor.tsl", "bicycle.tsl", "cactus.tsl"}) {
        auto g = makegame();
        FakeShell sh;
        g->shell = &sh;
        ASSERT_TRUE(loadpuzzlefile(*g, std::string(TESSELS_SOURCE_DIR) + "/data/Puzzles/" + name)) << name;
        puzzles.push_back(gridrows(*g, g->realblock));
    }
    const uint32_t seed = 20261213;
    std::mt19937 rng(seed);
    for (int i = 0; i < 6; i++) {
        const int w = 4 + int(rng() % 12), h = 4 + int(rng() % 12);
        std::vector<std::string> rows(h, std::string(w, '.'));
        for (auto& r : rows)
            for (char& c : r) c = rng() % 100 < 45 ? '#' : '.';
        puzzles.push_back(rows);
    }
    int kinds[5] = {};
    for (size_t k = 0; k < puzzles.size(); k++) {
        for (int round = 0; round < 25; round++) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " puzzle " + std::to_string(k) + " round " +
                         std::to_string(round));
            Play p;
            p.start(puzzles[k]);
            randommarks(p.g, rng, int(rng() % 90), round % 2 ? 0 : 5);
            hint(p.g);
            checkhint(p.g);
            kinds[p.g.hintkind]++;
            EXPECT_TRUE(p.sh.saw("note " + hintnote(p.g)));
            EXPECT_EQ(hintnote(p.g).rfind("Hint: ", 0), 0u);
            // Without wrong marks, go on as a player who follows every hint to the end.
            for (int step = 0; round % 2 && p.g.playing != PLAY_NONE && step < 2000; step++) {
                for (const Named& c : named(p.g)) p.g.block[c.x][c.y] = c.value;
                if (checkpattern(p.g)) break;
                hint(p.g);
                ASSERT_NO_FATAL_FAILURE(checkhint(p.g));
                kinds[p.g.hintkind]++;
            }
            EXPECT_TRUE(round % 2 == 0 || p.g.playing == PLAY_NONE) << "the hints lead to the end";
        }
    }
    // Every kind of hint was met and checked.
    for (int kind : {HINT_WRONGMARK, HINT_LINE, HINT_PROBE, HINT_REVEAL}) EXPECT_GT(kinds[kind], 0) << kind;
}

TEST(Hint, GoesAtTheNextMarkUndoOrGameButTheGameStaysHelped) {
    struct Case { const char* what; std::function<void(Play&)> step; bool newgame; };
    const Case cases[] = {
        {"a click on a cell", [](Play& p) { p.click(2, 2, MouseButton::Right); }, false},
        {"a line selector", [](Play& p) { selectorpointer(p.g, false, Pointer::Press, Play::px(1), MouseButton::Left, {true, false, false}); }, false},
        {"the corner", [](Play& p) { cornerpointer(p.g, MouseButton::Right, {false, true, false}); }, false},
        {"undo", [](Play& p) { undo(p.g); }, false},
        {"a new game", [](Play& p) { startgame(p.g); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play p;
        p.start(SMALL, PLAY_RANDOM);
        p.click(0, 0);
        hint(p.g);
        ASSERT_NE(p.g.hintkind, HINT_NONE);
        p.sh.log.clear();
        c.step(p);
        EXPECT_EQ(p.g.hintkind, HINT_NONE);
        EXPECT_EQ(p.g.hintrow, -1);
        EXPECT_EQ(p.g.hintcol, -1);
        EXPECT_TRUE(named(p.g).empty());
        EXPECT_TRUE(p.sh.saw("note "));
        EXPECT_EQ(p.g.hintused, c.newgame ? 0 : 1);
    }
}

// A random game solved after a hint shows no score and adds no high-score entry; the same
// game without the hint enters the table.
TEST(Hint, RandomGameHelpedByAHintEarnsNoScore) {
    for (bool helped : {false, true}) {
        SCOPED_TRACE(helped ? "helped" : "unhelped");
        Play p;
        p.sh.tick = 1000;
        p.start(std::vector<std::string>(10, "##########"), PLAY_RANDOM);
        if (helped) hint(p.g);
        p.fillsolution();
        p.sh.tick = 61000;
        checktimer(p.g);
        ASSERT_EQ(checkpattern(p.g), 1);
        ASSERT_EQ(p.sh.congrats.size(), 1u);
        const Congratulations& c = p.sh.congrats[0];
        EXPECT_EQ(c.timeLine, "Completed in a time of 00:01:00.");
        EXPECT_EQ(c.scoreLine, helped ? "No score: you used a hint.\n\n" : "You scored 30 points!\n\n");
        EXPECT_EQ(p.sh.saw("askName"), !helped);
        EXPECT_EQ(p.sh.saw("saveHiscores"), !helped);
        EXPECT_EQ(p.g.records.hiscore[0].score, helped ? 0 : 30);
        EXPECT_EQ(p.g.highscore, helped ? -1 : 0);
    }
}

// The commands that only change the view leave the hint on show; all others take it away.
TEST(Hint, OnlyViewCommandsKeepIt) {
    struct Case { Command command; bool keeps; };
    const Case cases[] = {
        {Command::Hint, true},          {Command::ToggleClock, true}, {Command::BlockSizeUp, true},
        {Command::BlockSizeDown, true}, {Command::ApplyBlockSize, true}, {Command::Undo, false},
        {Command::Redo, false},         {Command::ShowMistakes, false}, {Command::Reveal, false},
        {Command::Restart, false},      {Command::Save, false},       {Command::NewGame, false},
    };
    for (const Case& c : cases) EXPECT_EQ(keepshint(c.command), c.keeps) << int(c.command);
}
