// SPDX-License-Identifier: GPL-3.0-or-later
// Playing through the cell window, the line selectors and the clue displays with
// simulated mouse input, checked through the game state and rendered pixels.
#include "ui/grid_fixture.h"
#include "ui/grid/paint.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace tessels {
namespace {

// Cells are clicked row by row, black cells of the solution with the left button and white ones
// with the right, so the assertion inside the loop proves that only the last click, on the white
// cell (2,2), ends the game.
TEST_F(GridTest, ClickingEveryCellSolvesThePuzzle) {
    start({"#.#", ".#.", "##."});
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 3; x++) {
            ASSERT_EQ(g.playing, PLAY_PUZZLE) << "solved early at " << x << "," << y;
            click(x, y, g.realblock[x][y] ? Qt::LeftButton : Qt::RightButton);
        }
    EXPECT_EQ(g.playing, PLAY_NONE);
    ASSERT_EQ(shell->congrats.size(), 1u);
    // rfind with a start position of 0 can only match at the beginning, so this is a starts-with
    // check on the time line.
    EXPECT_EQ(shell->congrats[0].timeLine.rfind("Completed in a time of ", 0), 0u) << shell->congrats[0].timeLine;
    EXPECT_TRUE(shell->clock.isNull()); // solving destroys the clock
    // (0,1) is white and was right-clicked to CELL_MARKED; a left click would change it if input
    // were still taken, so the unchanged state shows that it is ignored.
    click(0, 1);                         // an ended game takes no input
    EXPECT_EQ(g.block[0][1], CELL_MARKED);
}

TEST_F(GridTest, ADragPaintsEveryCellPassedAsOneUndoStep) {
    start({".....", "#####", "....."});
    QWidget* w = cells();
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, centre(0, 0));
    // The button stays down while the pointer crosses columns 1 to 3, so cells 0 to 3 of row 0
    // turn black and cell 4 stays white.
    for (int x = 1; x <= 3; x++) QTest::mouseMove(w, centre(x, 0));
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, centre(3, 0));
    flush();
    EXPECT_EQ(gridrows(g, g.block)[0], "####.");
    EXPECT_EQ(pixel(w, centre(2, 0).x(), centre(2, 0).y()), rgb(31, 31, 31));
    EXPECT_EQ(pixel(w, centre(4, 0).x(), centre(4, 0).y()), rgb(255, 255, 255));
    undo(g);
    flush();
    EXPECT_EQ(gridrows(g, g.block)[0], ".....");
    EXPECT_EQ(pixel(w, centre(2, 0).x(), centre(2, 0).y()), rgb(255, 255, 255));
    // When undoindex is back at undostart, a single undo has emptied the history, so the whole
    // drag was recorded as one step.
    EXPECT_EQ(g.undoindex, g.undostart) << "the drag was more than one step";
}

TEST_F(GridTest, AnArcadeMistakeCostsALifeAndWarns) {
    g.settings.rules = 1; // Arcade: Easy, 7 lives
    start({"#..", "...", "..#"});
    ASSERT_EQ(g.crules, RULES_ARCADE);
    // Row 1 of the solution is all white, so this default click is a mistake that costs one of the
    // seven lives.
    click(1, 1); // black on a white cell
    EXPECT_EQ(g.lives, 6);
    EXPECT_EQ(g.block[1][1], CELL_EMPTY) << "the mistaken step stays";
    ASSERT_FALSE(shell->message.isNull());
    EXPECT_EQ(shell->message->windowTitle(), "Watch out!");
    EXPECT_EQ(shell->message->textfield->text(), "Boom!");
    EXPECT_TRUE(shell->message->isVisible());
    QTest::mouseClick(shell->message->ok, Qt::LeftButton);
    flush();
    EXPECT_TRUE(shell->message.isNull());
    EXPECT_FALSE(g.mb);
    EXPECT_EQ(g.playing, PLAY_PUZZLE);
}

// With three lives, the third mistake ends the game, so only the first two warnings are dismissed
// inside the loop and the last message is left open for the checks below.
TEST_F(GridTest, TheLastLifeEndsWithTheLargeMessage) {
    g.settings.rules = 3; // Arcade: Hard, 3 lives
    start({"#..", "...", "..#"});
    for (int i = 0; i < 3; i++) {
        click(1, 1);
        if (i < 2) QTest::mouseClick(shell->message->ok, Qt::LeftButton);
        flush();
    }
    EXPECT_EQ(g.playing, PLAY_NONE);
    ASSERT_FALSE(shell->message.isNull());
    EXPECT_EQ(shell->message->windowTitle(), "Challenge failed!");
    EXPECT_EQ(shell->message->textfield->text(), "Boom!!!");
    // At (10, 3) in the middle 140 pixels of a dialog as wide as its caption needs.
    const int dx = (shell->message->width() - MessageDialog::WIDTH) / 2;
    // For a dialog 180 pixels wide with a WIDTH of 140, dx is 20, so the text field must sit at
    // (30, 3).
    EXPECT_EQ(shell->message->textfield->geometry(), QRect(10 + dx, 3, 120, 35));
    QTest::keyClick(shell->message, Qt::Key_Escape); // the close box's way
    flush();
    EXPECT_TRUE(shell->message.isNull());
    EXPECT_TRUE(shell->clock.isNull()) << "closing the message of an ended game removes the clock";
}

// In Minesweeper rules the right button opens a cell, and an opened white cell reads as
// CELL_MARKED.
TEST_F(GridTest, MinesweeperCellsAreRaisedUntilOpened) {
    g.settings.rules = 4;
    start({"#..", "...", "..#"});
    ASSERT_EQ(g.crules, RULES_MINESWEEPER);
    click(1, 1, Qt::RightButton); // opens a white cell
    EXPECT_EQ(g.block[1][1], CELL_MARKED);
    QWidget* w = cells();
    // Cell (x, y) covers pixels x*B to x*B+B-1, so with B = 16 the probes are (24,24) and (31,31)
    // in the opened cell (1,1), and (6,6), (15,8) and (8,15) in the still raised cell (0,0).
    const int B = g.settings.blocksize;
    const QColor face = res().greypen.color(), shadow = rgb(127, 127, 127);
    struct Probe { int x, y; QColor colour; const char* what; };
    const Probe probes[] = {
        {B + B / 2, B + B / 2, rgb(255, 255, 255), "opened cell inside"},
        {2 * B - 1, 2 * B - 1, rgb(255, 255, 255), "opened cell, bottom right"},
        {B / 2 - 2, B / 2 - 2, face, "raised cell inside"},
        {B - 1, B / 2, shadow, "raised cell, right edge"},
        {B / 2, B - 1, shadow, "raised cell, bottom edge"},
    };
    QImage img = image(w);
    for (const Probe& p : probes) EXPECT_EQ(img.pixelColor(p.x, p.y), p.colour) << p.what;
}

TEST_F(GridTest, TheRowSelectorFillsTheRow) {
    g.settings.lineselpos = 2;
    start({"###", "...", "#.#"});
    QWidget* strip = find("vlinewnd");
    ASSERT_TRUE(strip);
    // x = 4 falls inside the strip, and only the y coordinate chooses the row, here the middle of
    // row 2.
    QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, QPoint(4, centre(0, 2).y()));
    flush();
    EXPECT_EQ(gridrows(g, g.block), (std::vector<std::string>{"...", "...", "###"}));
    EXPECT_EQ(g.hlrow, 2);
    QWidget* mini = find("minigridwnd");
    // The mini grid draws cell (1,2) of the 3 x 3 board at this rectangle, so its centre pixel
    // shows the row just filled.
    QRect r = miniblockrect(mini->size(), 1, 2, 3, 3, false);
    EXPECT_EQ(pixel(mini, r.center().x(), r.center().y()), rgb(31, 31, 31));
    // The right button on row 1 sets every cell of that row to the state that gridrows prints as
    // '2'.
    QTest::mouseClick(strip, Qt::RightButton, Qt::NoModifier, QPoint(4, centre(0, 1).y()));
    flush();
    EXPECT_EQ(gridrows(g, g.block)[1], "222");
}

TEST_F(GridTest, ClueTicksByClickAndByDrag) {
    start({"#.", "..", "##", "..", "#."});
    QWidget* disp = find("vclues.dispwnd");
    ASSERT_TRUE(disp);
    CLUELINE& col = g.vclues.line[0];
    // Column 0 reads #, ., #, ., # from top to bottom, which gives three clues of 1.
    ASSERT_EQ(col.count, 3);
    // The middle and the colour of clue i of the column, where its display put it.
    const ClueLayout::Line& laid = cluelayout(true).line[0];
    auto middle = [&](int i) { return QPoint((laid.rc[i].left + laid.rc[i].right) / 2, (laid.rc[i].top + laid.rc[i].bottom) / 2); };
    // The colour is sampled at the clue's top-left corner, and the click is made at its middle.
    auto colour = [&](int i) { return pixel(disp, laid.rc[i].left, laid.rc[i].top); };

    QTest::mouseClick(disp, Qt::LeftButton, Qt::NoModifier, middle(1));
    flush();
    EXPECT_EQ(col.clue[1].ticked, 1);
    EXPECT_EQ(colour(1), rgb(159, 159, 159));
    EXPECT_EQ(colour(0), rgb(255, 255, 255));
    QTest::mouseClick(disp, Qt::LeftButton, Qt::NoModifier, middle(1));
    flush();
    EXPECT_EQ(col.clue[1].ticked, 0);
    EXPECT_EQ(colour(1), rgb(255, 255, 255));

    // A drag from an unticked clue ticks everything it passes; one from a ticked clue unticks.
    QTest::mousePress(disp, Qt::LeftButton, Qt::NoModifier, middle(0));
    QTest::mouseMove(disp, middle(1));
    QTest::mouseMove(disp, middle(2));
    QTest::mouseRelease(disp, Qt::LeftButton, Qt::NoModifier, middle(2));
    flush();
    EXPECT_EQ(col.clue[0].ticked + col.clue[1].ticked + col.clue[2].ticked, 3);
    EXPECT_EQ(colour(2), rgb(159, 159, 159));
    // This drag starts on clue 2, which is ticked, so clues 2 and 1 are unticked and clue 0 keeps
    // its tick.
    QTest::mousePress(disp, Qt::LeftButton, Qt::NoModifier, middle(2));
    QTest::mouseMove(disp, middle(1));
    QTest::mouseRelease(disp, Qt::LeftButton, Qt::NoModifier, middle(1));
    flush();
    EXPECT_EQ(col.clue[0].ticked, 1);
    EXPECT_EQ(col.clue[1].ticked + col.clue[2].ticked, 0);
}

TEST_F(GridTest, ThePointerHighlightsItsColumnAndRowClues) {
    start({"#.#", "###", "#.#"});
    // Hovering over cell (2,1) highlights column 2 and row 1, and the first clue of each is drawn
    // in the highlight colour.
    QTest::mouseMove(cells(), centre(2, 1));
    flush();
    EXPECT_EQ(g.hlcol, 2);
    EXPECT_EQ(g.hlrow, 1);
    const RECT& lit = cluelayout(true).line[2].rc[0];
    const RECT& plain = cluelayout(true).line[0].rc[0];
    QWidget* disp = find("vclues.dispwnd");
    EXPECT_EQ(pixel(disp, lit.left, lit.top), rgb(191, 111, 111));
    EXPECT_EQ(pixel(disp, plain.left, plain.top), rgb(255, 255, 255));
    const RECT& row = cluelayout(false).line[1].rc[0];
    EXPECT_EQ(pixel(find("hclues.dispwnd"), row.left, row.top), rgb(191, 111, 111));
}

TEST_F(GridTest, ShowMistakesOutlinesTheWrongLines) {
    start({"#.", ".#"});
    click(0, 0);
    // Column 0 is # above . in the solution, so a black cell at (0,0) and a marked cell at (0,1)
    // complete it correctly; column 1 is left untouched.
    click(0, 1, Qt::RightButton); // column 0 is finished and right, column 1 is not
    whatswrong(g);
    flush();
    QWidget* disp = find("vclues.dispwnd");
    const int B = g.settings.blocksize;
    EXPECT_EQ(g.vclues.line[0].wrong, 0);
    EXPECT_EQ(pixel(disp, 0, 0), rgb(255, 255, 255)) << "a right line has no outline";
    // x = B is the first pixel of column 1's clue stripe, where the outline of the wrong line is
    // drawn.
    EXPECT_EQ(pixel(disp, B, 0), rgb(0, 0, 0));
    EXPECT_EQ(pixel(disp, 2 * B - 2, cluelayout(true).line[1].extent - 1), rgb(0, 0, 0));
}

TEST_F(GridTest, ShowMistakesOutlinesAWrongLineWithoutClues) {
    start({"#.", "#."}); // column 1 has no clues
    click(1, 1, Qt::RightButton);
    // Column 1 is white in the solution, so one black cell in it makes the line wrong even though
    // the line has no clues.
    click(1, 0); // a black cell in it
    whatswrong(g);
    flush();
    QWidget* disp = find("vclues.dispwnd");
    const int B = g.settings.blocksize;
    ASSERT_EQ(g.vclues.line[1].count, 0);
    EXPECT_EQ(g.vclues.line[1].wrong, 1);
    const int extent = cluelayout(true).line[1].extent;
    ASSERT_GT(extent, 0);
    EXPECT_EQ(pixel(disp, B, 0), rgb(0, 0, 0)) << "no outline";
    EXPECT_EQ(pixel(disp, 2 * B - 2, extent - 1), rgb(0, 0, 0));
    // The cell is right-clicked until it reads CELL_MARKED, at most three times, so the test does
    // not depend on how many presses take a black cell to marked.
    for (int i = 0; i < 3 && g.block[1][0] != CELL_MARKED; i++) click(1, 0, Qt::RightButton);
    flush(); // the column is right again: the outline goes
    EXPECT_EQ(g.vclues.line[1].wrong, 0);
    // The check is "not black" rather than "white" because the pointer's highlight may colour the
    // stripe.
    EXPECT_NE(pixel(disp, B, 0), rgb(0, 0, 0)); // the stripe may be lit by the pointer
}

TEST_F(GridTest, TheCluesFollowTheGridWhenItScrolls) {
    g.settings.lineselpos = 2;
    // The 60 x 30 puzzle is built by hand, with only the top row black, so that it is too wide for
    // the view; initclues then derives the clues from realblock.
    cleargrid(g.realblock);
    g.xblocks = 60;
    g.yblocks = 30;
    for (int x = 0; x < 60; x++) g.realblock[x][0] = 1;
    cleargrid(g.block);
    initclues(g, g.realblock, g.vclues, g.hclues, true);
    g.playing = PLAY_PUZZLE;
    startgame(g);
    flush();
    auto* bar = find<QScrollBar>("ghscroll");
    ASSERT_TRUE(bar && bar->isVisible()) << "60 columns do not fit";
    // The click is 5 pixels from the right end of the bar, and it must scroll exactly one column.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 5, bar->height() / 2));
    flush();
    ASSERT_EQ(g.view.hscrollpos, 1);
    const int B = g.settings.blocksize;
    // Scrolling one column moves the cells, the column clues and the column selector left together
    // by one block.
    EXPECT_EQ(cells()->x(), -B);
    EXPECT_EQ(find("vclues.dispwnd")->x(), -B);
    EXPECT_EQ(find("hlinewnd")->x(), -B);
    // The cell under the viewport's first pixels is now one column further on.
    QWidget* view = find("viewwnd");
    // The viewport's point (B/2, B/2) is mapped into the cell window's coordinates; after the
    // scroll it falls in column 1, not column 0.
    QTest::mouseClick(cells(), Qt::LeftButton, Qt::NoModifier, cells()->mapFrom(view, QPoint(B / 2, B / 2)));
    flush();
    EXPECT_EQ(g.block[1][0], CELL_BLACK);
    EXPECT_EQ(g.block[0][0], CELL_EMPTY);
}

TEST_F(GridTest, TheEditorHasATitleAndNoCluePanels) {
    // The editor starts from g.block, set directly, with no solution and no clue panels.
    setgrid(g, g.block, {"#...", "....", "...."});
    g.playing = PLAY_EDITOR;
    startgame(g);
    flush();
    EXPECT_TRUE(find("editortitlewnd"));
    EXPECT_FALSE(find("vclues.wnd"));
    EXPECT_FALSE(find("hclues.wnd"));
    EXPECT_TRUE(shell->clock.isNull());
    EXPECT_TRUE(find("selgridwnd")) << "the editor keeps its selectors above the grid";
    // The cell at (1,0) is set black and then erased with the right button, and (2,0) is set
    // black, so row 0 ends as "#.#.".
    click(1, 0);
    click(1, 0, Qt::RightButton); // the secondary button erases
    click(2, 0);
    EXPECT_EQ(gridrows(g, g.block)[0], "#.#.");
}

} // namespace
} // namespace tessels
