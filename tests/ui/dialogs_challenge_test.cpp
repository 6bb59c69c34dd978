// SPDX-License-Identifier: GPL-3.0-or-later
// The Challenge stage chooser and the stage information dialogs.
#include "dialogs_support.h"

#include "engine/engine.h"
#include "files/files.h"
#include "ui/dialogs.h"
#include "ui/dialogs/challengedialog.h"
#include "ui/mainwindow.h"

#include <QLabel>
#include <QTest>

namespace tessels {
namespace {

// Each test gets a fresh world with a Challenge folder holding two picture stage files. The files
// are written and edited before initchallenge runs, so the button texts the tests expect ("FIRST
// PIC", "INVALID" and "" for the stage with no file) come from what is on disk at that point.
struct Challenge : testing::Test {
    DialogWorld w;
    void SetUp() override {
        QDir(w.dir.path()).mkpath("Challenge");
        // Three filled cells, indexed as grid[x][y]. At width 3 and height 2 they read back as the
        // rows "#.#" and ".#." in the Play test.
        Grid grid = {};
        grid[0][0] = grid[1][1] = grid[2][0] = 1;
        // Stage 1 is a valid picture stage; stage 2 has a file whose CHECK line was edited.
        ASSERT_TRUE(writelevelfile(levelpath(*w.g, 0), 0, "FIRST PIC", 90, "Three cells.", 3, 2, grid));
        ASSERT_TRUE(writelevelfile(levelpath(*w.g, 1), 1, "SECOND PIC", 3600, "Edited.", 3, 2, grid));
        // Stage 2's file is read back whole so that its CHECK line can be altered.
        QFile f(QString::fromStdString(levelpath(*w.g, 1)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        f.close();
        // Putting a digit after "CHECK= " changes the stored check, so the stage shows as
        // "INVALID" and its name "SECOND PIC" never appears.
        bytes.replace("CHECK= ", "CHECK= 1");
        // The file was closed above, so writefile can replace it at the same path.
        w.writefile(f.fileName(), bytes);
        initchallenge(*w.g);
    }
};

// A stage button is enabled when its index is at most the progress value. With rchallenge 5,
// random stages 0..5 are enabled and 6..15 greyed. The value 16 enables all 16. Random stages sit
// in the column at x 65 and picture stages at x 275, each row 23 pixels below the last. For
// example, stage 15 sits at y 39 + 23 * 15 = 384.
TEST_F(Challenge, StageButtonsCarryTheNamesAndFollowTheProgress) {
    struct Case { int rchallenge, pchallenge; };
    for (Case k : {Case{0, 0}, Case{1, 0}, Case{5, 15}, Case{16, 16}}) {
        w.g->records.rchallenge = k.rchallenge;
        w.g->records.pchallenge = k.pchallenge;
        // A new dialog is built for each case, after that case's records are set.
        ChallengeDialog d(*w.shell, nullptr);
        EXPECT_EQ(d.windowTitle(), "Challenge Mode");
        for (int i = 0; i < 16; i++) {
            EXPECT_EQ(d.stageButton(false, i)->isEnabled(), i <= k.rchallenge) << k.rchallenge << " " << i;
            EXPECT_EQ(d.stageButton(true, i)->isEnabled(), i <= k.pchallenge) << k.pchallenge << " " << i;
            // Random stage buttons carry the names held in records.rlevel. The picture stage names
            // are checked below against the files.
            EXPECT_EQ(d.stageButton(false, i)->text().toStdString(), w.g->records.rlevel[i].name.str());
            EXPECT_EQ(d.stageButton(false, i)->geometry(), QRect(65, 39 + 23 * i, 110, 19));
            EXPECT_EQ(d.stageButton(true, i)->geometry(), QRect(275, 39 + 23 * i, 110, 19));
        }
        EXPECT_EQ(d.stageButton(true, 0)->text(), "FIRST PIC");
        EXPECT_EQ(d.stageButton(true, 1)->text(), "INVALID");
        EXPECT_EQ(d.stageButton(true, 2)->text(), ""); // no level file
    }
}

// Clicking a stage button opens its information dialog modally, so the checks are armed with
// whenmodal before the click and run inside that dialog. Times are shown as hh:mm:ss.
TEST_F(Challenge, RandomStageInformation) {
    struct Case { int stage; const char* name; const char* size; const char* pattern; const char* black;
                  const char* time; };
    const Case cases[] = {
        {0, "STAR TIER", "3 x 3", "White Noise", "80%", "00:02:00"},
        {2, "MARXETGO", "4 x 3", "Ellipses", "70%", "00:00:20"},
        {14, "DONPANNIK", "12 x 12", "Pot Pourri", "55%", "00:02:30"},
        {15, "ULTY MUTT", "50 x 50", "White Noise", "65%", "01:00:00"},
    };
    // The value 16 enables every random stage, so stage 15 can be clicked too.
    w.g->records.rchallenge = 16;
    ChallengeDialog d(*w.shell, nullptr);
    d.show();
    for (const Case& k : cases) {
        // The click below returns only after the information dialog has been closed by Cancel
        // inside this callback.
        whenmodal(
            [&](QWidget* m) {
                auto* info = qobject_cast<ChallengeInfoDialog*>(m);
                ASSERT_NE(info, nullptr);
                EXPECT_EQ(info->windowTitle(), "Challenge Information");
                EXPECT_EQ(info->nameLabel()->text(), k.name);
                EXPECT_EQ(info->sizeLabel()->text(), k.size);
                EXPECT_EQ(info->patternLabel()->text(), k.pattern);
                EXPECT_EQ(info->blackLabel()->text(), k.black);
                EXPECT_EQ(info->timeLabel()->text(), k.time);
                EXPECT_EQ(info->descriptionLabel()->text().toStdString(), w.g->records.rlevel[k.stage].description.str());
                QTest::mouseClick(info->cancelButton(), Qt::LeftButton);
            },
            &d);
        QTest::mouseClick(d.stageButton(false, k.stage), Qt::LeftButton);
        // Looking at a stage records it in tlevel even though the dialog was cancelled.
        EXPECT_EQ(w.g->tlevel, k.stage);
        EXPECT_TRUE(d.isVisible()); // Cancel closes the information dialog only
    }
    // None of the four looks started a game.
    EXPECT_EQ(w.g->playing, PLAY_NONE);
}

// Index 1 has the edited CHECK line and index 2 has no file. Both show a zero time and a greyed
// Play button. Index 0 is a valid stage and is then played.
TEST_F(Challenge, PictureStageInformationAndPlay) {
    struct Case { int stage; const char* name; const char* time; bool playable; };
    const Case cases[] = {{1, "INVALID", "00:00:00", false}, {2, "", "00:00:00", false}};
    w.g->records.pchallenge = 16;
    ChallengeDialog d(*w.shell, nullptr);
    d.show();
    for (const Case& k : cases) {
        whenmodal(
            [&](QWidget* m) {
                auto* info = qobject_cast<ChallengeInfoDialog*>(m);
                ASSERT_NE(info, nullptr);
                // Picture stages have no pattern, so the dialog has no pattern label.
                EXPECT_EQ(info->patternLabel(), nullptr);
                EXPECT_EQ(info->nameLabel()->text(), k.name);
                EXPECT_EQ(info->timeLabel()->text(), k.time);
                EXPECT_EQ(info->playButton()->isEnabled(), k.playable);
                QTest::mouseClick(info->playButton(), Qt::LeftButton); // greyed: does nothing
                // The disabled Play button leaves the dialog open, so Cancel closes it here.
                if (info->isVisible()) QTest::mouseClick(info->cancelButton(), Qt::LeftButton);
            },
            &d);
        QTest::mouseClick(d.stageButton(true, k.stage), Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(w.g->playing, PLAY_NONE);
    }

    // The valid stage: 90 seconds are shown as "00:01:30", and the stored width 3 and height 2 as
    // "3 x 2".
    whenmodal(
        [&](QWidget* m) {
            auto* info = qobject_cast<ChallengeInfoDialog*>(m);
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->nameLabel()->text(), "FIRST PIC");
            EXPECT_EQ(info->sizeLabel()->text(), "3 x 2");
            EXPECT_EQ(info->timeLabel()->text(), "00:01:30");
            EXPECT_EQ(info->descriptionLabel()->text(), "Three cells.");
            QTest::mouseClick(info->playButton(), Qt::LeftButton);
        },
        &d);
    QTest::mouseClick(d.stageButton(true, 0), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible()); // Play closes both dialogs
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(w.g->playing, PLAY_PCHALLENGE);
    EXPECT_EQ(w.g->level, 0);
    EXPECT_EQ(w.g->info.name.str(), "FIRST PIC");
    // The stage's grid from the file becomes the solution in realblock.
    EXPECT_EQ(gridrows(*w.g, w.g->realblock), (std::vector<std::string>{"#.#", ".#."}));
}

// runChallengeDialog shows the chooser modally. Inside it, a second whenmodal is armed on the
// chooser for the information dialog, and then random stage 0 is clicked.
TEST_F(Challenge, PlayingARandomStageStartsItUnderArcadeRules) {
    whenmodal([](QWidget* chooser) {
        auto* d = qobject_cast<ChallengeDialog*>(chooser);
        ASSERT_NE(d, nullptr);
        whenmodal([](QWidget* m) { QTest::mouseClick(qobject_cast<ChallengeInfoDialog*>(m)->playButton(), Qt::LeftButton); },
                d);
        QTest::mouseClick(d->stageButton(false, 0), Qt::LeftButton);
    });
    runChallengeDialog(nullptr, *w.shell);
    EXPECT_EQ(w.g->playing, PLAY_RCHALLENGE);
    EXPECT_EQ(w.g->level, 0);
    // Stage 1 is a 3 x 3 stage, as in the information table above. It starts with arcade rules and
    // 3 lives.
    EXPECT_EQ(w.g->xblocks, 3);
    EXPECT_EQ(w.g->crules, RULES_ARCADE);
    EXPECT_EQ(w.g->lives, 3);
    EXPECT_EQ(w.g->info.name.str(), "STAR TIER");
}

// A random stage (level 3) is already being played. Starting random stage 7 and cancelling its
// generation must leave that game exactly as it was.
TEST_F(Challenge, CancelledGenerationClosesBothAndKeepsTheStageBeingPlayed) {
    Game& g = *w.g;
    g.records.rchallenge = 16;
    setgrid(g, g.realblock, {"##.", ".##"});
    g.playing = PLAY_RCHALLENGE;
    g.level = 3;
    g.info.name = "LON GUN";
    ChallengeDialog d(*w.shell, nullptr);
    d.show();
    whenmodal(
        [&](QWidget* m) {
            auto* info = qobject_cast<ChallengeInfoDialog*>(m);
            ASSERT_NE(info, nullptr);
            // A third modal level is the generation progress dialog. It is found only by its
            // Cancel button, and its class name is printed if that button is missing.
            whenmodal(
                [](QWidget* p) {
                    QPushButton* cancel = buttonof(p, "Cancel");
                    ASSERT_NE(cancel, nullptr) << p->metaObject()->className();
                    QTest::mouseClick(cancel, Qt::LeftButton);
                },
                info);
            QTest::mouseClick(info->playButton(), Qt::LeftButton);
        },
        &d);
    // Index 6 is large enough for its generation to put up the progress dialog that the innermost
    // callback cancels.
    QTest::mouseClick(d.stageButton(false, 6), Qt::LeftButton); // 40 x 30 ellipses: shows its progress
    // The chooser closes even though the generation was cancelled.
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(g.playing, PLAY_RCHALLENGE);
    EXPECT_EQ(g.level, 3);
    EXPECT_EQ(g.xblocks, 3);
    EXPECT_EQ(g.info.name.str(), "LON GUN");
    EXPECT_EQ(gridrows(g, g.realblock), (std::vector<std::string>{"##.", ".##"}));
}

// Cancelling the chooser returns the menu to General only when no stage is in progress. While a
// random or picture stage is being played, the Challenge menu stays.
TEST_F(Challenge, CancelLeavesChallengeModeOnlyBetweenStages) {
    struct Case { int playing; MenuBar after; };
    for (Case k : {Case{PLAY_NONE, MenuBar::General}, Case{PLAY_RCHALLENGE, MenuBar::Challenge},
                   Case{PLAY_PCHALLENGE, MenuBar::Challenge}}) {
        MainWindow main(*w.g, *w.shell);
        Game& g = *w.g;
        // A small 2 x 2 puzzle with its clues lets startgame begin a random stage and install the
        // Challenge menu.
        setgrid(g, g.realblock, {"#.", ".#"});
        cleargrid(g.block);
        initclues(g, g.realblock, g.vclues, g.hclues, true);
        g.playing = PLAY_RCHALLENGE;
        startgame(g);
        ASSERT_EQ(main.currentmenu(), MenuBar::Challenge);
        // The play state is overwritten after startgame, so the chooser sees each case's state.
        g.playing = k.playing; // PLAY_NONE: the stage has ended
        ChallengeDialog d(*w.shell, &main);
        d.show();
        QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(main.currentmenu(), k.after) << k.playing;
        EXPECT_EQ(g.playing, k.playing);
        // The shell's game windows are removed before the next case builds a new MainWindow.
        w.shell->destroyGameWindows();
    }
}

// The close box acts like Cancel: the Challenge menu, installed here by hand, is replaced by
// General.
TEST_F(Challenge, ClosingTheChooserIsCancel) {
    MainWindow main(*w.g, *w.shell);
    main.installmenu(MenuBar::Challenge);
    ChallengeDialog d(*w.shell, &main);
    d.show();
    d.close();
    EXPECT_EQ(main.currentmenu(), MenuBar::General);
}

} // namespace
} // namespace tessels
