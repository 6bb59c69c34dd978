// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: menu bars per play state, accelerator keys reaching their
// commands under their conditions, the close question and the minimum sizes.
#include "shell_support.h"

#include "solver/solver.h"
#include "ui/commands.h"
#include "ui/gridsizewindow.h"
#include "ui/helpwindow.h"
#include "ui/intro.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>
#include <QTextBrowser>

namespace tessels {
namespace {

// The texts of a popup's items as the menu shows them (a key behind a tab),
// separators as "-", submenus by title.
QStringList itemtexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) {
        QString text = a->isSeparator() ? QString("-") : a->text();
        // The key is added behind a tab in native text, as the menu shows it, e.g. "&Save
        // Puzzle\tCtrl+S".
        if (!a->shortcut().isEmpty()) text += "\t" + a->shortcut().toString(QKeySequence::NativeText);
        out << text;
    }
    return out;
}

// The top-level titles of a menu bar, with their & mnemonics as written.
QStringList bartitles(QMenuBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) out << a->text();
    return out;
}

TEST(ShellMenus, EachPlayStateShowsItsMenuBar) {
    ShellWorld world;
    QMenuBar* bar = world.w->menuBar();
    struct Case {
        int playing;
        QStringList titles;
    };
    const Case cases[] = {
        {PLAY_PUZZLE, {"&File", "&Options", "&Game", "&Editor", "&Help"}},
        {PLAY_RANDOM, {"&File", "&Options", "&Game", "&Editor", "&Help"}},
        {PLAY_RCHALLENGE, {"&File", "&Options", "&Game", "&Help"}},
        {PLAY_PCHALLENGE, {"&File", "&Options", "&Game", "&Help"}},
        {PLAY_NONE, {"&File", "&Options", "&Editor", "&Help"}},
    };
    // Before any game the bar is the one without a game: no Game menu.
    EXPECT_EQ(bartitles(bar), QStringList({"&File", "&Options", "&Editor", "&Help"}));
    for (const Case& c : cases) {
        // One world goes through every state in turn, so each bar also has to replace the one
        // before it. The challenges drop the Editor menu and PLAY_NONE drops the Game menu.
        world.startpuzzle({"#.#", ".#.", "###"}, c.playing);
        EXPECT_EQ(bartitles(bar), c.titles) << "playing " << c.playing;
    }
    world.editor();
    EXPECT_EQ(world.w->currentmenu(), MenuBar::Editing);
    EXPECT_EQ(bartitles(bar), QStringList({"&File", "&Options", "&Editor", "&Help"}));
    // Index 2 is the Editing bar's third popup, the Editor menu.
    EXPECT_EQ(itemtexts(world.w->menus(MenuBar::Editing)[2]),
              QStringList({"&Create New Puzzle\tCtrl+C", "-", "Add White Border", "Crop Blank Edges", "In&vert",
                           "&Fix Ambiguities\tCtrl+F", "Show &Differences", "-", "Edit Puzzle &Info\tCtrl+I", "-",
                           "&Play Puzzle"}));
}

TEST(ShellMenus, FilePopupsListTheirItemsInOrder) {
    ShellWorld world;
    EXPECT_EQ(itemtexts(world.w->menus(MenuBar::General)[0]),
              QStringList({"&Load Puzzle\tCtrl+L", "New &Random Puzzle\tCtrl+R", "New Puzzle From &Image", "-",
                           "Load Game\tCtrl+O", "-", "&Minegram", "-", "Challenge Mode", "-", "E&xit\tEsc"}));
    // The bars share one action per command; the bar put up gives it that bar's text.
    world.w->installmenu(MenuBar::Challenge);
    // The Challenge bar's File popup holds only the challenge commands and Exit.
    EXPECT_EQ(itemtexts(world.w->menus(MenuBar::Challenge)[0]),
              QStringList({"Change Stage", "&End Challenge", "-", "E&xit\tEsc"}));
    world.w->installmenu(MenuBar::Editing);
    EXPECT_EQ(itemtexts(world.w->menus(MenuBar::Editing)[0]),
              QStringList({"&Load Puzzle\tCtrl+L", "&Save Puzzle\tCtrl+S", "New &Random Puzzle\tCtrl+R",
                           "New Puzzle From &Image", "-", "Load Game\tCtrl+O", "-", "Print Puzzle\tCtrl+P",
                           "Export to .non...", "-", "&Minegram", "-", "Challenge Mode", "-", "E&xit\tEsc"}));
    // In the Playing bar's File popup, index 10 is the Minegram submenu. menu() would be null for
    // a plain item, which the ASSERT catches.
    QMenu* minegram = world.w->menus(MenuBar::Playing)[0]->actions()[10]->menu();
    ASSERT_NE(minegram, nullptr);
    EXPECT_EQ(itemtexts(minegram), QStringList({"Beginner\tF6", "Intermediate\tF7", "Expert\tF8", "-", "Picture\tF9",
                                                "-", "Best Times"}));
}

TEST(ShellMenus, OneActionPerCommandServesEveryBarTheKeysAndTheToolbar) {
    ShellWorld world;
    // One QAction per command: the menu item, the toolbar button and the shortcut must all be this
    // same object.
    QAction* save = world.w->action(Command::Save);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(world.w->menuitem(MenuBar::Playing, Command::Save), save);
    EXPECT_EQ(world.w->toolbar()->button(Command::Save)->defaultAction(), save);
    EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // A bar that does not list a command gives null for it.
    EXPECT_EQ(world.w->menuitem(MenuBar::General, Command::Undo), nullptr); // not in that bar
    // Two bars listing Undo hand back the same action pointer.
    EXPECT_EQ(world.w->menuitem(MenuBar::Playing, Command::Undo), world.w->menuitem(MenuBar::Challenge, Command::Undo));
    // Every row of the table has its action, and no two rows share a key.
    QSet<QString> keys;
    // Keys are compared by their string form; rows without a key are skipped, so only real
    // duplicates fail.
    for (const CommandRow& row : commandtable()) {
        EXPECT_NE(world.w->action(row.command), nullptr) << int(row.command);
        if (row.key.isEmpty()) continue;
        EXPECT_FALSE(keys.contains(row.key.toString())) << row.key.toString().toStdString();
        keys.insert(row.key.toString());
    }
}

TEST(ShellMenus, EditThisPuzzleIsGreyedWhileTheEditorIsOn) {
    ShellWorld world;
    // Edit This Puzzle is enabled only while a puzzle is in play: greyed on the intro and in the
    // editor.
    QAction* editthisitem = world.w->menuitem(MenuBar::General, Command::EditThis);
    ASSERT_NE(editthisitem, nullptr);
    EXPECT_FALSE(editthisitem->isEnabled()); // starts greyed
    world.startpuzzle({"##", "#."});
    EXPECT_TRUE(editthisitem->isEnabled());
    world.editor();
    EXPECT_FALSE(editthisitem->isEnabled());
}


TEST(ShellMenus, ItemsWhoseConditionFailsShowGreyedWhenThePopupOpens) {
    ShellWorld world;
    world.startpuzzle({"##", "#."});
    // Setting the play state by hand leaves the Playing bar installed, as after a game has ended.
    world.g->playing = PLAY_NONE; // the game ended; the playing menu stays
    QMenu* file = world.w->menus(MenuBar::Playing)[0];
    // The conditions are checked when a popup is about to show, so the signal is emitted by hand
    // instead of opening the menu.
    Q_EMIT file->aboutToShow();
    EXPECT_FALSE(world.w->menuitem(MenuBar::Playing, Command::Save)->isEnabled()); // Save Game needs a game
    EXPECT_TRUE(world.w->menuitem(MenuBar::Playing, Command::LoadPuzzle)->isEnabled());
}

TEST(ShellMenus, AMenuItemRunsItsCommand) {
    ShellWorld world;
    // Triggering the action runs the command directly, with no menu opened.
    world.w->menuitem(MenuBar::General, Command::CreatePuzzle)->trigger(); // Create New Puzzle
    EXPECT_EQ(world.g->playing, PLAY_EDITOR);
}

// Alt and a title's letter opens that menu from the keyboard, in play with the cursor on
// the grid too, and marks nothing.
TEST(ShellKeys, AltAndATitleLetterOpensThatMenu) {
    ShellWorld world;
    world.startpuzzle({"#.#", ".#.", "###"}, PLAY_RANDOM);
    const struct {
        Qt::Key key;
        const char* title;
    } cases[] = {{Qt::Key_F, "&File"}, {Qt::Key_O, "&Options"}, {Qt::Key_G, "&Game"}, {Qt::Key_E, "&Editor"}, {Qt::Key_H, "&Help"}};
    for (const auto& c : cases) {
        // The mnemonic goes to the shown window while a random game is in play, so the grid could
        // take the key.
        world.key(c.key, Qt::AltModifier);
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(open) << c.title;
        EXPECT_EQ(open->title(), c.title);
        QTest::keyClick(open, Qt::Key_Escape);
        // Escape closes the popup, so the next letter starts with no menu open.
        EXPECT_FALSE(QApplication::activePopupWidget());
    }
    // None of the Alt keys reached the grid: all nine cells are still empty.
    for (int x = 0; x < 3; x++)
        for (int y = 0; y < 3; y++) EXPECT_EQ(world.g->block[x][y], CELL_EMPTY);
}

TEST(ShellKeys, KeysReachTheirCommandsWhateverHasTheFocus) {
    ShellWorld world;
    // Ctrl+C from the intro starts the editor and puts up its bar.
    world.key(Qt::Key_C, Qt::ControlModifier); // Create New Puzzle
    EXPECT_EQ(world.g->playing, PLAY_EDITOR);
    EXPECT_EQ(world.w->currentmenu(), MenuBar::Editing);

    // Invert (no key) and then Ctrl+Z take it back, with the focus in the grid-size box.
    world.g->block[0][0] = CELL_BLACK;
    // Invert has no key, so it runs through its menu item and turns the one black cell empty.
    world.w->menuitem(MenuBar::Editing, Command::Invert)->trigger();
    EXPECT_EQ(world.g->block[0][0], CELL_EMPTY);
    // With the focus in the block-size box, Ctrl+Z must still reach Undo and bring the black cell
    // back.
    world.w->toolbar()->blocksizebox()->setFocus();
    world.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(world.g->block[0][0], CELL_BLACK);
}

// Crop and Add White Border are one undo step each and drop the redo branch.
TEST(ShellMenus, CropAndBorderAreOneUndoStepEach) {
    struct Case { Command command; const char* after; };
    // Each expected state reads width x height, then the rows joined by "|".
    const Case cases[] = {{Command::Crop, "2x2 ##|.#"},
                          {Command::AddBorder, "5x4 .....|.....|..##.|...#."},
                          {Command::Crop, "1x1 #"}}; // shown as 1 x 1, not cut to 2 x 2
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.command));
        ShellWorld world;
        Game& g = *world.g;
        world.w->menuitem(MenuBar::General, Command::CreatePuzzle)->trigger();
        ASSERT_EQ(g.playing, PLAY_EDITOR);
        auto state = [&] {
            std::string s = std::to_string(g.xblocks) + "x" + std::to_string(g.yblocks) + " ";
            for (const std::string& r : gridrows(g, g.block)) s += r + "|";
            s.pop_back();
            return s;
        };
        auto boxes = [&] {
            GridSizeWindow* gs = world.w->toolbar()->gridsize();
            return std::to_string(gs->widthbox()->number()) + "x" + std::to_string(gs->heightbox()->number());
        };
        // The third case has a single black cell, which Crop must leave as a 1 x 1 grid.
        if (&c == &cases[2]) setgrid(g, g.block, {"....", "..#.", "...."});
        else setgrid(g, g.block, {"....", ".##.", "..#."});
        // The toolbar's size boxes are brought in line with the 4 x 3 grid, so boxes() can be
        // checked against the grid after each step.
        world.shell->gridSizeChanged();
        const std::string before = state();
        // Invert and then its undo leave one step to redo, which the command under test must throw
        // away.
        world.w->menuitem(MenuBar::Editing, Command::Invert)->trigger();
        undo(g); // leaves a redo branch
        ASSERT_TRUE(commandallowed(g, Command::Redo));
        world.w->menuitem(MenuBar::Editing, c.command)->trigger();
        EXPECT_EQ(state(), c.after);
        // The size boxes follow the new grid size, e.g. "2x2" after the first Crop.
        EXPECT_EQ(boxes(), state().substr(0, state().find(' ')));
        EXPECT_FALSE(commandallowed(g, Command::Redo)) << "the redo branch survived";
        undo(g);
        EXPECT_EQ(state(), before) << "one undo takes the command back";
        EXPECT_EQ(boxes(), "4x3");
        undo(g);
        // The redo branch is gone, so this second undo finds nothing older and the grid stays as
        // it was.
        EXPECT_EQ(state(), before) << "the Invert before it was redone over";
        // Redo brings back the command itself, not the Invert.
        redo(g);
        EXPECT_EQ(state(), c.after);
    }
}

// Fix Ambiguities by "Prove unique" makes the picture its clues' only solution (checked by the
// search without probing) in one undo step.
TEST(ShellMenus, FixByProvingGivesAUniquePictureInOneUndoStep) {
    ShellWorld world;
    Game& g = *world.g;
    world.w->menuitem(MenuBar::General, Command::CreatePuzzle)->trigger();
    ASSERT_EQ(g.playing, PLAY_EDITOR);
    // A 6 x 6 diagonal pattern. The test requires that Fix Ambiguities change it.
    setgrid(g, g.block, {"#.#...", ".#.#..", "#.#.#.", ".#.#.#", "..#.#.", "...#.#"});
    world.shell->gridSizeChanged();
    const std::vector<std::string> before = gridrows(g, g.block);
    // FIX_PROVE picks the "Prove unique" repair.
    g.settings.fixbyadd = FIX_PROVE;
    world.w->menuitem(MenuBar::Editing, Command::FixAmbiguities)->trigger();
    const std::vector<std::string> after = gridrows(g, g.block);
    EXPECT_NE(after, before);
    std::vector<uint8_t> p;
    // The picture is flattened row by row (index y * 6 + x) for cluesof, with width and height
    // both 6.
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 6; x++) p.push_back(g.block[x][y] == CELL_BLACK);
    solver::Limits plain;
    // Probing is turned off, so uniqueness is shown by the search alone.
    plain.probing = false;
    const solver::Result r = solver::solve(solver::cluesof(p, 6, 6), plain);
    ASSERT_EQ(r.verdict, solver::Verdict::Unique);
    // The one solution found must be the repaired picture itself, not some other picture with the
    // same clues.
    EXPECT_EQ(r.solutions[0], p);
    // The whole repair, however many cells it changed, comes back in a single undo.
    undo(g);
    EXPECT_EQ(gridrows(g, g.block), before) << "one undo takes the whole repair back";
    redo(g);
    EXPECT_EQ(gridrows(g, g.block), after);
}

TEST(ShellKeys, UpAndDownStepTheBlockSizeWithinSevenToNinetyNine) {
    struct Case {
        int start;
        Qt::Key key;
        int expected;
    };
    // Up and Down step by one and stop at 99 and 7. Starting at 99, Up stays 99; starting at 8,
    // Down gives 7 and stops there.
    const Case cases[] = {{14, Qt::Key_Up, 15}, {14, Qt::Key_Down, 13}, {99, Qt::Key_Up, 99}, {7, Qt::Key_Down, 7},
                          {98, Qt::Key_Up, 99}, {8, Qt::Key_Down, 7}};
    ShellWorld world;
    world.g->settings.autosize = 0; // a window resize would pick its own size
    world.startpuzzle({"#.", ".#"});
    NumberBox* box = world.w->toolbar()->blocksizebox();
    for (const Case& c : cases) {
        // setblocksize sets both the setting and the box; the ASSERT checks the setting took it.
        world.w->toolbar()->setblocksize(c.start);
        ASSERT_EQ(world.g->settings.blocksize, c.start);
        box->setFocus(); // the box would step itself too: the key must count once
        world.key(c.key);
        EXPECT_EQ(world.g->settings.blocksize, c.expected) << c.start;
        EXPECT_EQ(box->number(), c.expected) << c.start;
    }
}

TEST(ShellKeys, CtrlODependsOnThePlayState) {
    struct Case {
        int playing; // -1: the editor
        QString expected; // title of the modal window, empty for none
    };
    const Case cases[] = {{-1, "Load Tessel"}, {PLAY_PUZZLE, "Load Game"}, {PLAY_NONE, "Load Game"},
                          {PLAY_RCHALLENGE, ""}};
    for (const Case& c : cases) {
        ShellWorld world;
        // -1 enters the editor. Only states above PLAY_NONE start a puzzle, so PLAY_NONE stays
        // with no game.
        if (c.playing < 0)
            world.editor();
        if (c.playing > PLAY_NONE) world.startpuzzle({"#."}, c.playing);
        auto seen = dismiss();
        world.key(Qt::Key_O, Qt::ControlModifier);
        // When no window is expected, the wait just runs out, so a shorter time limit keeps the
        // case quick.
        waitfor([&] { return seen->shown; }, c.expected.isEmpty() ? 300 : 2000);
        EXPECT_EQ(seen->title, c.expected) << c.playing;
    }
}

TEST(ShellKeys, CtrlSDependsOnThePlayState) {
    struct Case {
        int playing;
        QString expected;
    };
    // In the editor Ctrl+S is Save Puzzle: a named puzzle goes to the file dialog, an
    // unnamed one asks for its information first.
    const Case cases[] = {{-1, "Save Puzzle"}, {-2, "Puzzle Information"}, {PLAY_PUZZLE, "Save Game"},
                          {PLAY_RANDOM, "Save Game"}, {PLAY_NONE, ""}, {PLAY_PCHALLENGE, ""}};
    for (const Case& c : cases) {
        ShellWorld world;
        if (c.playing < 0) {
            world.editor();
            // Only the name decides which window Save Puzzle opens first.
            world.g->info.name = c.playing == -1 ? "Named" : "";
        }
        if (c.playing > PLAY_NONE) world.startpuzzle({"#."}, c.playing);
        auto seen = dismiss();
        world.key(Qt::Key_S, Qt::ControlModifier);
        waitfor([&] { return seen->shown; }, c.expected.isEmpty() ? 300 : 2000);
        EXPECT_EQ(seen->title, c.expected) << c.playing;
    }
}

TEST(ShellKeys, CtrlPOpensPrintPuzzleOutsideChallenges) {
    struct Case {
        int playing; // -1: the editor
        QString expected;
    };
    const Case cases[] = {{-1, "Print Puzzle"}, {PLAY_PUZZLE, "Print Puzzle"}, {PLAY_RANDOM, "Print Puzzle"},
                          {PLAY_RCHALLENGE, ""}, {PLAY_PCHALLENGE, ""}};
    for (const Case& c : cases) {
        ShellWorld world;
        if (c.playing < 0)
            world.editor();
        else
            world.startpuzzle({"#."}, c.playing);
        auto seen = dismiss();
        world.key(Qt::Key_P, Qt::ControlModifier);
        waitfor([&] { return seen->shown; }, c.expected.isEmpty() ? 300 : 2000);
        EXPECT_EQ(seen->title, c.expected) << c.playing;
    }
}

TEST(ShellKeys, F2OffersWhatFitsTheGame) {
    {
        ShellWorld world; // no game: the new-game chooser
        auto seen = dismiss();
        world.key(Qt::Key_F2);
        waitfor([&] { return seen->shown; });
        EXPECT_EQ(seen->title, "Start New Game");
    }
    {
        ShellWorld world; // Challenge: end it, after asking
        world.startpuzzle({"#."}, PLAY_RCHALLENGE);
        // Cancel keeps the challenge going, as the last check shows.
        auto seen = answer(QMessageBox::Cancel);
        world.key(Qt::Key_F2);
        waitfor([&] { return seen->shown; });
        EXPECT_EQ(seen->title, "End Challenge");
        EXPECT_EQ(seen->text, "Exit Challenge Mode?");
        EXPECT_EQ(world.g->playing, PLAY_RCHALLENGE);
    }
    {
        ShellWorld world; // Minegram Beginner: a new puzzle of the level without asking
        world.startpuzzle({"#.", ".#"}, PLAY_RANDOM);
        world.g->minesweeper = 1;
        world.g->xblocks = world.g->yblocks = 9;
        // The marked cell shows that a fresh puzzle was started: F2 cleared it at once, without a
        // question in between.
        world.g->block[0][0] = CELL_MARKED;
        world.key(Qt::Key_F2);
        EXPECT_EQ(world.g->playing, PLAY_RANDOM);
        EXPECT_EQ(world.g->minesweeper, 1);
        EXPECT_EQ(world.g->block[0][0], CELL_EMPTY);
    }
}

TEST(ShellClose, EscAsksAndCancelKeepsTheWindow) {
    ShellWorld world;
    QSignalSpy closed(world.w.get(), &MainWindow::closed);
    // Cancel keeps the window open. The closed signal never fires, and no settings file is
    // written.
    auto seen = answer(QMessageBox::Cancel);
    world.key(Qt::Key_Escape);
    EXPECT_TRUE(seen->shown);
    EXPECT_EQ(seen->title, "Exit Program");
    EXPECT_EQ(seen->text, "Close Radoz Or Uveraza?");
    EXPECT_TRUE(world.w->isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_FALSE(QFile::exists(world.path("WTessels.ini")));
}

TEST(ShellClose, OkClosesAndWritesTheSettings) {
    ShellWorld world;
    world.g->settings.blocksize = 23;
    QSignalSpy closed(world.w.get(), &MainWindow::closed);
    // Ok lets the window close. The settings file is then written, and the block size 23 appears
    // in it.
    auto seen = answer(QMessageBox::Ok);
    world.w->menuitem(MenuBar::General, Command::Exit)->trigger(); // Exit
    EXPECT_TRUE(seen->shown);
    EXPECT_FALSE(world.w->isVisible());
    EXPECT_EQ(closed.count(), 1);
    QFile ini(world.path("WTessels.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("23"));
}

TEST(ShellClose, TheCloseBoxAsksToo) {
    ShellWorld world;
    auto seen = answer(QMessageBox::Cancel);
    // close() returns false when the question is cancelled.
    EXPECT_FALSE(world.w->close());
    EXPECT_EQ(seen->text, "Close Radoz Or Uveraza?");
}

TEST(ShellWindow, MinimumSizeFollowsTheIntro) {
    ShellWorld world;
    world.w->resize(100, 100);
    // On the intro the window cannot shrink below 600 x 440.
    EXPECT_GE(world.w->width(), 600);
    EXPECT_GE(world.w->height(), 440);
    world.startpuzzle({"#."});
    EXPECT_EQ(world.w->intro(), nullptr);
    world.w->resize(100, 100);
    // Once the intro is gone, the minimum falls to 300 x 240, and the window stops exactly there.
    EXPECT_EQ(world.w->size(), QSize(300, 240));
}

TEST(ShellWindow, TheGameAreaFillsTheClientBelowTheToolbarStrip) {
    ShellWorld world;
    world.startpuzzle({"#.#", "###"});
    world.w->resize(700, 520);
    // The toolbar strip takes the top 28 pixels of the client area. The game area fills the rest,
    // once the resize is laid out.
    waitfor([&] { return world.shell->area && world.shell->area->height() == world.w->client()->height() - 28; });
    ASSERT_TRUE(world.shell->area);
    EXPECT_EQ(world.shell->area->geometry(), QRect(0, 28, world.w->client()->width(), world.w->client()->height() - 28));
    EXPECT_TRUE(world.w->toolbar()->isVisible());
    EXPECT_EQ(world.w->toolbar()->geometry(), QRect(0, 0, world.w->client()->width(), 28));
}

TEST(ShellHelp, HelpOpensTheHomeTopicAndTheIntroTopic) {
    ShellWorld world;
    world.key(Qt::Key_F1);
    ASSERT_NE(helpwindow(), nullptr);
    EXPECT_TRUE(helpwindow()->isVisible());
    // F1 opens the help at its home page, index.htm.
    EXPECT_TRUE(helpwindow()->browser()->source().toLocalFile().endsWith("rodevadi.ziv/index.htm"));
    EXPECT_TRUE(helpwindow()->browser()->toPlainText().contains("Home topic"));
    // The command switches the same help window to the topic's page.
    world.w->command(Command::WhatIsATessel);
    EXPECT_TRUE(helpwindow()->browser()->toPlainText().contains("What is a Tessel"));
    world.w->command(Command::WebSite); // no web page of our own yet: the local help
    EXPECT_TRUE(helpwindow()->browser()->toPlainText().contains("Home topic"));
}

TEST(ShellHelp, AMissingHelpIsReported) {
    // The world is built without the help files, so F1 reports them missing in a message box.
    ShellWorld world(false);
    auto seen = answer(QMessageBox::Ok);
    world.key(Qt::Key_F1);
    EXPECT_TRUE(seen->shown);
    // The message names the help folder it looked for.
    EXPECT_TRUE(seen->text.contains("rodevadi.ziv"));
    EXPECT_TRUE(helpwindow() == nullptr || !helpwindow()->isVisible());
}

// The version shown is the one of CMake's project() call, handed to the tests on its own.
TEST(ShellHelp, VersionInformationShowsThreeLines) {
    ShellWorld world;
    QStringList lines;
    onmodal([&](QWidget* box) {
        for (QLabel* l : box->findChildren<QLabel*>()) lines << l->text();
        box->close();
    });
    world.w->menuitem(MenuBar::General, Command::Version)->trigger();
    // The box has exactly three labels. Only the first, with the name, and the third, with the
    // version, are checked.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "Radoz Or Uveraza");
    EXPECT_EQ(lines[2], "Version " TESSELS_PROJECT_VERSION);
}

// One name, spelt one way: the window title is the name the desktop entry, the metainfo,
// the help's window and pages and the exit question use.
TEST(ShellNames, OneNameEverywhere) {
    ShellWorld world;
    const QString name = world.w->windowTitle();
    // Reads a file of the source tree as UTF-8, failing the test if it cannot be opened.
    auto read = [](const char* rel) {
        QFile f(QString(TESSELS_SOURCE_DIR) + "/" + rel);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << rel;
        return QString::fromUtf8(f.readAll());
    };
    EXPECT_TRUE(read("desktop/org.tessels.tessels.desktop").contains("\nName=" + name + "\n"));
    EXPECT_TRUE(read("desktop/org.tessels.tessels.metainfo.xml.in").contains("<name>" + name + "</name>"));
    EXPECT_TRUE(read("data/rodevadi.ziv/index.htm").contains("<title>" + name + " Help</title>"));
    QAction* help = world.w->action(Command::Help);
    ASSERT_NE(help, nullptr);
    // The Help item's text has its & removed and its key, behind the tab, cut off.
    EXPECT_EQ(help->text().remove('&').section('\t', 0, 0), name + " Help");
    QAction* site = world.w->action(Command::WebSite);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site->text().remove('&'), name + " Web Site");
    auto seen = answer(QMessageBox::Cancel);
    world.key(Qt::Key_Escape);
    ASSERT_TRUE(waitfor([&] { return seen->shown; }));
    EXPECT_EQ(seen->text, "Close " + name + "?");
}

} // namespace
} // namespace tessels
