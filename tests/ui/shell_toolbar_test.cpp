// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar strip: the block-size box, the status window, the editor's grid-size
// window, the Challenge look, and the file dialogs of its open and save buttons.
#include "shell_support.h"

#include "files/files.h"
#include "ui/clockwindow.h"
#include "ui/commands.h"
#include "ui/gamearea.h"
#include "ui/gridsizewindow.h"
#include "ui/statuswindow.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace tessels {
namespace {

// Replaces the box's text by `text` as typed.
void type(QWidget* box, const QString& text) {
    // The focus comes first so that the key clicks below reach this box. Ctrl+A then Backspace
    // empties the box whatever it held, so the typed text replaces the old text instead of adding
    // to it. An empty `text` leaves the box cleared, which is the case the tests use to see what
    // an empty box does.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(box, text);
}

// Moves the focus away from whatever box has it.
void leave(ShellWorld& world) {
    // The New button is given strong focus so that setFocus can take the focus off a number box.
    // The box then sees its focus leave, which is when the tests expect an empty or too-small
    // entry to settle. The short wait lets the events that follow run.
    world.w->toolbar()->newbutton()->setFocusPolicy(Qt::StrongFocus);
    world.w->toolbar()->newbutton()->setFocus();
    QTest::qWait(1);
}

// Each case sets the highlighted column and row directly. The position text is one-based, so
// column 2, row 4 reads "3 , 5". A negative index shows as x, and two negatives show nothing. The
// size text stays "(15 x 10)" through every case.
TEST(ShellStatus, ShowsTheGridSizeAndTheCellUnderThePointer) {
    ShellWorld world;
    StatusWindow* status = world.w->toolbar()->status();
    struct Case {
        int col, row;
        QString pos;
    };
    const Case cases[] = {{2, 4, "3 , 5"}, {-1, 4, "x , 5"}, {2, -1, "3 , x"}, {-1, -1, ""}, {0, 0, "1 , 1"}};
    world.g->xblocks = 15;
    world.g->yblocks = 10;
    for (const Case& c : cases) {
        world.g->hlcol = c.col;
        world.g->hlrow = c.row;
        EXPECT_EQ(status->postext(), c.pos) << c.col << "," << c.row;
        EXPECT_EQ(status->sizetext(), "(15 x 10)");
    }
}

TEST(ShellStatus, PaintsThePositionOnlyWhenThereIsOne) {
    ShellWorld world;
    world.startpuzzle({"#.#", "###"});
    StatusWindow* status = world.w->toolbar()->status();
    // Counts the pixels in the position rectangle that differ from its top-left pixel, which is
    // taken as the background; zero means nothing was drawn there.
    auto inked = [&] {
        QImage img = status->grab().toImage();
        QRect r = StatusWindow::posrect();
        QRgb bg = img.pixel(r.left(), r.top());
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); y++)
            for (int x = r.left(); x <= r.right(); x++) n += img.pixel(x, y) != bg;
        return n;
    };
    // With both indices negative there is no position, so the rectangle must stay blank. Column 2,
    // row 1 must put more than 10 pixels of ink there.
    world.g->hlcol = world.g->hlrow = -1;
    EXPECT_EQ(inked(), 0);
    world.g->hlcol = 2;
    world.g->hlrow = 1;
    EXPECT_GT(inked(), 10);
}

TEST(ShellStatus, SitsAtTheRightEndAndFurtherOutInTheEditor) {
    ShellWorld world;
    world.startpuzzle({"#."});
    world.w->resize(800, 600);
    QTest::qWait(1);
    // The expected x comes from the client width. In play it is the width minus 102, but never
    // less than 250. In the editor it is the width minus 100 plus 48, with a floor of 440. For a
    // client 798 wide that gives 696, then 746. The editor check reuses the width measured in
    // play.
    int w = world.w->client()->width();
    EXPECT_EQ(world.w->toolbar()->status()->pos(), QPoint(std::max(w - 100 - 2, 250), 2));
    world.editor();
    EXPECT_EQ(world.w->toolbar()->status()->pos(), QPoint(std::max(w - 100 + 48, 440), 2));
}

// Each case gets a fresh world that starts from block size 14. The middle column is the block size
// while the box still has focus: an empty box or a value below 7 leaves 14, 150 is cut to 99 at
// once, and 30 applies at once. The last column is the value after the focus leaves, where empty
// and too small both become 7, and the box's own number must match it.
TEST(ShellBlockSize, TypedNumbersFollowTheBoxRules) {
    struct Case {
        QString typed;
        int whiletyped; // blocksize right after typing
        int afterleaving;
    };
    const Case cases[] = {
        {"", 14, 7},     // cleared: nothing until the box is left, then 7
        {"5", 14, 7},    // below 7: the same
        {"150", 99, 99}, // beyond 99: cut to 99
        {"30", 30, 30},
    };
    for (const Case& c : cases) {
        ShellWorld world;
        world.g->settings.autosize = 0; // a window resize would pick its own size
        world.startpuzzle({"#.", ".#"});
        // A known starting size of 14 lets the middle column show whether the typing changed the
        // size at all.
        world.w->toolbar()->setblocksize(14);
        NumberBox* box = world.w->toolbar()->blocksizebox();
        type(box, c.typed);
        EXPECT_EQ(world.g->settings.blocksize, c.whiletyped) << c.typed.toStdString();
        leave(world);
        EXPECT_EQ(world.g->settings.blocksize, c.afterleaving) << c.typed.toStdString();
        EXPECT_EQ(box->number(), c.afterleaving) << c.typed.toStdString();
    }
}

// The boxes stay hidden during play. After the switch to the editor they are shown and hold the
// game's grid size as it stands at that point.
TEST(ShellGridSize, OnlyTheEditorHasTheGridSizeBoxes) {
    ShellWorld world;
    GridSizeWindow* boxes = world.w->toolbar()->gridsize();
    world.startpuzzle({"#."});
    EXPECT_FALSE(boxes->isVisible());
    world.g->xblocks = world.g->yblocks = 12;
    world.editor();
    EXPECT_TRUE(boxes->isVisible());
    EXPECT_EQ(boxes->widthbox()->number(), world.g->xblocks);
    EXPECT_EQ(boxes->heightbox()->number(), world.g->yblocks);
}

// The width box and the height box follow rules like those of the block-size box, except that an
// emptied width box settles at 1 once it is left, not at 7.
TEST(ShellGridSize, TypedSizesChangeTheGridAsOneUndoStep) {
    ShellWorld world;
    world.g->xblocks = world.g->yblocks = 12;
    world.editor();
    GridSizeWindow* boxes = world.w->toolbar()->gridsize();
    // The check at the end that this starting height was not 99 is what makes the second undo a
    // real test.
    const int height = world.g->yblocks;

    type(boxes->widthbox(), "2"); // 2 applies at once
    EXPECT_EQ(world.g->xblocks, 2);
    type(boxes->widthbox(), ""); // an empty box waits for the box to be left
    EXPECT_EQ(world.g->xblocks, 2);
    leave(world);
    EXPECT_EQ(world.g->xblocks, 1); // a crop can leave one column; typing can too
    EXPECT_EQ(boxes->widthbox()->number(), 1);
    type(boxes->widthbox(), "2");

    // The grid takes 99 at once while the box still shows 150; only leaving the box rewrites its
    // text to 99.
    type(boxes->heightbox(), "150"); // beyond 99: cut to 99
    EXPECT_EQ(world.g->yblocks, 99);
    EXPECT_EQ(boxes->heightbox()->number(), 150);
    leave(world);
    EXPECT_EQ(boxes->heightbox()->number(), 99);

    // Each change is one undo step: typing 30 went through 3.
    type(boxes->heightbox(), "30");
    EXPECT_EQ(world.g->yblocks, 30);
    // Typing "30" is two keystrokes, so the first undo goes back to the 3 that the first key made.
    world.w->command(Command::Undo);
    EXPECT_EQ(world.g->yblocks, 3);
    // The second undo goes past 3 to the 99 set before the typing.
    world.w->command(Command::Undo);
    EXPECT_EQ(world.g->yblocks, 99);
    EXPECT_NE(height, 99);
}

// Undo and Redo start disabled on a fresh puzzle. Each click is paired with a dismiss() armed
// first, because the click opens a modal window whose own event loop would otherwise block the
// test. The poll closes that window and records its title, and the title shows which command the
// button sent.
TEST(ShellToolbar, ButtonsSendTheirCommands) {
    ShellWorld world;
    world.startpuzzle({"#.", ".#"});
    Toolbar* tb = world.w->toolbar();
    EXPECT_FALSE(tb->button(Command::Undo)->isEnabled());
    EXPECT_FALSE(tb->button(Command::Redo)->isEnabled());
    auto seen = dismiss();
    QTest::mouseClick(tb->button(Command::Save), Qt::LeftButton);
    waitfor([&] { return seen->shown; });
    EXPECT_EQ(seen->title, "Save Game");
    seen = dismiss();
    QTest::mouseClick(tb->newbutton(), Qt::LeftButton);
    waitfor([&] { return seen->shown; });
    EXPECT_EQ(seen->title, "Start New Game");
}

// The challenge bar is switched by setting the view flag and then telling the shell of the change.
// The New button then takes the End Challenge text and a wider geometry at the left end, and Open
// and Save go disabled. Switching back restores all of them.
TEST(ShellToolbar, ChallengeLookAndBack) {
    ShellWorld world;
    Toolbar* tb = world.w->toolbar();
    world.startpuzzle({"#.", ".#"}, PLAY_RCHALLENGE);
    world.g->view.challengebar = true;
    world.shell->changed(CHANGE_CHALLENGEBAR);
    EXPECT_EQ(tb->newbutton()->text(), "End Challenge");
    EXPECT_EQ(tb->newbutton()->geometry(), QRect(0, 2, 83, 22));
    EXPECT_FALSE(tb->button(Command::Open)->isEnabled()); // by the commands' conditions
    EXPECT_FALSE(tb->button(Command::Save)->isEnabled());
    world.startpuzzle({"#.", ".#"}, PLAY_PUZZLE);
    world.g->view.challengebar = false;
    world.shell->changed(CHANGE_CHALLENGEBAR);
    EXPECT_EQ(tb->newbutton()->text(), "New");
    EXPECT_EQ(tb->newbutton()->geometry(), QRect(52, 2, 36, 22));
    EXPECT_TRUE(tb->button(Command::Open)->isEnabled());
    EXPECT_TRUE(tb->button(Command::Save)->isEnabled());
}

// Confirms the next file dialog with `path` under name filter `filter`.
std::shared_ptr<Seen> choosefile(const QString& path, const QString& filter = QString()) {
    // The poll acts on whichever modal window shows first. A window that is not a file dialog is
    // closed so the test does not hang, and `seen` still records its title for the test to check.
    auto seen = std::make_shared<Seen>();
    onmodal([seen, path, filter](QWidget* w) {
        seen->shown = true;
        seen->title = w->windowTitle();
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg) {
            w->close();
            return;
        }
        if (!filter.isEmpty()) dlg->selectNameFilter(filter);
        dlg->selectFile(path);
        // QFileDialog keeps accept() protected, so it is reached through QDialog, where it is
        // public. The call is virtual, so the file dialog's own accept still runs, just as if OK
        // had been pressed.
        static_cast<QDialog*>(dlg)->accept();
    });
    return seen;
}

// Saves a 3 by 3 puzzle with its middle cell marked, then loads the save over a different 2 by 2
// puzzle. The solution rows and the marked cell must both come back, and play resumes as a puzzle.
// The save must also record the world's folder as the game directory.
TEST(ShellFiles, SaveGameAndLoadItBack) {
    ShellWorld world;
    world.startpuzzle({"#.#", ".#.", "#.#"});
    world.g->block[1][1] = CELL_BLACK;
    const QString path = world.path("saved.sav");
    // Armed before the command, since Save runs the file dialog modally and returns only after the
    // poll accepts it.
    choosefile(path);
    world.w->command(Command::Save);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(QString::fromLocal8Bit(world.g->settings.gamedir.c_str()), world.dir.path());

    world.startpuzzle({"##", "##"});
    choosefile(path);
    world.w->command(Command::LoadGame);
    EXPECT_EQ(world.g->playing, PLAY_PUZZLE);
    EXPECT_EQ(gridrows(*world.g, world.g->realblock), std::vector<std::string>({"#.#", ".#.", "#.#"}));
    EXPECT_EQ(world.g->block[1][1], CELL_BLACK);
}

TEST(ShellFiles, ARefusedSavedGameIsReportedAndChangesNothing) {
    ShellWorld world;
    world.startpuzzle({"##", "#."});
    // The saved game states a 500 by 3 grid. The test expects the load to be refused with a
    // message naming the file, and the puzzle in play to stay unchanged.
    world.writetext("broken.sav", "0\r\nGAMETYPE= 2\r\nGRIDSIZE= 500 x 3\r\n");
    choosefile(world.path("broken.sav"));
    std::shared_ptr<Seen> message;
    // The message-box poll is armed from a zero timer, which fires only once command() spins an
    // event loop, that is, while the file dialog is up. Until then `message` stays null, hence the
    // null checks below.
    QTimer::singleShot(0, [&] { message = answer(QMessageBox::Ok); });
    world.w->command(Command::LoadGame);
    waitfor([&] { return message && message->shown; });
    ASSERT_TRUE(message && message->shown);
    EXPECT_EQ(message->title, "Load Game");
    EXPECT_TRUE(message->text.contains("broken.sav"));
    EXPECT_EQ(gridrows(*world.g, world.g->realblock), std::vector<std::string>({"##", "#."}));
}

// The size is set again after editor(), so the saved grid is 3 by 2 whatever the switch left. The
// corner cells (0,0) and (2,1) are marked.
TEST(ShellFiles, EditorSavesAPuzzleFileOrABitmap) {
    ShellWorld world;
    world.g->xblocks = 3;
    world.g->yblocks = 2;
    world.editor();
    world.g->xblocks = 3;
    world.g->yblocks = 2;
    world.g->block[0][0] = world.g->block[2][1] = CELL_BLACK;
    world.g->info.name = "Corners"; // named: Save Puzzle goes straight to the file dialog

    // The bitmap filter writes a bitmap even under a name ending in .tsl, and keeps info.file.
    const QString bmp = world.path("Puzzles/picture.tsl");
    choosefile(bmp, "Bitmap (*.bmp)");
    // The bitmap read back has one pixel per cell: marked cells are black and empty cells white.
    world.key(Qt::Key_S, Qt::ControlModifier);
    QImage img(bmp, "BMP");
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(3, 2));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(2, 1), qRgb(0, 0, 0));
    EXPECT_TRUE(world.g->info.file.empty());

    const QString tsl = world.path("Puzzles/mine.tsl");
    choosefile(tsl, "Tessel Puzzle File (*.tsl)");
    world.key(Qt::Key_S, Qt::ControlModifier);
    // After the puzzle-file save, info.file keeps only the file name without its folder. Loading
    // the file into a separate game gives back the two marked corners.
    EXPECT_EQ(world.g->info.file.str(), "mine.tsl");
    auto g2 = makegame();
    ASSERT_TRUE(loadpuzzlefile(*g2, tsl.toStdString()));
    EXPECT_EQ(gridrows(*g2, g2->realblock), std::vector<std::string>({"#..", "..#"}));
    EXPECT_EQ(world.g->drawstate, -1);
}

// Ctrl+T hides a clock that counts up; an arcade count-down stays shown, as its close box keeps it.
TEST(ShellClock, CtrlTHidesTheClockUnlessItCountsDown) {
    // Each case builds its own world. The action is triggered directly, after checking that it
    // carries Ctrl+T. In both cases the second trigger must leave the clock shown, so toggling
    // back restores a hidden clock and never hides a count-down.
    struct Case { int rules; bool hides; };
    for (Case c : {Case{0, true}, Case{2, false}}) {
        SCOPED_TRACE(c.rules);
        ShellWorld world;
        world.g->settings.rules = c.rules;
        world.g->settings.showtimer = 1;
        world.startpuzzle({"#..", ".#.", "..#"});
        ClockWindow* clock = world.shell->clock;
        ASSERT_TRUE(clock);
        ASSERT_TRUE(clock->isVisible());
        QAction* toggle = world.w->action(Command::ToggleClock);
        ASSERT_NE(toggle, nullptr);
        EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        toggle->trigger();
        EXPECT_EQ(clock->isVisible(), !c.hides);
        toggle->trigger();
        EXPECT_TRUE(clock->isVisible());
    }
}

TEST(ShellClock, TheClockSitsInTheToolbarBesideTheStatusAndNeverTakesTheFocus) {
    ShellWorld world;
    world.g->settings.showtimer = 1;
    world.startpuzzle({"#..", ".#.", "..#"});
    world.w->activateWindow();
    world.startpuzzle({"##.", ".#.", "..#"}); // a second start makes a new clock
    ClockWindow* clock = world.shell->clock;
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_FALSE(clock->isWindow()) << "part of the main window, not a window of its own";
    EXPECT_EQ(clock->window(), world.w.get());
    EXPECT_EQ(clock->parentWidget(), world.w->toolbar());
    // These focus checks follow the second start: the main window stays active, and the keyboard
    // goes to the game area's cells, not to the clock.
    EXPECT_EQ(QApplication::activeWindow(), world.w.get());
    EXPECT_NE(QApplication::focusWidget(), clock);
    EXPECT_EQ(QApplication::focusWidget(), world.shell->area->cells()) << "the new game's cells have the keyboard";
    // Within the toolbar strip, left of the status window: nothing of the game is covered.
    const QRect status = world.w->toolbar()->status()->geometry();
    // The clock's right edge must not pass the status window's left edge, and its bottom must stay
    // within the toolbar height.
    EXPECT_LE(clock->geometry().right(), status.left());
    EXPECT_LE(clock->geometry().bottom(), Toolbar::HEIGHT);
    // It follows the window: a wider window moves it with the status window.
    const int before = clock->x();
    // Widening the window by 200 must move the clock by exactly 200, along with the status window.
    world.w->resize(world.w->width() + 200, world.w->height());
    QTest::qWait(1);
    EXPECT_EQ(clock->x(), before + 200);
}

} // namespace
} // namespace tessels

namespace tessels {
namespace {

// Each case calls a shell writer through a member pointer on a fresh program folder. The file must
// be absent before the call and present afterwards, in the folder the world made.
TEST(ShellRecords, TheShellWritesEachRecordFileInTheProgramFolder) {
    ShellWorld world;
    const std::pair<void (QtShell::*)(), const char*> cases[] = {
        {&QtShell::saveSettings, "WTessels.ini"}, {&QtShell::saveHiscores, "hiscores.dat"},
        {&QtShell::saveBestTimes, "mgtimes.dat"}};
    for (const auto& [write, file] : cases) {
        ASSERT_FALSE(QFile::exists(world.path(file))) << file;
        (world.shell.get()->*write)();
        EXPECT_TRUE(QFile::exists(world.path(file))) << file;
    }
}

TEST(ShellRecords, AFailedWriteTellsThePlayerTheFileAndWhy) {
    ShellWorld world;
    world.startpuzzle({"#..", ".##"});
    // A folder where the file belongs cannot be replaced by a file: every write fails.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { world.shell->saveSettings(); }, "WTessels.ini"},
        {[&] { world.shell->saveHiscores(); }, "hiscores.dat"},
        {[&] { world.shell->saveBestTimes(); }, "mgtimes.dat"},
        {[&] { world.shell->rewritePuzzle(world.path("Puzzles/two.tsl").toStdString()); }, "Puzzles/two.tsl"},
    };
    for (const auto& [write, file] : cases) {
        SCOPED_TRACE(file);
        // A directory with content at the file's path makes the write fail. For the last case,
        // mkpath also creates the Puzzles folder. The check afterwards shows that the failed write
        // left that directory in place.
        ASSERT_TRUE(QDir().mkpath(world.path(file) + "/kept"));
        // Armed before the write, because the error box is modal and write() returns only after
        // the poll presses OK. The expected text begins with the full path, a colon and then the
        // reason.
        auto seen = answer(QMessageBox::Ok);
        write();
        ASSERT_TRUE(seen->shown);
        EXPECT_EQ(seen->title, "Error");
        EXPECT_TRUE(seen->text.startsWith("Could not save " + world.path(file) + ": ")) << seen->text.toStdString();
        EXPECT_TRUE(QFileInfo(world.path(file) + "/kept").isDir());
    }
}

// The puzzle file is written by hand: five header lines, a COMPLETED line, six grid bytes and a
// line end. Rewriting must change only the COMPLETED value, to the game's 4321. The second file
// differs in one grid byte, so it no longer matches the puzzle in play and must stay byte for byte
// as it was.
TEST(ShellRecords, RewritePuzzleChangesOnlyTheBestTimeOfTheSamePuzzle) {
    ShellWorld world;
    world.startpuzzle({"#..", ".##"});
    world.g->info.name = "Two rows";
    world.g->info.completed = 4321;
    const QString path = world.path("Puzzles/two.tsl");
    const QByteArray head = "Old name\r\nGRIDSIZE= 3 x 2\r\nDIFFICULTY= 7\r\nAnne\r\nnote\r\n";
    // The explicit length of 8 keeps the zero bytes, where a plain C string would end.
    const QByteArray grid = QByteArray("\x01\x00\x00\x00\x01\x01\r\n", 8);
    auto put = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    put(head + "COMPLETED= 0\r\n" + grid);
    world.shell->rewritePuzzle(path.toStdString());
    EXPECT_EQ(bytes(), head + "COMPLETED= 4321\r\n" + grid);
    // A file that no longer holds the puzzle in play is left alone, and the player told why.
    const QByteArray other = head + "COMPLETED= 0\r\n" + QByteArray("\x01\x01\x00\x00\x01\x01\r\n", 8);
    put(other);
    auto seen = answer(QMessageBox::Ok);
    world.shell->rewritePuzzle(path.toStdString());
    EXPECT_TRUE(seen->shown);
    EXPECT_TRUE(seen->text.contains("no longer holds this puzzle")) << seen->text.toStdString();
    EXPECT_EQ(bytes(), other);
}

// postCommand only queues the command. Right after the call the game is still in no play state,
// and it becomes the editor once the event loop runs the command.
TEST(ShellRecords, PostedCommandsRunFromTheEventLoop) {
    ShellWorld world;
    world.shell->postCommand(Command::CreatePuzzle);
    EXPECT_EQ(world.g->playing, PLAY_NONE);
    EXPECT_TRUE(waitfor([&] { return world.g->playing == PLAY_EDITOR; }));
}

// After the grid size is changed directly, gridSizeChanged() must bring both editor boxes and the
// status window's size text up to date.
TEST(ShellGridSize, AGridSizeChangedElsewhereShowsInTheBoxes) {
    ShellWorld world;
    world.editor();
    world.g->xblocks = 17;
    world.g->yblocks = 9;
    world.shell->gridSizeChanged();
    EXPECT_EQ(world.w->toolbar()->gridsize()->widthbox()->number(), 17);
    EXPECT_EQ(world.w->toolbar()->gridsize()->heightbox()->number(), 9);
    EXPECT_EQ(world.w->toolbar()->status()->sizetext(), "(17 x 9)");
}

} // namespace
} // namespace tessels
