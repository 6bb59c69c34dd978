// SPDX-License-Identifier: GPL-3.0-or-later
// "Create Game From Image" reached from the main window: the menu item and the
// third choice of Start New Game, by keys.
#include "shell_support.h"

#include "engine/commands.h"
#include "ui/dialogs/imagedialog.h"
#include "ui/dialogs/newgamedialog.h"

#include <QRadioButton>
#include <QTest>

namespace tessels {
namespace {

bool isimagedialog(QWidget* m) { return qobject_cast<ImageDialog*>(m) != nullptr; }

TEST(ShellImage, F2ThenTheThirdChoiceByArrowKeysOpensTheDialog) {
    ShellWorld world;
    QString title;
    bool ownedbychoice = false;
    onmodal([&](QWidget* m) {
        auto* d = qobject_cast<NewGameDialog*>(m);
        ASSERT_NE(d, nullptr);
        QRadioButton* third = d->choiceButton(GAME_IMAGE);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }));
        // Down from the OK button goes round the buttons to the choices, checking each.
        for (int i = 0; i < 8 && QApplication::focusWidget() != third; i++)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(third->isChecked());
        if (!third->isChecked()) {
            d->reject(); // another choice would open its own dialog and wait
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    onmodal([&](QWidget* m) {
        title = m->windowTitle();
        ownedbychoice = qobject_cast<NewGameDialog*>(m->parentWidget()) != nullptr;
        QTest::keyClick(m, Qt::Key_Escape);
    }, isimagedialog);
    world.key(Qt::Key_F2);
    EXPECT_EQ(title, "Create Game From Image");
    EXPECT_TRUE(ownedbychoice);
    EXPECT_EQ(world.g->gametype, GAME_IMAGE);
}

TEST(ShellImage, NewPuzzleFromImageOpensTheDialogAndEscapeLeavesTheGame) {
    ShellWorld world;
    world.startpuzzle({"##.", "#.#"});
    QString title;
    onmodal([&](QWidget* m) {
        title = m->windowTitle();
        QTest::keyClick(m, Qt::Key_Escape);
    }, isimagedialog);
    QAction* item = world.w->menuitem(MenuBar::Playing, Command::NewFromImage);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_EQ(title, "Create Game From Image");
    EXPECT_EQ(world.g->playing, PLAY_PUZZLE);
    EXPECT_EQ(gridrows(*world.g, world.g->realblock), (std::vector<std::string>{"##.", "#.#"}));
}

} // namespace
} // namespace tessels
