// SPDX-License-Identifier: GPL-3.0-or-later
// The Hint command on screen: its menu item and key put the hint on the grid and a note
// in the toolbar strip; the next mark takes both away. The hint's colour stands apart
// from the player's cell colours.
#include "shell_support.h"
#include "ui/commands.h"
#include "ui/grid/hintpaint.h"
#include "ui/grid/widgets.h"
#include "ui/resources.h"

#include <QLabel>

#include <cmath>

using namespace tessels;

namespace {

QWidget* cellwindow(ShellWorld& world) { return world.shell->area->findChild<QWidget*>("gamewnd"); }

// The colour of a pixel of the cell window as it is painted now.
QColor pixel(ShellWorld& world, int x, int y) { return cellwindow(world)->grab().toImage().pixelColor(x, y); }

// A point near the corner of the first clue cell of line `index` on the column (or row)
// clue display, as painted now.
QColor cluepixel(ShellWorld& world, bool column, int index) {
    auto* d = world.shell->area->findChild<ClueDisplay*>(column ? "vclues.dispwnd" : "hclues.dispwnd");
    const RECT& rc = d->cluelayout().line[index].rc[0];
    return d->grab().toImage().pixelColor(rc.left + (rc.right - rc.left) / 6, rc.top + (rc.bottom - rc.top) / 6);
}

double distance(QColor a, QColor b) {
    return std::hypot(a.red() - b.red(), std::hypot(a.green() - b.green(), a.blue() - b.blue()));
}

} // namespace

TEST(GridHint, TheGameMenuItemShowsTheHintOnTheGridUntilTheNextMark) {
    ShellWorld world;
    world.g->settings.autosize = 0;
    world.startpuzzle({"###", "#..", "#.#"}, PLAY_RANDOM);
    world.shell->area->keyplay().setshown(false); // the keyboard cursor's frame is not the hint's
    QAction* item = world.w->menuitem(MenuBar::Playing, Command::Hint);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    ASSERT_TRUE(item->isEnabled());
    const int B = world.g->settings.blocksize;
    const QColor hintc = hintcolour(*world.g);
    const QColor white = colourof(world.g->settings.colour[0]);
    // The frame of cell (0, 0) and the middle of cell (1, 1), on the top row and left column.
    ASSERT_EQ(pixel(world, 2, 2), white);
    ASSERT_EQ(pixel(world, B + B / 2, B + B / 2), white);

    // The first hint of a random game asks whether its score may go.
    auto asked = answer(QMessageBox::Ok);
    item->trigger();
    QTest::qWait(1);
    EXPECT_TRUE(asked->shown);
    EXPECT_EQ(asked->text, "Taking a hint gives up the score for this game. Continue?");
    ASSERT_EQ(world.g->hintkind, HINT_LINE);
    EXPECT_EQ(world.g->hintused, 1);
    EXPECT_EQ(pixel(world, 2, 2), hintc);                         // the line's outline and the cell's frame
    EXPECT_EQ(pixel(world, B / 2, B / 2), hintc);                 // the filled square: this cell is black
    EXPECT_EQ(pixel(world, B + B / 2, B + B / 2), white);         // a cell outside the hint
    // The line's clues share its wash until the hint goes.
    const bool column = world.g->hintcol >= 0;
    const int line = column ? world.g->hintcol : world.g->hintrow;
    const QColor washed = cluepixel(world, column, line);
    EXPECT_NE(washed, cluepixel(world, column, line == 0 ? 1 : 0));
    EXPECT_LT(distance(washed, hintc), distance(cluepixel(world, column, line == 0 ? 1 : 0), hintc));
    QLabel* note = world.w->toolbar()->note();
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->toolTip().startsWith("Hint: the clue of ")) << note->toolTip().toStdString();

    QTest::mouseClick(cellwindow(world), Qt::RightButton, Qt::NoModifier, QPoint(B + B / 2, B + B / 2));
    QTest::qWait(1);
    EXPECT_EQ(world.g->hintkind, HINT_NONE);
    EXPECT_EQ(pixel(world, 2, 2), white);
    EXPECT_FALSE(note->isVisible());
    EXPECT_NE(cluepixel(world, column, line), washed);

    world.key(Qt::Key_H, Qt::ControlModifier); // the key does the same
    EXPECT_EQ(world.g->hintkind, HINT_LINE);
    EXPECT_EQ(pixel(world, 2, 2), hintc);
    world.w->action(Command::ShowMistakes)->trigger(); // any other command takes it away
    EXPECT_EQ(world.g->hintkind, HINT_NONE);
    EXPECT_EQ(pixel(world, 2, 2), white);
}

TEST(GridHint, ScrollsTheHintIntoView) {
    ShellWorld world;
    world.g->settings.autosize = 0;
    world.g->settings.blocksize = 20;
    // A 99 x 99 puzzle with one black cell in the bottom-right corner.
    world.g->xblocks = world.g->yblocks = 99;
    cleargrid(world.g->realblock);
    cleargrid(world.g->block);
    world.g->realblock[98][98] = CELL_BLACK;
    initclues(*world.g, world.g->realblock, world.g->vclues, world.g->hclues, true);
    world.g->playing = PLAY_PUZZLE;
    startgame(*world.g);
    QTest::qWait(1);
    world.g->block[97][97] = CELL_BLACK; // a wrong mark far from the top-left corner
    ASSERT_EQ(world.g->view.hscrollpos, 0);
    ASSERT_EQ(world.g->view.vscrollpos, 0);
    world.w->action(Command::Hint)->trigger();
    QTest::qWait(1);
    ASSERT_EQ(world.g->hintkind, HINT_WRONGMARK);
    const int cols = world.g->view.gwxsize / 20, lines = world.g->view.gwysize / 20;
    ASSERT_LT(cols, 97);
    EXPECT_LE(world.g->view.hscrollpos, 97);
    EXPECT_GT(world.g->view.hscrollpos + cols, 97);
    EXPECT_LE(world.g->view.vscrollpos, 97);
    EXPECT_GT(world.g->view.vscrollpos + lines, 97);
}

TEST(GridHint, TheColourStandsApartFromTheCellColours) {
    auto g = makegame();
    const QColor first = hintcolour(*g);
    for (int k = 0; k < 3; k++) EXPECT_GE(distance(first, colourof(g->settings.colour[k])), 120) << k;
    // A background of nearly the first choice's colour moves the hint to another colour.
    g->settings.colour[0] = uint32_t(first.red() + 10) | uint32_t(first.green()) << 8 | uint32_t(first.blue()) << 16;
    const QColor second = hintcolour(*g);
    EXPECT_NE(second, first);
    for (int k = 0; k < 3; k++) EXPECT_GE(distance(second, colourof(g->settings.colour[k])), 120) << k;
}
