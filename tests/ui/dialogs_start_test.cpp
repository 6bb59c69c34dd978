// SPDX-License-Identifier: GPL-3.0-or-later
// The "Start New Game" and "Minegram" choosers.
#include "dialogs_support.h"

#include "ui/dialogs.h"
#include "ui/dialogs/minegramdialog.h"
#include "ui/dialogs/newgamedialog.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>

#include <vector>

namespace tessels {
namespace {

// The window layer with the commands sent to the main window recorded.
struct RecordingShell : QtShell {
    using QtShell::QtShell;
    // Holds each command as its int value, in the order postCommand received them, so a test can
    // compare the whole list with a vector of expected numbers.
    std::vector<int> commands;
    // Records the command and passes nothing on, so no main window acts on it during the test.
    void postCommand(Command command) override { commands.push_back(int(command)); }
};

// Each case gives a level, the swap setting the player should end with, and the one command number
// expected for that level. The setting starts at the opposite value, so the click on the swap box
// must flip it before the level button stores it.
TEST(MinegramDialog, EachLevelTakesTheSwapSettingAndSendsItsCommand) {
    struct Case { int level; bool swap; int command; };
    for (Case k : {Case{1, true, 251}, Case{2, false, 252}, Case{3, true, 253}, Case{4, false, 255}}) {
        DialogWorld w;
        RecordingShell shell(*w.g);
        // The dialog's commands go through the game's shell, so the recording shell has to replace
        // the one the world installed.
        w.g->shell = &shell;
        w.g->settings.swapbuttons = k.swap ? 0 : 1;
        MinegramDialog d(shell, nullptr);
        EXPECT_EQ(d.windowTitle(), "Minegram");
        EXPECT_EQ(d.swapBox()->isChecked(), !k.swap);
        // The dialog must be showing for the mouse clicks to reach its buttons.
        d.show();
        QTest::mouseClick(d.swapBox(), Qt::LeftButton);
        // A level button is expected to close the dialog, keep the swap box as clicked and post
        // exactly one command.
        QTest::mouseClick(d.levelButton(k.level), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(w.g->settings.swapbuttons, k.swap ? 1 : 0);
        EXPECT_EQ(shell.commands, std::vector<int>{k.command});
    }
}

// Clicking the swap box and then Cancel must leave swapbuttons at 0 and post no command.
TEST(MinegramDialog, CancelChangesNothing) {
    DialogWorld w;
    RecordingShell shell(*w.g);
    w.g->shell = &shell;
    MinegramDialog d(shell, nullptr);
    d.show();
    QTest::mouseClick(d.swapBox(), Qt::LeftButton);
    QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.g->settings.swapbuttons, 0);
    EXPECT_TRUE(shell.commands.empty());
}

TEST(NewGameDialog, ChecksTheLastKindAndStartsTheChosenOneWhileOpen) {
    // Every case expects no command: choosing a kind opens that kind's own dialog, named by
    // `opened`, while the chooser is still showing and is its parent.
    struct Case { int before, chosen; const char* opened; std::vector<int> commands; };
    const Case cases[] = {
        {GAME_PUZZLE, GAME_RANDOM, "tessels::RandomDialog", {}},
        {GAME_RANDOM, GAME_PUZZLE, "tessels::LibraryDialog", {}},
        {GAME_RANDOM, GAME_IMAGE, "tessels::ImageDialog", {}},
    };
    for (const Case& k : cases) {
        DialogWorld w;
        RecordingShell shell(*w.g);
        w.g->shell = &shell;
        w.g->gametype = k.before;
        NewGameDialog d(shell, nullptr);
        EXPECT_EQ(d.windowTitle(), "Start New Game");
        EXPECT_TRUE(d.choiceButton(k.before)->isChecked());
        d.show();
        QRadioButton* choice = d.choiceButton(k.chosen);
        // The click lands 8 pixels from the left edge, half way down, so it hits the radio mark
        // rather than the label text.
        QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2)); // on the mark
        QString opened;
        bool ownerstillopen = false;
        if (*k.opened) {
            // This has to be set up before the OK click, because that click does not return while
            // the opened dialog runs its own modal loop. The poll runs inside that loop, notes the
            // dialog's class and whether the chooser is still showing as its parent, then presses
            // Cancel; passing `&d` stops it from taking the chooser itself.
            whenmodal(
                [&](QWidget* m) {
                    opened = m->metaObject()->className();
                    ownerstillopen = d.isVisible() && m->parentWidget() == &d;
                    QPushButton* cancel = buttonof(m, "Cancel");
                    ASSERT_NE(cancel, nullptr);
                    QTest::mouseClick(cancel, Qt::LeftButton);
                },
                &d);
        }
        // This returns only once the opened dialog has been cancelled by the poll above.
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
        if (*k.opened) {
            EXPECT_EQ(opened.toStdString(), k.opened);
            EXPECT_TRUE(ownerstillopen);
        }
        EXPECT_FALSE(d.isVisible());
        // The chosen kind is kept even though its own dialog was cancelled.
        EXPECT_EQ(w.g->gametype, k.chosen);
        EXPECT_EQ(shell.commands, k.commands);
    }
}

// Uses the world's own shell, since no commands are checked here.
TEST(NewGameDialog, CancelKeepsTheKind) {
    DialogWorld w;
    w.g->gametype = GAME_IMAGE;
    NewGameDialog d(*w.shell, nullptr);
    d.show();
    QRadioButton* choice = d.choiceButton(GAME_RANDOM);
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
    // The radio button changes at once, but Cancel must leave gametype at GAME_IMAGE.
    EXPECT_TRUE(choice->isChecked());
    QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.g->gametype, GAME_IMAGE);
}

} // namespace
} // namespace tessels
