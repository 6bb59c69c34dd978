// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard as a player meets it in the main window: after every kind of game start
// the keys typed into the window reach the cells; the toolbar's number boxes keep their
// own keys and hand the keyboard back; Tab goes round; dialogs open on what a player
// changes first; leaving a changed drawing asks to save it.
#include "ui/shell_support.h"

#include "files/files.h"
#include "modes/modes.h"
#include "ui/commands.h"
#include "ui/dialogs/librarydialog.h"
#include "ui/dialogs/newgamedialog.h"
#include "ui/dialogs/randomdialog.h"
#include "ui/gridsizewindow.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

namespace tessels {
namespace {

// A key typed on the keyboard: through the main window's platform window, so Qt hands it
// to whatever has the focus, as it does for a real key.
void type(ShellWorld& t, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (!t.w->isActiveWindow()) {
        t.w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(t.w.get()));
    }
    QTest::keyClick(t.w->windowHandle(), k, mods);
    QTest::qWait(1);
}

// Moves the cursor to a cell that is black in the solution (any cell in the editor) and
// types Enter there; true when that cell changed.
bool markbykeys(ShellWorld& t) {
    Game& g = *t.g;
    int tx = 0, ty = 0;
    if (g.playing != PLAY_EDITOR) {
        bool found = false;
        for (int y = 0; y < g.yblocks && !found; y++)
            for (int x = 0; x < g.xblocks && !found; x++)
                if (g.realblock[x][y] == CELL_BLACK) tx = x, ty = y, found = true;
    }
    type(t, Qt::Key_Home);
    type(t, Qt::Key_PageUp);
    for (int i = 0; i < tx; i++) type(t, Qt::Key_D);
    for (int i = 0; i < ty; i++) type(t, Qt::Key_S);
    const int before = g.block[tx][ty];
    type(t, Qt::Key_Return);
    return g.block[tx][ty] != before;
}

void writepuzzle(ShellWorld& t, const std::string& name) {
    Game& g = *t.g;
    auto keep = std::make_unique<Game>();
    setgrid(*keep, keep->realblock, {"##.", ".##", "#.#"});
    keep->info.name = "Keys";
    ASSERT_TRUE(savepuzzlefile(*keep, QDir(QString::fromStdString(g.settings.nonodir.str())).filePath(QString::fromStdString(name)).toStdString(),
                               3, 3, keep->realblock));
}

TEST(Focus, EveryGameStartGivesTheKeyboardToTheCells) {
    struct Path {
        const char* name;
        std::function<void(ShellWorld&)> start;
    };
    const Path paths[] = {
        {"library", [](ShellWorld& t) {
             writepuzzle(t, "keys.tsl");
             onmodal([](QWidget* d) {
                 auto* lib = qobject_cast<LibraryDialog*>(d);
                 ASSERT_TRUE(lib);
                 QTest::mouseClick(lib->playButton(), Qt::LeftButton); // the list opens on the first puzzle
             });
             t.w->command(Command::LoadPuzzle);
         }},
        {"random", [](ShellWorld& t) {
             onmodal([](QWidget* d) {
                 auto* r = qobject_cast<RandomDialog*>(d);
                 ASSERT_TRUE(r);
                 QTest::mouseClick(r->okButton(), Qt::LeftButton);
             });
             t.w->command(Command::NewRandom);
         }},
        {"editor", [](ShellWorld& t) {
             answer(QMessageBox::Ok); // "This will erase the current grid."
             t.w->command(Command::CreatePuzzle);
         }},
        {"challenge", [](ShellWorld& t) {
             RLEVEL& stage = t.g->records.rlevel[0];
             stage.name = "Stage";
             stage.width = stage.height = 6;
             stage.black = 50;
             stage.time = 600000;
             ASSERT_TRUE(startchallenge(*t.g, 0, 3));
         }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        ShellWorld t;
        t.g->settings.rdiff = 0; // standard rules: a mark is never rolled back
        t.startpuzzle({"#.", ".#"}); // a game already on screen, with the keyboard in the toolbar box
        t.w->toolbar()->blocksizebox()->setFocus();
        p.start(t);
        ASSERT_TRUE(waitfor([&] { return t.shell->area && QApplication::activeModalWidget() == nullptr; }));
        t.w->activateWindow(); // as the window manager does once a dialog is gone
        ASSERT_TRUE(waitfor([&] { return QApplication::focusWidget() == t.shell->area->cells(); }));
        EXPECT_TRUE(t.shell->area->keyplay().shown()) << "the cursor shows with the keyboard";
        EXPECT_TRUE(markbykeys(t));
    }
}

TEST(Focus, NumberBoxesKeepTheirKeysAndHandTheKeyboardBack) {
    ShellWorld t;
    t.g->settings.autosize = 0;
    t.startpuzzle({"#..", ".#.", "..#"});
    NumberBox* box = t.w->toolbar()->blocksizebox();
    const std::string before = t.shell->area ? std::string(reinterpret_cast<const char*>(t.g->block), sizeof(Grid)) : "";

    // Typed into the block-size box, digits and play keys stay there; Enter applies and goes back.
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_TRUE(waitfor([&] { return QApplication::focusWidget() == box; }));
    type(t, Qt::Key_A, Qt::ControlModifier);
    for (Qt::Key k : {Qt::Key_2, Qt::Key_4, Qt::Key_D, Qt::Key_Space, Qt::Key_X, Qt::Key_Delete, Qt::Key_Return})
        type(t, k);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(t.g->block), sizeof(Grid)), before) << "no cell changed";
    EXPECT_EQ(t.g->settings.blocksize, 24);
    ASSERT_TRUE(waitfor([&] { return QApplication::focusWidget() == t.shell->area->cells(); }));

    // Tab goes into the box; Escape there goes back to the cells without the exit question.
    type(t, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), box);
    auto seen = answer(QMessageBox::Cancel);
    type(t, Qt::Key_Escape);
    ASSERT_TRUE(waitfor([&] { return QApplication::focusWidget() == t.shell->area->cells(); }));
    QTest::qWait(50);
    EXPECT_FALSE(seen->shown);
    EXPECT_TRUE(t.w->isVisible());
    type(t, Qt::Key_Return);
    EXPECT_EQ(t.g->block[0][0], CELL_BLACK) << "the cells have the keys again";

    // A click on the cells takes the keyboard back from the box.
    box->setFocus();
    QTest::mouseClick(t.shell->area->cells(), Qt::RightButton, {}, QPoint(t.g->settings.blocksize * 2 + 3, 3));
    EXPECT_EQ(QApplication::focusWidget(), t.shell->area->cells());
}

TEST(Focus, TheEditorsGridSizeBoxesAreInTheTabRound) {
    ShellWorld t;
    t.w->command(Command::CreatePuzzle);
    ASSERT_EQ(t.g->playing, PLAY_EDITOR);
    ASSERT_TRUE(waitfor([&] { return QApplication::focusWidget() == t.shell->area->cells(); }));
    GridSizeWindow* size = t.w->toolbar()->gridsize();
    std::vector<QWidget*> round;
    for (int i = 0; i < 4; i++) {
        type(t, Qt::Key_Tab);
        round.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(round, (std::vector<QWidget*>{t.w->toolbar()->blocksizebox(), size->widthbox(), size->heightbox(),
                                            t.shell->area->cells()}));
    // Enter in the width box settles the size and hands the keyboard back.
    type(t, Qt::Key_Tab);
    type(t, Qt::Key_Tab);
    type(t, Qt::Key_A, Qt::ControlModifier);
    type(t, Qt::Key_7);
    type(t, Qt::Key_Return);
    EXPECT_EQ(t.g->xblocks, 7);
    ASSERT_TRUE(waitfor([&] { return QApplication::focusWidget() == t.shell->area->cells(); }));
}

// The arrows moving the choice were seen under a real X server; the offscreen platform
// does not run a radio group's arrow keys.
TEST(Focus, StartNewGameOpensOnTheCheckedChoiceAndEnterStartsIt) {
    ShellWorld t;
    t.g->gametype = GAME_RANDOM;
    NewGameDialog d(*t.shell, t.w.get());
    d.setWindowModality(Qt::ApplicationModal); // as it runs: the main window's keys wait
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    ASSERT_EQ(d.focusWidget(), d.choiceButton(GAME_RANDOM));
    bool random = false;
    onmodal([&](QWidget* next) {
        random = qobject_cast<RandomDialog*>(next) != nullptr;
        next->close();
    }, [&](QWidget* m) { return m != &d; });
    QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(random) << "Enter started the chosen kind";
}

TEST(Focus, ExitWithAChangedDrawingAsksToSaveItFirst) {
    ShellWorld t;
    t.w->command(Command::CreatePuzzle);
    ASSERT_EQ(t.g->playing, PLAY_EDITOR);
    t.g->block[0][0] = CELL_BLACK;
    auto seen = answer(QMessageBox::Cancel);
    EXPECT_FALSE(t.w->close());
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, "Save the changes to this puzzle?");
    EXPECT_EQ(t.g->playing, PLAY_EDITOR);
    EXPECT_EQ(t.g->block[0][0], CELL_BLACK);

    // Save runs Save Puzzle; its cancelled file dialog keeps the program running.
    answer(QMessageBox::Save);
    onmodal([](QWidget* d) { d->close(); }, [](QWidget* d) { return qobject_cast<QMessageBox*>(d) == nullptr; });
    bool closed = t.w->close();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(t.w->isVisible());
}

} // namespace
} // namespace tessels
