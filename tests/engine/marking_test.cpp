// SPDX-License-Identifier: GPL-3.0-or-later
// Marking cells and filling lines: refusals per rules, positions that are
// ignored, drags as undo steps, line selectors and the select-all corner.
#include "play.h"

#include <gtest/gtest.h>

using namespace tessels;

struct RefusalCase {
    int setting; // rules setting of the puzzle: 0 standard, 1 arcade, 4 minesweeper
    int before, value, after;
};

// Cell (0, 0) is white in the solution; lives are plentiful so a mistake only costs one.
static const RefusalCase refusalcases[] = {
    {0, CELL_BLACK, CELL_MARKED, CELL_MARKED}, {0, CELL_MARKED, CELL_BLACK, CELL_BLACK},
    {0, CELL_BLACK, CELL_EMPTY, CELL_EMPTY},   {1, CELL_BLACK, CELL_MARKED, CELL_BLACK},
    {1, CELL_MARKED, CELL_BLACK, CELL_MARKED}, {1, CELL_MARKED, CELL_EMPTY, CELL_EMPTY},
    {1, CELL_BLACK, CELL_EMPTY, CELL_EMPTY},   {1, CELL_EMPTY, CELL_BLACK, CELL_BLACK},
    {4, CELL_MARKED, CELL_EMPTY, CELL_MARKED}, {4, CELL_MARKED, CELL_BLACK, CELL_MARKED},
    {4, CELL_BLACK, CELL_MARKED, CELL_BLACK},  {4, CELL_BLACK, CELL_EMPTY, CELL_EMPTY},
    {4, CELL_EMPTY, CELL_MARKED, CELL_MARKED},
};

TEST(SetBlock, RefusalsPerRules) {
    for (const RefusalCase& c : refusalcases) {
        SCOPED_TRACE(testing::Message() << c.setting << ": " << c.before << " -> " << c.value);
        Play p;
        p.g.settings.rules = c.setting;
        p.start({".#", "##"});
        p.g.lives = 50;
        p.g.block[0][0] = c.before;
        setblock(p.g, Play::px(0), Play::px(0), c.value);
        EXPECT_EQ(p.g.block[0][0], c.after);
        EXPECT_EQ(p.sh.saw("repaintCell 0 0"), c.after != c.before);
    }
}

TEST(SetBlock, PositionsOutsideTheGridOrTheVisibleAreaAreIgnored) {
    struct Case { int px, py; bool taken; };
    // 3 x 2 cells of 10 pixels; the grid window shows 2 x 2 cells scrolled one column right.
    const Case cases[] = {
        {15, 5, true}, {29, 19, true}, {30, 5, false} /* the closing edge pixel */,
        {5, 20, false}, {-3, 5, false}, {5, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py);
        Play p;
        p.start({"###", "###"});
        setblock(p.g, c.px, c.py, CELL_BLACK);
        EXPECT_EQ(p.sh.saw("repaintCell " + std::to_string(c.px / 10) + " " + std::to_string(c.py / 10)), c.taken);
    }
    Play p;
    p.start({"###", "###"});
    p.g.view.hscrollpos = 1;
    p.g.view.gwxsize = 11; // one cell shown: column 1
    setblock(p.g, 15, 5, CELL_BLACK); // 15 - 10 < 10
    setblock(p.g, 25, 5, CELL_BLACK); // 25 - 10 is not below 10
    EXPECT_EQ(p.rows()[0], ".#.");
}

TEST(SetBlock, SameValueRunsNoChecks) {
    Play p;
    p.start({"#."});
    whatswrong(p.g);
    p.g.block[0][0] = CELL_BLACK;
    p.g.hclues.line[0].wrong = 0; // stale on purpose: a check would repaint it
    p.sh.log.clear();
    setblock(p.g, Play::px(0), Play::px(0), CELL_BLACK);
    EXPECT_TRUE(p.sh.log.empty());
}

TEST(SetBlock, EditorStoresNoMarksAndJudgesNothing) {
    Play p;
    p.start({".."}, PLAY_EDITOR);
    p.g.block[0][0] = CELL_BLACK;
    p.click(0, 0, MouseButton::Right); // the secondary button erases
    p.click(1, 0, MouseButton::Right);
    EXPECT_EQ(p.rows()[0], "..");
    EXPECT_TRUE(fillline(p.g, false, 0, CELL_MARKED, false, true) == false);
    EXPECT_EQ(p.rows()[0], "..");
    EXPECT_EQ(p.g.drawstate, 3);
}

TEST(CellPointer, ButtonsPickTheDragValue) {
    struct Case { int swap; int before; MouseButton button; bool otherheld; int after; };
    const Case cases[] = {
        {0, CELL_EMPTY, MouseButton::Left, false, CELL_BLACK}, {0, CELL_BLACK, MouseButton::Left, false, CELL_EMPTY},
        {0, CELL_EMPTY, MouseButton::Right, false, CELL_MARKED}, {0, CELL_MARKED, MouseButton::Right, false, CELL_EMPTY},
        {0, CELL_BLACK, MouseButton::Right, true, CELL_EMPTY}, {1, CELL_EMPTY, MouseButton::Right, false, CELL_BLACK},
        {1, CELL_EMPTY, MouseButton::Left, false, CELL_MARKED}, {0, CELL_EMPTY, MouseButton::Middle, false, CELL_EMPTY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.swap << " " << c.before << " " << int(c.button) << " " << c.otherheld);
        Play p;
        p.start({"##"});
        p.g.settings.swapbuttons = c.swap;
        p.g.block[0][0] = c.before;
        Buttons3 held{c.button == MouseButton::Left || c.otherheld, c.button == MouseButton::Right || c.otherheld};
        cellpointer(p.g, Pointer::Press, 5, 5, c.button, held);
        EXPECT_EQ(p.g.block[0][0], c.after);
    }
}

TEST(CellPointer, OneDragIsOneUndoStep) {
    Play p;
    p.start({"##########", ".........."});
    p.drag(0, 9, 0);
    EXPECT_EQ(p.rows()[0], "##########");
    undo(p.g);
    EXPECT_EQ(p.rows()[0], "..........");
    EXPECT_TRUE(commandallowed(p.g, Command::Redo));
    redo(p.g);
    EXPECT_EQ(p.rows()[0], "##########");
}

TEST(CellPointer, NothingWhileNoGameIsInProgress) {
    Play p;
    p.start({"#"});
    p.g.playing = PLAY_NONE;
    p.click(0, 0);
    cellpointer(p.g, Pointer::Leave, 0, 0, MouseButton::None, {});
    EXPECT_EQ(p.g.block[0][0], CELL_EMPTY);
    EXPECT_TRUE(p.sh.log.empty());
}

TEST(CellPointer, MistakeInADragUndoesTheWholeDragAndLeavesNoRedo) {
    Play p;
    p.g.settings.rules = 3; // arcade, 3 lives
    p.start({"##.#", "...."});
    p.click(0, 1, MouseButton::Right); // an earlier, correct step
    p.drag(0, 2, 0);                    // the third cell is white in the solution
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"....", "2..."}));
    EXPECT_EQ(p.g.lives, 2);
    EXPECT_TRUE(p.sh.saw("message Watch out!: Boom!"));
    EXPECT_TRUE(p.g.mb);
    EXPECT_EQ(p.g.undoindex, p.g.redoend);
    redo(p.g);
    EXPECT_EQ(p.rows()[0], "....");
    undo(p.g);
    EXPECT_EQ(p.rows()[1], "....");
}

TEST(FillLine, OverwriteAndMinesweeperRules) {
    struct Case { int setting; int value; bool overwrite; const char* after; bool mistake; };
    // The row before: black, marked, empty, empty; the solution "#..#".
    const Case cases[] = {
        {0, CELL_BLACK, false, "#2##", false}, {0, CELL_EMPTY, true, "....", false},
        {0, CELL_MARKED, true, "2222", false}, {1, CELL_BLACK, false, "#2##", true},
        {1, CELL_MARKED, false, "#222", true}, {4, CELL_EMPTY, true, "#2..", false},
        {4, CELL_MARKED, true, "#222", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << " " << c.value << " " << c.overwrite);
        Play p;
        p.g.settings.rules = c.setting;
        p.start({"#..#", "####"});
        p.g.block[0][0] = CELL_BLACK;
        p.g.block[1][0] = CELL_MARKED;
        int lives = p.g.lives;
        EXPECT_EQ(fillline(p.g, false, 0, c.value, c.overwrite, true), c.mistake);
        EXPECT_EQ(p.rows()[0], c.after);
        EXPECT_EQ(p.g.drawstate, c.value + 3);
        EXPECT_EQ(p.g.lives, lives); // the caller takes the life
    }
}

TEST(FillLine, IndexOutsideTheGridDoesNothing) {
    Play p;
    p.start({"##", "##"});
    EXPECT_FALSE(fillline(p.g, false, 2, CELL_BLACK, true, true));
    EXPECT_FALSE(fillline(p.g, true, -1, CELL_BLACK, true, true));
    EXPECT_TRUE(p.sh.log.empty());
}

TEST(Selector, PressesDragsAndClears) {
    Play p;
    p.start({"###", "###", "###"});
    Buttons3 left{true, false, false}, both{true, true, false};
    p.g.block[1][1] = CELL_MARKED;
    // A left press on row 0 fills its empty cells; dragging on fills only empty cells of row 1.
    selectorpointer(p.g, false, Pointer::Press, Play::px(0), MouseButton::Left, left);
    selectorpointer(p.g, false, Pointer::Move, Play::px(1), MouseButton::None, left);
    selectorpointer(p.g, false, Pointer::Release, Play::px(1), MouseButton::Left, {});
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"###", "#2#", "..."}));
    EXPECT_EQ(p.g.hlrow, 1);
    // Right pressed while left is held clears the column, black cells included; the drag overwrites.
    selectorpointer(p.g, true, Pointer::Press, Play::px(0), MouseButton::Right, both);
    selectorpointer(p.g, true, Pointer::Move, Play::px(1), MouseButton::None, both);
    selectorpointer(p.g, true, Pointer::Release, Play::px(1), MouseButton::Right, left);
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"..#", "..#", "..."}));
    undo(p.g);
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"###", "#2#", "..."}));
}

TEST(Corner, FillsEveryRowWithOneCheckAndOneLife) {
    Play p;
    p.g.settings.rules = 1; // arcade: 7 lives
    p.start({"#.", ".#"});
    cornerpointer(p.g, MouseButton::Left, Buttons3{true, false, false});
    EXPECT_EQ(p.g.lives, 6); // two wrong cells, one life
    EXPECT_EQ(p.rows(), (std::vector<std::string>{"..", ".."}));
    EXPECT_EQ(p.g.playing, PLAY_PUZZLE);

    Play q;
    q.start({"##", "##"});
    cornerpointer(q.g, MouseButton::Left, Buttons3{true, false, false});
    EXPECT_EQ(q.g.playing, PLAY_NONE); // solved by the single check after the fill
    EXPECT_EQ(q.sh.count("congratulations"), 1);
}
