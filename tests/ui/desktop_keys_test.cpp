// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play through key events on the main window: the cursor, marking keys,
// a held key marking its path as one undo step, clue ticks, and no clash with the
// accelerator table.
#include "ui/shell_support.h"
#include "ui/grid/keyplay.h"

#include "ui/commands.h"

namespace tessels {
namespace {

// A ShellWorld with helpers for keyboard play. press and release send only the key-down or the
// key-up, so a test can hold a key while other keys are typed.
struct KeyWorld : ShellWorld {
    KeyPlay& keys() { return shell->area->keyplay(); }
    // This is the widget with the focus, or the main window while nothing has it, so a key goes
    // where Qt would deliver a real one.
    QWidget* target() { return QApplication::focusWidget() ? QApplication::focusWidget() : w.get(); }
    void press(Qt::Key k) { QTest::keyPress(target(), k); }
    void release(Qt::Key k) { QTest::keyRelease(target(), k); }
    // This overload shares its name with the KeyPlay accessor above. It types each key in turn
    // through ShellWorld::key.
    void keys(std::initializer_list<Qt::Key> ks) {
        for (Qt::Key k : ks) key(k);
    }
    QWidget* cells() { return w->findChild<QWidget*>("gamewnd"); }
};

// The grid is 4 cells wide and 3 high. D, Right and L move right; S and J move down; W and K move
// up; A, H and Left move left; End, PageDown, Home and PageUp jump to the last column, last row,
// first column and first row. A move past an edge leaves the cursor where it is.
TEST(KeyPlay, TheCursorMovesAndStaysOnTheGrid) {
    KeyWorld t;
    t.startpuzzle({"#...", "....", "...#"});
    EXPECT_TRUE(t.keys().shown()) << "the cells have the keyboard from the start, and the cursor shows";
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int x, y;
    };
    const Step steps[] = {
        {Qt::Key_D, Qt::NoModifier, 1, 0},    {Qt::Key_Right, Qt::NoModifier, 2, 0},
        {Qt::Key_L, Qt::NoModifier, 3, 0},    {Qt::Key_D, Qt::NoModifier, 3, 0}, // the right edge holds
        {Qt::Key_S, Qt::NoModifier, 3, 1},    {Qt::Key_J, Qt::NoModifier, 3, 2},
        {Qt::Key_S, Qt::NoModifier, 3, 2},    {Qt::Key_W, Qt::NoModifier, 3, 1},
        {Qt::Key_K, Qt::NoModifier, 3, 0},    {Qt::Key_A, Qt::NoModifier, 2, 0},
        {Qt::Key_H, Qt::NoModifier, 1, 0},    {Qt::Key_Left, Qt::NoModifier, 0, 0},
        {Qt::Key_End, Qt::NoModifier, 3, 0},  {Qt::Key_PageDown, Qt::NoModifier, 3, 2},
        {Qt::Key_Home, Qt::NoModifier, 0, 2}, {Qt::Key_PageUp, Qt::NoModifier, 0, 0},
        {Qt::Key_D, Qt::ShiftModifier, 3, 0}, // five cells, cut at the edge
    };
    for (const Step& s : steps) {
        t.key(s.key, s.mods);
        // The trace is opened after the key, so a failed position check names the key and
        // modifiers that led to it.
        SCOPED_TRACE(QKeySequence(s.key | s.mods).toString().toStdString());
        EXPECT_EQ(t.keys().x(), s.x);
        EXPECT_EQ(t.keys().y(), s.y);
    }
    EXPECT_TRUE(t.keys().shown());
    // The cursor ends at (3,0), so row 0 and column 3 carry the highlight.
    EXPECT_EQ(t.g->hlrow, 0) << "the clues of the cursor's lines are highlighted";
    EXPECT_EQ(t.g->hlcol, 3);
}

// A single D puts the cursor on (1,0), which is empty in the solution. Each step below works on
// that one cell, starting from the value the step before it left.
TEST(KeyPlay, MarkingKeysActLikeTheMouseButtons) {
    KeyWorld t;
    t.startpuzzle({"#..", "...", "..#"});
    struct Step {
        Qt::Key key;
        int value;
    };
    const Step steps[] = {
        {Qt::Key_Return, CELL_BLACK}, {Qt::Key_Return, CELL_EMPTY},   // black, again clears
        {Qt::Key_Space, CELL_MARKED}, {Qt::Key_Enter, CELL_BLACK},    // standard rules: straight to black
        {Qt::Key_Delete, CELL_EMPTY}, {Qt::Key_X, CELL_MARKED},
        {Qt::Key_Backspace, CELL_EMPTY},
    };
    t.key(Qt::Key_D);
    for (const Step& s : steps) {
        t.key(s.key);
        SCOPED_TRACE(QKeySequence(s.key).toString().toStdString());
        EXPECT_EQ(t.g->block[1][0], s.value);
    }
    // The buttons are swapped, yet Return still makes the cell black.
    t.g->settings.swapbuttons = 1; // keys name what they do: the button swap does not change them
    t.key(Qt::Key_Return);
    EXPECT_EQ(t.g->block[1][0], CELL_BLACK);
}

// Row 0 is empty in the solution. The held Space marks (0,0), and each D marks the cell it lands
// on, up to column 3. In gridrows' output a marked cell reads 2.
TEST(KeyPlay, AHeldKeyMarksThePathAsOneUndoStep) {
    KeyWorld t;
    t.startpuzzle({".....", "#####", "....."});
    t.press(Qt::Key_Space);
    // A key-press event with its auto-repeat flag set, as the platform sends while a key is held
    // down.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(t.target(), &repeat); // auto-repeat of a held key stays one mark
    t.keys({Qt::Key_D, Qt::Key_D, Qt::Key_D});
    t.release(Qt::Key_Space);
    t.key(Qt::Key_D); // moving after the release marks nothing
    EXPECT_EQ(gridrows(*t.g, t.g->block)[0], "2222.");
    // One undo restores the whole row, and undoindex falls back to undostart. The path therefore
    // made a single undo step, and nothing older is left to undo.
    undo(*t.g);
    EXPECT_EQ(gridrows(*t.g, t.g->block)[0], ".....");
    EXPECT_EQ(t.g->undoindex, t.g->undostart) << "the held key was more than one step";
    redo(*t.g);
    EXPECT_EQ(gridrows(*t.g, t.g->block)[0], "2222.");

    // A Shift jump with a held key marks every cell it passes.
    t.keys({Qt::Key_Home, Qt::Key_S});
    // The cursor is at (0,1). Return is held while Shift+D jumps four cells, so row 1 turns black
    // from column 0 to column 4.
    t.press(Qt::Key_Return);
    t.key(Qt::Key_D, Qt::ShiftModifier);
    t.release(Qt::Key_Return);
    EXPECT_EQ(gridrows(*t.g, t.g->block)[1], "#####");
    // This undo removes only the jump. The earlier marks in row 0 stay.
    undo(*t.g);
    EXPECT_EQ(gridrows(*t.g, t.g->block)[1], ".....");
    EXPECT_EQ(gridrows(*t.g, t.g->block)[0], "2222.");
}

// The cursor starts at (0,0). Row 0 and column 0 each read "#.#", which gives them two clues of 1.
// R acts on the cursor's row and C on its column.
TEST(KeyPlay, TickKeysTickAndUntickTheCursorsLines) {
    KeyWorld t;
    t.startpuzzle({"#.#", "...", "#.#"});
    t.key(Qt::Key_R);
    EXPECT_EQ(t.g->hclues.line[0].count, 2);
    EXPECT_TRUE(t.g->hclues.line[0].clue[0].ticked && t.g->hclues.line[0].clue[1].ticked);
    EXPECT_FALSE(t.g->vclues.line[0].clue[0].ticked);
    t.key(Qt::Key_C);
    EXPECT_TRUE(t.g->vclues.line[0].clue[0].ticked);
    // With every clue of the row ticked, R unticks them all.
    t.key(Qt::Key_R);
    EXPECT_FALSE(t.g->hclues.line[0].clue[0].ticked || t.g->hclues.line[0].clue[1].ticked);
    t.g->hclues.line[0].clue[0].ticked = 1; // one ticked by the mouse: the key ticks the rest
    t.key(Qt::Key_R);
    EXPECT_TRUE(t.g->hclues.line[0].clue[0].ticked && t.g->hclues.line[0].clue[1].ticked);
}

// After D the cursor frames cell (1,0). At (B+1, B/2) is the frame's red left edge, and the middle
// of the cell stays white.
TEST(KeyPlay, TheCursorIsDrawnAndAMouseClickHidesIt) {
    KeyWorld t;
    t.startpuzzle({"#..", "...", "..#"});
    t.key(Qt::Key_D);
    QTest::qWait(1);
    const int B = t.g->settings.blocksize;
    QImage shot = t.cells()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(B + 1, B / 2), QColor(230, 30, 30)) << "the left side of the frame";
    EXPECT_EQ(shot.pixelColor(B + B / 2, B / 2), QColor(255, 255, 255)) << "the cell shows through";
    // A left click on the middle of cell (2,2) hides the cursor and moves it there, so the next
    // key starts from (2,2).
    QTest::mouseClick(t.cells(), Qt::LeftButton, Qt::NoModifier, QPoint(2 * B + B / 2, 2 * B + B / 2));
    EXPECT_FALSE(t.keys().shown());
    shot = t.cells()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(B + 1, B / 2), QColor(255, 255, 255));
    t.key(Qt::Key_A); // the keys go on from the clicked cell
    EXPECT_EQ(t.keys().x(), 1);
    EXPECT_EQ(t.keys().y(), 2);
}

// Each command-table row that has a key is compared with every keyboard-play binding, both alone
// and with Shift.
TEST(KeyPlay, NoKeyIsAnAcceleratorAndUpDownStillSizeTheBlocks) {
    KeyWorld t;
    int accelerators = 0;
    for (const CommandRow& r : commandtable()) {
        if (r.key.isEmpty()) continue;
        accelerators++;
        for (const KeyBinding& b : keyplaykeys()) {
            EXPECT_NE(r.key, QKeySequence(b.key)) << QKeySequence(b.key).toString().toStdString();
            EXPECT_NE(r.key, QKeySequence(Qt::SHIFT | b.key)) << QKeySequence(b.key).toString().toStdString();
        }
    }
    // This holds the loop to a real table: at least 25 rows were checked.
    EXPECT_GE(accelerators, 25);
    t.g->settings.autosize = 0;
    t.startpuzzle({"#..", "...", "..#"});
    // S moves the cursor to row 1, which lets the test show that Up and Down leave it there.
    t.key(Qt::Key_S);
    const int size = t.g->settings.blocksize;
    t.key(Qt::Key_Up);
    EXPECT_EQ(t.g->settings.blocksize, size + 1);
    t.key(Qt::Key_Down);
    EXPECT_EQ(t.g->settings.blocksize, size);
    EXPECT_EQ(t.keys().y(), 1) << "Up and Down do not move the cursor";
    // Ctrl with a keyboard-play letter stays the accelerator's: Ctrl+R opens the random dialog.
    auto seen = dismiss();
    // dismiss closes the dialog that opens and records that it was shown.
    t.key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(waitfor([&] { return seen->shown; }));
    EXPECT_FALSE(t.g->hclues.line[1].count > 0 && t.g->hclues.line[1].clue[0].ticked);
}

// Each row is typed from column 0: Return on a black solution cell and Space on an empty one, then
// D. After every row but the last, S moves the cursor down.
TEST(KeyPlay, APuzzleIsSolvedWithTheKeyboardAlone) {
    KeyWorld t;
    const std::vector<std::string> rows = {".##.", "#..#", "####", "#..#"};
    t.startpuzzle({".##.", "#..#", "####", "#..#"});
    std::shared_ptr<Seen> congratulated;
    for (int y = 0; y < 4; y++) {
        t.key(Qt::Key_Home);
        for (int x = 0; x < 4; x++) {
            // The game must still be running before each key. A solve that comes too early fails
            // here and names the cell.
            ASSERT_EQ(t.g->playing, PLAY_PUZZLE) << "solved early at " << x << "," << y;
            // The answer to the congratulation box is set up only before the final key, since that
            // key completes the solution and raises the box.
            if (x == 3 && y == 3) congratulated = dismiss();
            t.key(rows[y][x] == '#' ? Qt::Key_Return : Qt::Key_Space);
            t.key(Qt::Key_D);
        }
        if (y < 3) t.key(Qt::Key_S);
    }
    ASSERT_TRUE(congratulated);
    EXPECT_TRUE(waitfor([&] { return congratulated->shown; }));
    // The solved game stops play.
    EXPECT_EQ(t.g->playing, PLAY_NONE);
}

} // namespace
} // namespace tessels
