// SPDX-License-Identifier: GPL-3.0-or-later
// "Options", "Colour Options", both forms of "Puzzle Information" and Save Puzzle,
// on a real main window, and the keys that open them.
#include "shell_support.h"

#include "files/files.h"
#include "ui/commands.h"
#include "ui/dialogs/coloursdialog.h"
#include "ui/dialogs/infodialog.h"
#include "ui/dialogs/optionsdialog.h"
#include "ui/resources.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tessels {
namespace {

// Clears the widget the way a user would, with Ctrl+A to select everything and Backspace to delete
// it, then types the new text key by key, so the control sees real key events rather than a direct
// setText.
void typeinto(QWidget* w, const QString& text) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Backspace);
    // Empty text types nothing, which leaves the widget empty; the point size test relies on this
    // for its "" case.
    if (!text.isEmpty()) QTest::keyClicks(w, text);
}

// --- Options ---

TEST(Options, OkStoresEachControlAndCancelNothing) {
    // Pairs an action on the open dialog with a check that is true once that action's setting has
    // reached the game. Because the Cancel pass expects the check to be false, each check must be
    // false for the game's starting settings.
    struct Case {
        const char* what;
        std::function<void(OptionsDialog&)> act;
        std::function<bool(const Game&)> changed;
    };
    // The "points" entry first turns Auto off, because the point box is disabled while Auto is on,
    // and only then types 12.
    const Case cases[] = {
        {"highlight", [](OptionsDialog& d) { d.highlightBox()->click(); }, [](const Game& g) { return g.settings.highlight == 0; }},
        {"square", [](OptionsDialog& d) { d.squareBox()->click(); }, [](const Game& g) { return g.settings.fixtwidth == 0; }},
        {"autosize", [](OptionsDialog& d) { d.autosizeBox()->click(); }, [](const Game& g) { return g.settings.autosize == 0; }},
        {"timer", [](OptionsDialog& d) { d.timerBox()->click(); }, [](const Game& g) { return g.settings.showtimer == 1; }},
        {"swap", [](OptionsDialog& d) { d.swapBox()->click(); }, [](const Game& g) { return g.settings.swapbuttons == 1; }},
        {"off", [](OptionsDialog& d) { d.lineselButton(3)->click(); }, [](const Game& g) { return g.settings.lineselpos == 3; }},
        {"above", [](OptionsDialog& d) { d.lineselButton(1)->click(); }, [](const Game& g) { return g.settings.lineselpos == 1; }},
        {"moving", [](OptionsDialog& d) { d.fixButton(FIX_MOVE)->click(); }, [](const Game& g) { return g.settings.fixbyadd == FIX_MOVE; }},
        {"adding", [](OptionsDialog& d) { d.fixButton(FIX_ADD)->click(); }, [](const Game& g) { return g.settings.fixbyadd == FIX_ADD; }},
        {"proving", [](OptionsDialog& d) { d.fixButton(FIX_PROVE)->click(); }, [](const Game& g) { return g.settings.fixbyadd == FIX_PROVE; }},
        {"autofont", [](OptionsDialog& d) { d.autofontBox()->click(); }, [](const Game& g) { return g.settings.autofontsize == 0; }},
        {"points", [](OptionsDialog& d) { d.autofontBox()->click(); typeinto(d.pointBox(), "12"); },
         [](const Game& g) { return g.settings.fontsize == 12; }},
        {"rules", [](OptionsDialog& d) { d.rulesBox()->setCurrentIndex(2); }, [](const Game& g) { return g.settings.rules == 2; }},
    };
    // Each case runs twice, first with OK and then with Cancel, each time on a new ShellWorld, so
    // neither pass sees settings left by the other.
    for (const Case& c : cases) {
        for (bool ok : {true, false}) {
            ShellWorld world;
            world.startpuzzle({"#.", ".#"});
            // A full copy of the Game taken before the dialog opens. On Cancel it is compared byte
            // for byte with the live game, so Cancel must leave every field alone, not just the
            // one the case targets.
            const auto before = std::make_unique<Game>(*world.g);
            OptionsDialog d(*world.shell, world.w.get());
            EXPECT_EQ(d.windowTitle(), "Options");
            d.show();
            c.act(d);
            QTest::mouseClick(ok ? d.okButton() : d.cancelButton(), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
            // The check must match the button: true after OK, false after Cancel.
            EXPECT_EQ(c.changed(*world.g), ok) << c.what << (ok ? " OK" : " Cancel");
            if (!ok) {
                EXPECT_EQ(std::memcmp(before.get(), world.g.get(), sizeof(Game)), 0) << c.what;
            }
        }
    }
}

TEST(Options, PointSizeBoxTakesFiveAtLeastAndIsDisabledWhileAuto) {
    ShellWorld world;
    // Auto font size is on and the stored size is 9, so the point box starts disabled.
    world.g->settings.autofontsize = 1;
    world.g->settings.fontsize = 9;
    OptionsDialog d(*world.shell, world.w.get());
    d.show();
    EXPECT_FALSE(d.pointBox()->isEnabled());
    d.autofontBox()->click();
    EXPECT_TRUE(d.pointBox()->isEnabled());
    // Both an empty box and 3 are below the smallest allowed size, and each is replaced by 5 once
    // focus leaves.
    for (const char* typed : {"", "3"}) {
        typeinto(d.pointBox(), typed);
        // The box corrects its number on focus-out, so a FocusOut event is sent to it directly
        // instead of moving focus elsewhere.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason); // leaving the box
        QApplication::sendEvent(d.pointBox(), &out);
        EXPECT_EQ(d.pointBox()->number(), 5) << typed;
    }
    typeinto(d.pointBox(), "7");
    d.autofontBox()->click(); // Auto again: the number is still stored
    EXPECT_FALSE(d.pointBox()->isEnabled());
    // After OK the typed 7 is stored even though Auto is on again, so fontsize is 7 and
    // autofontsize is 1.
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    EXPECT_EQ(world.g->settings.fontsize, 7);
    EXPECT_EQ(world.g->settings.autofontsize, 1);
}

TEST(Options, RulesInForceFollowAtOnceOnlyWithoutAGame) {
    // Holds the play mode, the Minegram level, the index picked in the rules box, and the crules
    // value expected after OK.
    struct Case { int playing, minesweeper, rules, crules; };
    const Case cases[] = {
        {PLAY_NONE, 0, 3, RULES_ARCADE},
        {PLAY_NONE, 0, 4, RULES_MINESWEEPER},
        {PLAY_NONE, 0, 0, RULES_STANDARD},
        {PLAY_PUZZLE, 0, 3, RULES_STANDARD}, // a game in progress keeps its rules
        {PLAY_NONE, 2, 3, RULES_STANDARD},   // so does a Minegram level that is set
    };
    for (const Case& c : cases) {
        ShellWorld world;
        if (c.playing != PLAY_NONE) world.startpuzzle({"#.", ".#"}, c.playing);
        // The rules in force start as standard, so any change to crules can only come from the
        // dialog.
        world.g->crules = RULES_STANDARD;
        world.g->minesweeper = c.minesweeper;
        // The stored rules start at an index other than the one being picked (1 when picking 0,
        // otherwise 0), so the value read after OK must have been written by the dialog.
        world.g->settings.rules = c.rules == 0 ? 1 : 0;
        OptionsDialog d(*world.shell, world.w.get());
        d.show();
        // With no game and no level set, index 3 gives Arcade and index 4 gives Minesweeper; index
        // 0 leaves Standard in force.
        d.rulesBox()->setCurrentIndex(c.rules);
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        EXPECT_EQ(world.g->settings.rules, c.rules);
        EXPECT_EQ(world.g->crules, c.crules) << c.playing << " " << c.rules;
    }
}

TEST(Options, LineSelectButtonsOffEnlargesTheGridAreaByTenPixels) {
    ShellWorld world;
    // Autosize is off and the cell size is fixed at 14, so removing the line select buttons is the
    // only thing that changes the sizes being compared.
    world.g->settings.autosize = 0;
    world.g->settings.lineselpos = 1;
    world.g->settings.blocksize = 14;
    world.startpuzzle({"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#....",
                       "......#...", ".......#..", "........#.", ".........#"});
    // Lets the window finish its layout before the sizes are measured.
    QTest::qWait(10);
    QWidget* view = world.w->findChild<QWidget*>("viewwnd");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(world.w->findChild<QWidget*>("selgridwnd"), nullptr);
    QWidget* grid = world.w->findChild<QWidget*>("gridwnd");
    ASSERT_NE(grid, nullptr);
    // The room the grid window gives its visible cells, beyond their own size.
    auto room = [&] { return grid->size() - view->size(); };
    const QSize before = room();
    OptionsDialog d(*world.shell, world.w.get());
    d.show();
    // Line select position 3 is "off"; the game starts at 1, which is "above".
    d.lineselButton(3)->click();
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    // Waits for the window to lay out again after OK before measuring.
    QTest::qWait(10);
    EXPECT_EQ(world.g->settings.lineselpos, 3);
    // Worked example: if the grid window's extra room was (w, h) before, it is (w-10, h-10)
    // afterwards.
    EXPECT_EQ(room(), before - QSize(10, 10)); // 10 pixels more of the grid window show cells
    EXPECT_EQ(world.w->findChild<QWidget*>("selgridwnd"), nullptr); // the corner button is gone
}

// --- Colour Options ---

TEST(ColourOptions, PatternClickSwitchesToPatternAndFramesTheBox) {
    ShellWorld world;
    // Block 1 starts as a solid colour (type 1), so the click has to switch it to a pattern (type
    // 2).
    world.g->settings.blocktype[1] = 1;
    ColoursDialog d(*world.shell, world.w.get());
    EXPECT_EQ(d.windowTitle(), "Colour Options");
    d.show();
    // patternbox gives the top-left point of pattern 4's box for block 1; the click lands 8 pixels
    // inside it.
    const QPoint box = ColoursDialog::patternbox(1, 4);
    QTest::mouseClick(&d, Qt::LeftButton, {}, box + QPoint(8, 8));
    EXPECT_EQ(world.g->settings.blocktype[1], 2);
    EXPECT_EQ(world.g->settings.blocktypeinfo[1], 4);
    EXPECT_TRUE(d.typeButton(1, 2)->isChecked());
    const QImage shot = d.grab().toImage();
    // A point two pixels above and to the left of the chosen box falls on its black frame; the
    // same point beside pattern 3 is not black.
    EXPECT_EQ(shot.pixelColor(box - QPoint(2, 2)), QColor(Qt::black));                 // the selection frame
    EXPECT_NE(shot.pixelColor(ColoursDialog::patternbox(1, 3) - QPoint(2, 2)), QColor(Qt::black)); // none here
    d.typeButton(2, 3)->click(); // a radio button sets its kind
    EXPECT_EQ(world.g->settings.blocktype[2], 3);
}

TEST(ColourOptions, ChosenColourSwitchesToSolidAndReachesTheSettingsFile) {
    ShellWorld world;
    // Block 2 starts with a pattern (type 2), so choosing a colour has to switch it to solid (type
    // 1).
    world.g->settings.blocktype[2] = 2;
    ColoursDialog d(*world.shell, world.w.get());
    d.show();
    // The handler answers the colour dialog opened by the click below: it picks red 10, green 20,
    // blue 30 and accepts.
    onmodal([](QWidget* w) {
        auto* cd = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(cd, nullptr);
        cd->setCurrentColor(QColor(10, 20, 30));
        cd->accept();
    });
    QTest::mouseClick(d.colourButton(2), Qt::LeftButton);
    // Worked example: 10 is 0x0A, 20 is 0x14 and 30 is 0x1E, which packs to 0x1E140A.
    EXPECT_EQ(world.g->settings.colour[2], 0x1E140Au); // red in the lowest byte
    EXPECT_EQ(world.g->settings.blocktype[2], 1);
    EXPECT_TRUE(d.typeButton(2, 1)->isChecked());
    // The shared block brush already takes the new colour before OK is pressed.
    EXPECT_EQ(res().blockbrush[2].color(), QColor(10, 20, 30));
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    const std::string path = world.path("colours.ini").toStdString();
    // Round trip through the settings file: saving must succeed, and loading it back into a fresh
    // game must return 1 with the same colour and type.
    ASSERT_TRUE(savesettings(*world.g, path));
    auto read = makegame();
    ASSERT_EQ(loadsettings(*read, path), 1);
    EXPECT_EQ(read->settings.colour[2], 0x1E140Au);
    EXPECT_EQ(read->settings.blocktype[2], 1);
}

TEST(ColourOptions, EscapeRestoresTheDefaultsAndStaysOpen) {
    ShellWorld world;
    Game& g = *world.g;
    g.settings.colour[0] = 0x123456;
    g.settings.colour[1] = 0x654321;
    g.settings.colour[2] = 0x0000FF;
    g.settings.blocktype[1] = 3;
    g.settings.blocktype[2] = 3;
    g.settings.blocktypeinfo[1] = 4;
    g.settings.blocktypeinfo[2] = 5;
    ColoursDialog d(*world.shell, world.w.get());
    d.setWindowModality(Qt::ApplicationModal); // as it runs: the main window's keys wait
    d.show();
    // Escape does not close this dialog. It restores the default colours and block types, and the
    // checks below show which values it resets and which it keeps.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    // Colours 0 and 1 go back to white and 0x1F1F1F, block 1 goes back to solid, and block 2 goes
    // back to pattern 0.
    EXPECT_EQ(g.settings.colour[0], 0xFFFFFFu);
    EXPECT_EQ(g.settings.colour[1], 0x1F1F1Fu);
    EXPECT_EQ(g.settings.colour[2], 0x0000FFu); // the blank marker's colour stays
    EXPECT_EQ(g.settings.blocktype[1], 1);
    EXPECT_EQ(g.settings.blocktype[2], 2);
    EXPECT_EQ(g.settings.blocktypeinfo[1], 4); // the block's pattern number stays
    EXPECT_EQ(g.settings.blocktypeinfo[2], 0);
    // The block picture path is also reset, to the picture bundled under Blocks.
    EXPECT_EQ(g.settings.blpicpath[1].str(), "Blocks/BlueSphere.gif");
    EXPECT_TRUE(d.typeButton(1, 1)->isChecked() && d.typeButton(2, 2)->isChecked());
    d.close(); // closing is OK
    EXPECT_FALSE(d.isVisible());
}

TEST(ColourOptions, APictureThatCannotBeReadIsReportedAndChangesNothing) {
    ShellWorld world;
    Game& g = *world.g;
    // A file with a picture's name whose contents are not an image.
    world.writetext("Blocks/broken.gif", "not a picture");
    g.settings.blocktype[1] = 1;
    const std::string pathbefore = g.settings.blpicpath[1].str();
    ColoursDialog d(*world.shell, world.w.get());
    d.show();
    onmodal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        EXPECT_EQ(fd->windowTitle(), "Choose Picture File");
        // The file dialog must open in the world's Blocks folder; canonical paths are compared so
        // that different spellings of the same folder still match.
        EXPECT_EQ(QDir(fd->directory()).canonicalPath(), QDir(world.path("Blocks")).canonicalPath());
        EXPECT_TRUE(fd->nameFilters().first().startsWith("Supported File Types"));
        fd->selectFile(world.path("Blocks/broken.gif"));
        static_cast<QDialog*>(fd)->accept();
    });
    std::shared_ptr<Seen> seen;
    // Queued with a zero delay, so it runs inside the event loop that the picture button starts,
    // where it answers the error message with OK and records what was shown.
    QTimer::singleShot(0, [&] { seen = answer(QMessageBox::Ok); });
    QTest::mouseClick(d.pictureButton(1), Qt::LeftButton);
    ASSERT_TRUE(seen && seen->shown);
    EXPECT_EQ(seen->title, "Choose Picture");
    // The failed read leaves both the picture path and the block type as they were.
    EXPECT_EQ(g.settings.blpicpath[1].str(), pathbefore);
    EXPECT_EQ(g.settings.blocktype[1], 1);
}

// --- Puzzle Information ---

TEST(PuzzleInfo, ReadOnlyShowsTheInformationAndTheBestTime) {
    ShellWorld world;
    world.startpuzzle({"#.#", ".#."});
    Game& g = *world.g;
    g.info.name = "Cottage";
    g.info.difficulty = 7;
    g.info.author = "Ann";
    g.info.comment = "A small house";
    // Worked example: 3723000 milliseconds is 3723 seconds, which is 1 hour, 2 minutes and 3
    // seconds, shown as 01:02:03.
    g.info.completed = 3723000;
    InfoDialog d(*world.shell, false, world.w.get());
    EXPECT_EQ(d.windowTitle(), "Puzzle Information");
    EXPECT_EQ(d.titleLabel()->text(), "Cottage");
    // The size reads width x height: each of the 2 rows is 3 cells wide.
    EXPECT_EQ(d.sizeLabel()->text(), "3 x 2");
    EXPECT_EQ(d.difficultyLabel()->text(), "7/10");
    EXPECT_EQ(d.authorLabel()->text(), "Ann");
    EXPECT_EQ(d.commentLabel()->text(), "A small house");
    EXPECT_EQ(d.statusLabel()->text(), "Best time:   01:02:03");
    // The read-only form has no Cancel button.
    EXPECT_EQ(d.cancelButton(), nullptr);
    d.show();
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    // OK in the read-only form closes the dialog as Rejected, so nothing is treated as changed.
    EXPECT_EQ(d.result(), QDialog::Rejected); // changes nothing
    EXPECT_EQ(g.info.completed, 3723000);
}

TEST(PuzzleInfo, ARandomPuzzleShowsScoreTypeAndBlack) {
    ShellWorld world;
    const std::string row = "#..................."; // 20 x 10
    world.startpuzzle({row, row, row, row, row, row, row, row, row, row}, PLAY_RANDOM);
    Game& g = *world.g;
    g.info.difficulty = 0;
    g.info.completed = 0;
    g.settings.blackpct = 25;
    g.settings.randomtype = 2;
    g.settings.rdiff = 1;
    InfoDialog d(*world.shell, false, world.w.get());
    // For a random puzzle the last three captions change to Score, Type and Black, and the labels
    // under them show the computed score, the random type's name and the black percentage.
    EXPECT_EQ(d.captionLabel(0)->text(), "Score:");
    EXPECT_EQ(d.captionLabel(1)->text(), "Type:");
    EXPECT_EQ(d.captionLabel(2)->text(), "Black:");
    // 200 cells of Lines: 200^0.85 = 90.3; Arcade Easy x 1.5 = 135.5; 25 % black counts in full.
    EXPECT_EQ(d.difficultyLabel()->text(), "135");
    EXPECT_EQ(d.authorLabel()->text(), "Lines");
    EXPECT_EQ(d.commentLabel()->text(), "25%");
    EXPECT_EQ(d.statusLabel()->text(), "Not completed");
    // The score is only shown; the puzzle's stored difficulty stays 0.
    EXPECT_EQ(g.info.difficulty, 0);
}

TEST(PuzzleInfo, EditableFormStoresOnOkAndResetClearsTheBestTimeOnlyThen) {
    for (bool ok : {true, false}) {
        ShellWorld world;
        world.editor();
        Game& g = *world.g;
        g.info.name = "Old";
        g.info.difficulty = 0; // shows 5/10 without changing
        g.info.completed = 5000;
        InfoDialog d(*world.shell, true, world.w.get());
        EXPECT_EQ(d.difficultyBox()->currentText(), "5/10");
        EXPECT_EQ(g.info.difficulty, 0);
        d.show();
        // The reset button appears here because a best time (5000) is stored.
        EXPECT_TRUE(d.resetButton()->isVisible());
        QTest::mouseClick(d.resetButton(), Qt::LeftButton);
        // Reset only changes what the dialog shows at this point. The best time itself is cleared
        // only if OK is pressed, as the Cancel pass checks.
        EXPECT_EQ(d.statusLabel()->text(), "Not Completed");
        EXPECT_FALSE(d.resetButton()->isVisible());
        typeinto(d.nameEdit(), "New name");
        // The box index counts from 0, so index 8 is 9/10 and stores difficulty 9.
        d.difficultyBox()->setCurrentIndex(8);
        typeinto(d.authorEdit(), "Bob");
        d.commentEdit()->setPlainText("two\nlines");
        QTest::mouseClick(ok ? d.okButton() : d.cancelButton(), Qt::LeftButton);
        if (ok) {
            EXPECT_EQ(g.info.name.str(), "New name");
            EXPECT_EQ(g.info.difficulty, 9);
            EXPECT_EQ(g.info.author.str(), "Bob");
            EXPECT_EQ(g.info.comment.str(), "two lines"); // one line in the puzzle file
            EXPECT_EQ(g.info.completed, 0);
        } else {
            EXPECT_EQ(g.info.name.str(), "Old");
            EXPECT_EQ(g.info.difficulty, 0);
            // On Cancel nothing is stored, not even the reset of the best time.
            EXPECT_EQ(g.info.completed, 5000);
        }
    }
}

// --- Save Puzzle ---

TEST(SavePuzzle, AnUnnamedPuzzleAsksForItsInformationFirstAndCancelThereCancels) {
    ShellWorld world;
    world.editor();
    Game& g = *world.g;
    g.info.name = "";
    g.info.file = "";
    QString first;
    bool filedialog = false;
    // Records the title of the first modal window and presses Cancel if it is the information
    // dialog. It then waits for a second modal window and notes whether that one is a file dialog.
    onmodal([&](QWidget* w) {
        first = w->windowTitle();
        if (auto* d = qobject_cast<InfoDialog*>(w)) QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
        onmodal([&](QWidget* w2) {
            filedialog = qobject_cast<QFileDialog*>(w2) != nullptr;
            w2->close();
        });
    });
    world.key(Qt::Key_S, Qt::ControlModifier); // the editor's Ctrl+S is Save Puzzle
    EXPECT_EQ(first, "Puzzle Information");
    // Gives a following dialog time to appear, so that "no file dialog" means none was opened, not
    // that it had not opened yet.
    QTest::qWait(50);
    EXPECT_FALSE(filedialog);
    // Cancelling the information dialog cancels the whole save: no file is written to Puzzles.
    EXPECT_TRUE(QDir(world.path("Puzzles")).entryList(QDir::Files).isEmpty());
}

TEST(SavePuzzle, TheInformationGivenIsSavedWithThePuzzle) {
    ShellWorld world;
    world.editor();
    Game& g = *world.g;
    g.info.name = "";
    g.info.file = "";
    // One black cell, so the puzzle being saved has something in it.
    g.block[0][0] = CELL_BLACK;
    const QString path = world.path("Puzzles/mine.tsl");
    // The first handler names the puzzle and presses OK. It then answers the Save Puzzle file
    // dialog that follows by choosing mine.tsl.
    onmodal([&](QWidget* w) {
        auto* d = qobject_cast<InfoDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->nameEdit()->setText("Mine");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        onmodal([&](QWidget* w2) {
            auto* fd = qobject_cast<QFileDialog*>(w2);
            ASSERT_NE(fd, nullptr);
            EXPECT_EQ(fd->windowTitle(), "Save Puzzle");
            fd->selectFile(path);
            static_cast<QDialog*>(fd)->accept();
        });
    });
    // This time the save is started from the Editing menu item instead of the key.
    world.w->menuitem(MenuBar::Editing, Command::SavePuzzle)->trigger();
    ASSERT_TRUE(QFile::exists(path));
    auto read = makegame();
    ASSERT_TRUE(loadpuzzlefile(*read, path.toStdString()));
    EXPECT_EQ(read->info.name.str(), "Mine");
    // The game keeps only the file's name, without its folder.
    EXPECT_EQ(g.info.file.str(), "mine.tsl");
}

// --- The keys of the real main window ---

// Runs `keys` on a fresh main window and expects a modal window titled `title`, then closes it.
void expectopens(const char* title, const std::function<void(ShellWorld&)>& keys) {
    // The handler fires only for a modal window with the expected title: it records the title and
    // closes the window. waitfor then keeps events running until the title has been seen.
    ShellWorld world;
    QString seen;
    onmodal([&](QWidget* d) {
        seen = d->windowTitle();
        d->close();
    }, [&](QWidget* d) { return d->windowTitle() == title; });
    keys(world);
    waitfor([&] { return !seen.isEmpty(); });
    EXPECT_EQ(seen, title);
}

TEST(DialogKeys, F10OpensOptions) {
    expectopens("Options", [](ShellWorld& w) { w.key(Qt::Key_F10); });
}

TEST(DialogKeys, F11OpensColourOptions) {
    expectopens("Colour Options", [](ShellWorld& w) { w.key(Qt::Key_F11); });
}

TEST(DialogKeys, CtrlIInARandomGameOpensPuzzleInformation) {
    expectopens("Puzzle Information", [](ShellWorld& w) {
        w.startpuzzle({"#.", ".#"}, PLAY_RANDOM);
        w.key(Qt::Key_I, Qt::ControlModifier);
    });
}

TEST(DialogKeys, F2OpensStartNewGame) {
    // F2 is checked along with the dialog keys and must open the Start New Game window.
    expectopens("Start New Game", [](ShellWorld& w) { w.key(Qt::Key_F2); });
}

} // namespace
} // namespace tessels
