// SPDX-License-Identifier: GPL-3.0-or-later
// The undo ring: steps, the full ring, redo branches, size changes.
#include "play.h"

#include <gtest/gtest.h>

using namespace tessels;

TEST(Undo, RefusedClickLeavesNoStep) {
    Play p;
    p.g.settings.rules = 1;
    p.start({"#.", ".."});
    // The cell is set black directly, not by a click, so no undo step exists before the right
    // click.
    p.g.block[0][0] = CELL_BLACK;
    p.click(0, 0, MouseButton::Right); // arcade refuses black -> marked
    // The refused click records no step, so undoindex still equals undostart and Undo stays
    // disallowed, yet stateChanged is still seen.
    EXPECT_EQ(p.g.undoindex, p.g.undostart);
    EXPECT_TRUE(p.sh.saw("stateChanged"));
    EXPECT_FALSE(commandallowed(p.g, Command::Undo));
}

TEST(Undo, FullRingKeepsNinetyEightStepsBack) {
    Play p;
    p.start({"##########", "##########", "##########", "##########", "##########", "##########", "##########",
             "##########", "##########", "##########", ".........."});
    // Step s maps to x = s % 10, y = s / 10, so step 51 is (1, 5) and step 52 is (2, 5).
    auto cell = [](int step) { return std::pair{step % 10, step / 10}; };
    for (int step = 0; step < 150; step++) {
        // Steps 100 to 149 go back over cells 0 to 49 (step % 100) and right-click them. The first
        // ten rows are all '#', so every filled cell belongs to the picture.
        auto [x, y] = cell(step % 100);
        p.click(x, y, step < 100 ? MouseButton::Left : MouseButton::Right); // 100 fills, then 50 marks
    }
    Game& g = p.g;
    std::vector<std::vector<std::string>> states;
    int undos = 0;
    // Each pass records the picture before undoing, so states[k] is the picture k undos back from
    // the end and states[0] is the final one.
    while (g.undoindex != g.undostart) {
        states.push_back(p.rows());
        undo(g);
        undos++;
    }
    // 150 steps were taken but only 98 can be undone, leaving 52 fills: block[1][5] (step 51) is
    // black, block[2][5] (step 52) is not.
    EXPECT_EQ(undos, 98);
    // Back at the state after step 52: 52 cells black, no marks.
    EXPECT_EQ(p.g.block[0][0], CELL_BLACK);
    EXPECT_EQ(p.g.block[1][5], CELL_BLACK);
    EXPECT_EQ(p.g.block[2][5], CELL_EMPTY);
    int redos = 0;
    while (g.undoindex != g.redoend) {
        redo(g);
        redos++;
        // Redo number n must give the picture recorded before undo number 99 - n. The first redo
        // matches states[97] and the last matches states[0].
        EXPECT_EQ(p.rows(), states[states.size() - redos]);
    }
    EXPECT_EQ(redos, 98);
    EXPECT_FALSE(commandallowed(g, Command::Redo));
    EXPECT_TRUE(commandallowed(g, Command::Undo));
}

// Two fills, one undo, then a new click at (2, 0) drops the undone fill of (1, 0). The later redo
// changes nothing, leaves "#.#", and logs a single stateChanged.
TEST(Undo, NewStepDiscardsTheRedoBranch) {
    Play p;
    p.start({"###", "..."});
    p.click(0, 0);
    p.click(1, 0);
    undo(p.g);
    p.click(2, 0);
    p.sh.log.clear();
    redo(p.g);
    EXPECT_EQ(p.rows()[0], "#.#");
    EXPECT_EQ(p.sh.log, (std::vector<std::string>{"stateChanged"}));
    EXPECT_TRUE(commandallowed(p.g, Command::Undo));
    EXPECT_FALSE(commandallowed(p.g, Command::Redo));
}

TEST(Undo, NothingAfterTheGameEnded) {
    Play p;
    p.start({"#."});
    // The right-clicked cell shows as "2" in rows.
    p.click(1, 0, MouseButton::Right);
    p.g.playing = PLAY_NONE;
    p.sh.log.clear();
    // Once playing is PLAY_NONE, undo and redo leave the grid as it was and log nothing.
    undo(p.g);
    redo(p.g);
    EXPECT_EQ(p.rows()[0], ".2");
    EXPECT_TRUE(p.sh.log.empty());
}

TEST(Undo, EditorSizeChangeIsRestored) {
    Play p;
    p.start({"#.", ".#"}, PLAY_EDITOR);
    setgrid(p.g, p.g.block, {"#.", ".#"});
    // saveundopos before the width change and checkundopos after it make one step of the change
    // from 2 to 4 columns.
    saveundopos(p.g);
    p.g.xblocks = 4;
    // (3, 1) lies outside the 2-wide grid, so it only shows after redo, as the fourth character of
    // row 1.
    p.g.block[3][1] = CELL_BLACK;
    checkundopos(p.g);
    undo(p.g);
    EXPECT_EQ(p.g.xblocks, 2);
    // Undo restores the width and emits gridSizeChanged as well as the old picture.
    EXPECT_TRUE(p.sh.saw("gridSizeChanged"));
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"#.", ".#"}));
    redo(p.g);
    EXPECT_EQ(p.g.xblocks, 4);
    EXPECT_EQ(p.rows()[1], ".#.#");
}

// Undo computes clue-line flags afresh from the restored grid and repaints the clue displays. Even
// when it restores a solved picture, playing stays PLAY_PUZZLE.
TEST(Undo, RestoringRecomputesFlagsWithoutTheCompletionCheck) {
    Play q;
    q.start({"#", "."});
    q.click(0, 0);
    whatswrong(q.g);
    q.click(0, 1);                       // black where white belongs: the row is wrong
    q.sh.log.clear();
    undo(q.g);
    EXPECT_EQ(q.g.hclues.line[1].wrong, 1); // back to undecided: still flagged
    // Marking (0, 1) and saving a step, then clearing the cell, makes the state that undo restores
    // the solved one: a fill on row 0 and a mark where row 1 is white.
    q.g.block[0][1] = CELL_MARKED;
    saveundopos(q.g);
    q.g.block[0][1] = CELL_EMPTY;
    undo(q.g);                           // restores the solved picture without ending the game
    EXPECT_EQ(q.g.playing, PLAY_PUZZLE);
    // The restored mark fits row 1, so its wrong flag clears.
    EXPECT_EQ(q.g.hclues.line[1].wrong, 0);
    EXPECT_TRUE(q.sh.saw("repaintClueDisplays"));
}
