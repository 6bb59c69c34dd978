// SPDX-License-Identifier: GPL-3.0-or-later
// The "Random Game Options" dialog: live labels, size fields, starting a game and
// a cancelled generation.
#include "dialogs_support.h"

#include "engine/engine.h"
#include "solver/solver.h"
#include "support/satcheck.h"
#include "ui/dialogs.h"
#include "ui/dialogs/progressdialog.h"
#include "ui/dialogs/randomdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <cstring>

namespace tessels {
namespace {

// Replaces the text of a size field by typing.
void typeinto(SizeBox* box, const QString& text) {
    // Selecting all and deleting first makes the typed text replace the field's contents rather
    // than add to them; an empty `text` leaves the field blank.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Each setting is given a value that differs from the others, so every field shows that it was
// read from its own setting.
TEST(RandomDialog, OpensWithTheCurrentSettings) {
    DialogWorld w;
    w.g->xblocks = 12;
    w.g->yblocks = 7;
    w.g->settings.blackpct = 35;
    // The stored type and rules come back as the combo boxes' texts, "Rectangles" and
    // "Minesweeper".
    w.g->settings.randomtype = 3;
    w.g->settings.rdiff = 4;
    w.g->settings.fixambigs = 0;
    RandomDialog d(*w.shell, nullptr);
    EXPECT_EQ(d.windowTitle(), "Random Game Options");
    EXPECT_EQ(d.widthBox()->value(), 12);
    EXPECT_EQ(d.heightBox()->value(), 7);
    EXPECT_EQ(d.blackSlider()->value(), 35);
    EXPECT_EQ(d.patternBox()->currentText(), "Rectangles");
    EXPECT_EQ(d.rulesBox()->currentText(), "Minesweeper");
    EXPECT_FALSE(d.fixBox()->isChecked());
    // The black label is built from the slider's value, "35% black" for 35.
    EXPECT_EQ(d.blackLabel()->text(), "35% black");
    // 84 cells of Rectangles: 84^0.65 = 17.8; Minesweeper x 1.5; 35 % black counts 80 %.
    EXPECT_EQ(d.scoreLabel()->text(), "Score: 21");
}

TEST(RandomDialog, ScoreLabelFollowsTheFields) {
    // The scores worked out by hand: cells^exponent of the type x the rules' factor x the
    // black share's weight (100 % at 20..30 % black, nothing at 0 and 100 %), / 100.
    struct Case { const char* width; const char* height; int black, type, rules; const char* score; };
    // Each row lists width, height, black percentage, pattern index, rules index and the expected
    // score. The rows at 0 % and 100 % black expect 0 at any size.
    const Case cases[] = {
        {"10", "10", 60, 0, 0, "30"}, {"20", "20", 25, 0, 0, "400"}, {"99", "99", 30, 0, 4, "14701"},
        {"35", "8", 0, 2, 1, "0"},    {"7", "40", 100, 5, 3, "0"},   {"1", "50", 45, 4, 2, "19"},
    };
    // One dialog serves every case, so each case sets all five inputs. The score label must update
    // live, with no OK pressed.
    DialogWorld w;
    RandomDialog d(*w.shell, nullptr);
    d.show();
    for (const Case& k : cases) {
        typeinto(d.widthBox(), k.width);
        typeinto(d.heightBox(), k.height);
        d.blackSlider()->setValue(k.black);
        d.patternBox()->setCurrentIndex(k.type);
        d.rulesBox()->setCurrentIndex(k.rules);
        EXPECT_EQ(d.scoreLabel()->text(), QString("Score: ") + k.score) << k.width << " x " << k.height;
        EXPECT_EQ(d.blackLabel()->text(), QString("%1% black").arg(k.black));
    }
    // Going back to the first case's values after the others must give its score of 30 again. This
    // shows the label depends only on the current fields, not on earlier edits.
    typeinto(d.widthBox(), "10");
    typeinto(d.heightBox(), "10");
    d.blackSlider()->setValue(60);
    d.patternBox()->setCurrentIndex(0);
    d.rulesBox()->setCurrentIndex(0);
    EXPECT_EQ(d.scoreLabel()->text(), "Score: 30");
}

TEST(RandomDialog, ATypedSizeIsBroughtInto2To99WhenTheFieldIsLeft) {
    struct Case { const char* typed; int kept; };
    // Typed values below 2, including an empty field, are raised to 2; values above 99 are lowered
    // to 99; values from 2 to 99 are kept.
    const Case cases[] = {{"1", 2}, {"0", 2}, {"", 2}, {"2", 2}, {"45", 45}, {"99", 99}, {"150", 99}, {"999", 99}};
    DialogWorld w;
    RandomDialog d(*w.shell, nullptr);
    d.show();
    // The window must be active for focus changes to take effect, and the size is only brought
    // into range when the field loses focus.
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    for (const Case& k : cases) {
        // Focus goes to the width field first, so that moving focus to the height field afterwards
        // is a real departure from the width field.
        d.widthBox()->setFocus();
        typeinto(d.widthBox(), k.typed);
        d.heightBox()->setFocus();
        // Both the value and the displayed text are checked, so the field's visible text must be
        // rewritten too.
        EXPECT_EQ(d.widthBox()->value(), k.kept) << k.typed;
        EXPECT_EQ(d.widthBox()->text(), QString::number(k.kept)) << k.typed;
    }
}

TEST(RandomDialog, OkStartsTheGameWithTheChosenValuesAndCloses) {
    DialogWorld w;
    w.g->info.name = "Old puzzle";
    w.g->info.file = "old.tsl";
    // The callback runs on the next modal dialog, which is the one `runRandomDialog` opens. It
    // fills in the fields and presses OK from inside that dialog.
    whenmodal([](QWidget* m) {
        auto* d = qobject_cast<RandomDialog*>(m);
        ASSERT_NE(d, nullptr);
        typeinto(d->widthBox(), "6");
        typeinto(d->heightBox(), "4");
        d->blackSlider()->setValue(50);
        d->patternBox()->setCurrentIndex(0); // White Noise: no progress dialog
        // Rules index 2 is stored as `rdiff` 2, and the game's rules become `RULES_ARCADE`.
        d->rulesBox()->setCurrentIndex(2);
        d->fixBox()->setChecked(false);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    // This call returns only after the callback's OK click has closed the modal dialog.
    runRandomDialog(nullptr, *w.shell);
    EXPECT_EQ(w.g->playing, PLAY_RANDOM);
    EXPECT_EQ(w.g->xblocks, 6);
    EXPECT_EQ(w.g->yblocks, 4);
    EXPECT_EQ(w.g->settings.blackpct, 50);
    EXPECT_EQ(w.g->settings.randomtype, 0);
    EXPECT_EQ(w.g->settings.rdiff, 2);
    EXPECT_EQ(w.g->settings.fixambigs, 0);
    EXPECT_EQ(w.g->crules, RULES_ARCADE);
    // A new random game replaces the old puzzle's name and clears its file.
    EXPECT_EQ(w.g->info.name.str(), "RANDOM PUZZLE");
    EXPECT_TRUE(w.g->info.file.empty());
}

TEST(RandomDialog, CancelledGenerationLeavesTheGameAsItWasAndTheDialogOpen) {
    DialogWorld w;
    Game& g = *w.g;
    setgrid(g, g.realblock, {"#.#.#", ".###.", "#...#"});
    g.playing = PLAY_PUZZLE;
    g.info.name = "Old puzzle";
    g.info.file = "old.tsl";
    g.info.difficulty = 7;
    g.info.completed = 1234;
    g.settings.blackpct = 40;
    g.settings.randomtype = 2;
    g.settings.rdiff = 1;
    auto before = makegame();
    // The whole `Game` is copied byte for byte into `before`. This snapshot is compared afterwards
    // to show that the cancelled generation changed nothing.
    std::memcpy(static_cast<void*>(before.get()), static_cast<const void*>(&g), sizeof(Game));

    RandomDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "99");
    typeinto(d.heightBox(), "99");
    // Size 99 x 99 at 100 % black goes with the Ellipses pattern below, a choice that makes
    // generation show its progress dialog.
    d.blackSlider()->setValue(100);
    d.patternBox()->setCurrentIndex(1); // Ellipses: generation shows its progress dialog
    d.rulesBox()->setCurrentIndex(0);
    // The helper presses OK and then cancels the progress dialog that generation brings up. The
    // test requires it to report true.
    EXPECT_TRUE(clickandcancelprogress(d.okButton()));
    EXPECT_TRUE(d.isVisible());
    // Cancelling generation must not accept the dialog.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(gridrows(g, g.realblock), gridrows(*before, before->realblock));
    EXPECT_EQ(g.xblocks, 5);
    EXPECT_EQ(g.yblocks, 3);
    EXPECT_EQ(g.playing, PLAY_PUZZLE);
    EXPECT_EQ(g.info.name.str(), "Old puzzle");
    EXPECT_EQ(g.info.file.str(), "old.tsl");
    EXPECT_EQ(g.info.difficulty, 7);
    EXPECT_EQ(g.info.completed, 1234);
    // The stored settings keep their old values even though the dialog's fields changed, so they
    // are stored only when a game starts.
    EXPECT_EQ(g.settings.blackpct, 40);
    EXPECT_EQ(g.settings.randomtype, 2);
    EXPECT_EQ(g.settings.rdiff, 1);
    EXPECT_EQ(std::memcmp(g.realblock, before->realblock, sizeof(Grid)), 0);
    // The dialog keeps the player's choice for another try.
    EXPECT_EQ(d.widthBox()->value(), 99);
    EXPECT_EQ(d.patternBox()->currentIndex(), 1);
}

// "Prove unique" starts unticked, shows the stored choice, and a proved game's clues have
// its solution as their only one (the search without probing, independent of the repair).
TEST(RandomDialog, ProveUniqueStartsAProvedGameAndIsKept) {
    DialogWorld w;
    Game& g = *w.g;
    {
        // This first dialog is destroyed at the end of the block, before the dialog that starts
        // the game is made. It only checks the box's label and default.
        RandomDialog d(*w.shell, nullptr);
        EXPECT_EQ(d.proveBox()->text(), "Prove unique");
        EXPECT_FALSE(d.proveBox()->isChecked());
    }
    RandomDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "45");
    typeinto(d.heightBox(), "40");
    d.blackSlider()->setValue(40);
    d.patternBox()->setCurrentIndex(0);
    d.proveBox()->setChecked(true);
    // No modal helper is set up here: the OK click generates the game directly, before the checks
    // that follow.
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    ASSERT_EQ(g.playing, PLAY_RANDOM);
    EXPECT_EQ(g.settings.proveunique, 1);
    EXPECT_EQ(g.xblocks, 45);
    // The pattern is flattened row by row, so cell (x, y) lands at index y * 45 + x, the layout
    // that `cluesof` is given with width 45.
    std::vector<uint8_t> p;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 45; x++) p.push_back(g.realblock[x][y] == CELL_BLACK);
    // The SAT checker: the search without probing takes minutes where line solving stops.
    const satcheck::SatResult r = satcheck::satsolve(solver::cluesof(p, 45, 40));
    ASSERT_EQ(r.verdict, solver::Verdict::Unique);
    EXPECT_EQ(r.solutions[0], p);
    // A fresh dialog reads the stored setting, so its box must be ticked.
    RandomDialog again(*w.shell, nullptr);
    EXPECT_TRUE(again.proveBox()->isChecked());
}

// "No guessing needed" starts unticked, shows the stored choice, and its game is finished by
// line solving alone (the byte-table line solver, not the repair's), so its solution is unique.
TEST(RandomDialog, NoGuessingStartsALineSolvableGameAndIsKept) {
    DialogWorld w;
    Game& g = *w.g;
    {
        RandomDialog d(*w.shell, nullptr);
        EXPECT_EQ(d.noGuessingBox()->text(), "No guessing needed");
        EXPECT_FALSE(d.noGuessingBox()->isChecked());
    }
    RandomDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "40");
    typeinto(d.heightBox(), "35");
    d.blackSlider()->setValue(45);
    d.patternBox()->setCurrentIndex(0);
    d.noGuessingBox()->setChecked(true);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    ASSERT_EQ(g.playing, PLAY_RANDOM);
    EXPECT_EQ(g.settings.noguessing, 1);
    // Ticking "No guessing needed" alone leaves "Prove unique" stored as off.
    EXPECT_EQ(g.settings.proveunique, 0);
    std::vector<uint8_t> p;
    for (int y = 0; y < 35; y++)
        for (int x = 0; x < 40; x++) p.push_back(g.realblock[x][y] == CELL_BLACK);
    const solver::Clues c = solver::cluesof(p, 40, 35);
    std::vector<uint8_t> cells(p.size(), solver::CELL_UNKNOWN);
    // Line solving is repeated over every row and column until a full pass changes no cell.
    for (bool changed = true; changed;) {
        changed = false;
        // Line numbers 0 to 34 are the 35 rows; 35 to 74 are the 40 columns, where column number l
        // - 35 is used.
        for (int l = 0; l < 40 + 35; l++) {
            const bool row = l < 35;
            const int n = row ? 40 : 35;
            // Maps position i of line l to its cell. Row l, cell i is l * 40 + i, and column l -
            // 35, cell i is i * 40 + (l - 35). For example, l = 36 and i = 2 give 2 * 40 + 1 = 81.
            auto at = [&](int i) -> uint8_t& { return cells[row ? size_t(l) * 40 + i : size_t(i) * 40 + (l - 35)]; };
            std::vector<uint8_t> line;
            for (int i = 0; i < n; i++) line.push_back(at(i));
            // The line solver must succeed on every line, since the clues come from a real
            // pattern.
            ASSERT_TRUE(solver::solvelinebytes(row ? c.rows[size_t(l)] : c.columns[size_t(l - 35)], line.data(), n));
            for (int i = 0; i < n; i++) {
                // `changed` becomes true whenever any cell of any line moves from its previous
                // value, which keeps the outer loop going.
                changed |= at(i) != line[size_t(i)];
                at(i) = line[size_t(i)];
            }
        }
    }
    // Every cell must end up decided and equal to the pattern, which shows that line solving alone
    // finishes the game.
    for (size_t i = 0; i < p.size(); i++) ASSERT_EQ(cells[i], p[i] ? solver::CELL_BLACK : solver::CELL_WHITE) << i;
    RandomDialog again(*w.shell, nullptr);
    EXPECT_TRUE(again.noGuessingBox()->isChecked());
    EXPECT_FALSE(again.proveBox()->isChecked());
}

// Cancel in the progress dialog of the proof: no game starts and the dialog stays open.
TEST(RandomDialog, CancelledProofLeavesTheGameAsItWas) {
    DialogWorld w;
    Game& g = *w.g;
    setgrid(g, g.realblock, {"#.#.#", ".###.", "#...#"});
    g.playing = PLAY_PUZZLE;
    g.info.name = "Old puzzle";
    auto before = makegame();
    std::memcpy(static_cast<void*>(before.get()), static_cast<const void*>(&g), sizeof(Game));
    RandomDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "99");
    typeinto(d.heightBox(), "99");
    d.blackSlider()->setValue(40);
    d.patternBox()->setCurrentIndex(0); // White Noise: the only progress dialog is the proof's
    d.fixBox()->setChecked(false);
    // "Prove unique" is ticked and the repair is turned off, so the only progress dialog comes
    // from the proof.
    d.proveBox()->setChecked(true);
    EXPECT_TRUE(clickandcancelprogress(d.okButton()));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(g.playing, PLAY_PUZZLE);
    EXPECT_EQ(g.xblocks, 5);
    EXPECT_EQ(g.info.name.str(), "Old puzzle");
    // The ticked box is not stored, because no game started.
    EXPECT_EQ(g.settings.proveunique, 0);
    EXPECT_EQ(std::memcmp(g.realblock, before->realblock, sizeof(Grid)), 0);
}

TEST(RandomDialog, CancelChangesNothing) {
    DialogWorld w;
    w.g->xblocks = 8;
    RandomDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "30");
    d.blackSlider()->setValue(10);
    QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(w.g->xblocks, 8);
    // The black percentage stays at the world's starting value of 60, although the slider was
    // moved to 10.
    EXPECT_EQ(w.g->settings.blackpct, 60);
    // No game was started, so nothing is being played.
    EXPECT_EQ(w.g->playing, PLAY_NONE);
}

} // namespace
} // namespace tessels
