// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs of the end of a game: congratulations, track and grand completion,
// the name entry, the Minegram best times and the random-puzzle high scores.
#include "dialogs_support.h"

#include "engine/engine.h"
#include "files/files.h"
#include "ui/dialogs/besttimesdialog.h"
#include "ui/dialogs/completiondialog.h"
#include "ui/dialogs/congratsdialog.h"
#include "ui/dialogs/hiscoredialog.h"
#include "ui/dialogs/namedialog.h"
#include "ui/dialogs/progressdialog.h"
#include "ui/messagedialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace tessels {
namespace {

// One layout case. The title is the class name, with its namespace, of the dialog that "High
// Scores" opens, or "" when the dialog has no such button.
struct CongratsCase {
    CongratsLayout layout;
    bool highscores, minegram;
    const char* title; // of the dialog that "High Scores" opens, "" when none
};

class CongratsTest : public testing::TestWithParam<CongratsCase> {};

// A score label exists only in the Full layout, and a result label in every layout but Short. So
// Plain shows the result without a score, and Short shows only the heading and the time.
TEST_P(CongratsTest, ShowsTheGivenTextsAndOpensTheRightTable) {
    const CongratsCase& k = GetParam();
    DialogWorld w;
    Congratulations c;
    c.layout = k.layout;
    c.timeLine = "Completed in a time of 00:01:02.";
    // The trailing blank lines must reach the label unchanged.
    c.scoreLine = "You scored 1234 points!\n\n";
    c.resultText = "That puts you in 3rd position in the high score table!";
    c.highScoresButton = k.highscores;
    c.minegram = k.minegram;
    CongratsDialog d(*w.shell, c, nullptr);

    EXPECT_EQ(d.windowTitle(), "Congratulations");
    EXPECT_EQ(d.headingLabel()->text(), "Grid Complete!");
    EXPECT_EQ(d.headingLabel()->font().pointSize(), 24);
    EXPECT_EQ(d.timeLabel()->text().toStdString(), c.timeLine);
    ASSERT_EQ(d.scoreLabel() != nullptr, k.layout == CongratsLayout::Full);
    if (d.scoreLabel()) {
        EXPECT_EQ(d.scoreLabel()->text().toStdString(), c.scoreLine);
        EXPECT_TRUE(d.scoreLabel()->font().bold());
        EXPECT_EQ(d.scoreLabel()->font().pointSize(), 12);
    }
    ASSERT_EQ(d.resultLabel() != nullptr, k.layout != CongratsLayout::Short);
    if (d.resultLabel()) {
        EXPECT_EQ(d.resultLabel()->text().toStdString(), c.resultText);
    }

    // The button exists exactly when a table title is expected.
    ASSERT_EQ(d.highScoresButton() != nullptr, std::string(k.title) != "");
    if (!d.highScoresButton()) return;
    d.show();
    QString opened;
    // The opened dialog is identified by its meta-object class name and then closed, which lets
    // the click return.
    whenmodal([&](QWidget* m) {
        opened = m->metaObject()->className();
        m->close();
    });
    QTest::mouseClick(d.highScoresButton(), Qt::LeftButton);
    EXPECT_EQ(opened, k.title);
}

// Full with the button opens the random-puzzle table, Short for Minegram opens the best times, and
// Plain has no button.
INSTANTIATE_TEST_SUITE_P(Layouts, CongratsTest,
                         testing::Values(CongratsCase{CongratsLayout::Full, true, false, "tessels::HiscoreDialog"},
                                         CongratsCase{CongratsLayout::Plain, false, false, ""},
                                         CongratsCase{CongratsLayout::Short, true, true, "tessels::BestTimesDialog"}));

// Only the time line is set; every other field keeps its default.
TEST(CongratsDialog, OkCloses) {
    DialogWorld w;
    Congratulations c;
    c.timeLine = "x";
    CongratsDialog d(*w.shell, c, nullptr);
    d.show();
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// initfonts runs before the dialogs are built. Both variants are 500 x 300 with the same OK
// button. A grand completion has a 50-pixel heading and its text at y 100; the other has a
// 100-pixel heading and its text at y 140.
TEST(CompletionDialog, FollowsThePixelLayout) {
    initfonts();
    struct Case { bool grand; int headingheight, texty; };
    for (Case k : {Case{false, 100, 140}, Case{true, 50, 100}}) {
        Completion c;
        c.title = k.grand ? "Woo Hoo Hoo!" : "Woo Hoo";
        c.heading = k.grand ? "SUCCESS!" : "RANDOM CHALLENGE COMPLETE!";
        c.text = "Nicely done!";
        c.grand = k.grand;
        CompletionDialog d(c, nullptr);
        EXPECT_EQ(d.windowTitle().toStdString(), c.title);
        EXPECT_EQ(d.size(), QSize(500, 300));
        EXPECT_EQ(d.headingLabel()->text().toStdString(), c.heading);
        EXPECT_EQ(d.headingLabel()->font().pointSize(), 32);
        EXPECT_EQ(d.headingLabel()->geometry(), QRect(10, 8, 480, k.headingheight));
        EXPECT_EQ(d.textLabel()->geometry(), QRect(10, k.texty, 480, 80));
        EXPECT_EQ(d.okButton()->geometry(), QRect(210, 232, 70, 24));
        EXPECT_EQ(d.textLabel()->text().toStdString(), c.text);
    }
}

// askName opens the dialog with the previous name in the field and returns the text cut to 29
// characters. For example, 40 'n' become 29, and the 36 letters and digits stop at the "2" (26
// letters plus "012").
TEST(NameDialog, ReturnsTheTypedNameCutTo29) {
    struct Case { QString typed; std::string expected; };
    const Case cases[] = {
        {"Zed", "Zed"},
        {"", ""},
        {QString(40, 'n'), std::string(29, 'n')},
        {"abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstuvwxyz012"},
    };
    for (const Case& k : cases) {
        DialogWorld w;
        whenmodal([&](QWidget* m) {
            auto* d = qobject_cast<NameDialog*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->windowTitle(), "High Score");
            EXPECT_EQ(d->edit()->text(), "Previous");
            // The field is cleared first, so the typed text replaces "Previous" and is not added
            // to it.
            d->edit()->clear();
            QTest::keyClicks(d->edit(), k.typed);
            QTest::mouseClick(d->okButton(), Qt::LeftButton);
        });
        EXPECT_EQ(w.shell->askName("Previous"), k.expected);
    }
}

// Escape does not reject the dialog. If it is still open, the callback closes it, and the typed
// "X" replaces the old name.
TEST(NameDialog, CannotBeDeclined) {
    DialogWorld w;
    whenmodal([](QWidget* m) {
        auto* d = qobject_cast<NameDialog*>(m);
        ASSERT_NE(d, nullptr);
        QTest::keyClicks(d->edit(), "X");
        QTest::keyClick(d->edit(), Qt::Key_Escape);
        if (d->isVisible()) d->close();
    });
    // Escape neither cancels nor loses what was typed after the selected old name.
    EXPECT_EQ(w.shell->askName("Old"), "X");
    // Closing without typing returns the previous name as it was.
    whenmodal([](QWidget* m) { m->close(); });
    EXPECT_EQ(w.shell->askName("Kept"), "Kept");
}

// Times are in seconds and are shown as m:ss: 61 gives 1:01, 599 gives 9:59 and 5 gives 0:05.
// Reset makes every entry "Anonymous" at 599 seconds, which is checked on the labels and then in
// the saved file.
TEST(BestTimesDialog, ShowsTimesAndResetSavesOnClose) {
    DialogWorld w;
    w.g->records.nonohiscore[0].name = "Ann";
    w.g->records.nonohiscore[0].time = 61;
    w.g->records.nonohiscore[1].name = "Bob";
    w.g->records.nonohiscore[1].time = 599;
    w.g->records.nonohiscore[2].name = "Cy";
    w.g->records.nonohiscore[2].time = 5;
    const std::string path = nonohiscorespath(*w.g);
    {
        BestTimesDialog d(*w.shell, nullptr);
        EXPECT_EQ(d.windowTitle(), "High Scores");
        EXPECT_EQ(d.timeLabel(1)->text(), "1:01");
        EXPECT_EQ(d.timeLabel(2)->text(), "9:59");
        EXPECT_EQ(d.timeLabel(3)->text(), "0:05");
        EXPECT_EQ(d.nameLabel(1)->text(), "Ann");
        EXPECT_EQ(d.nameLabel(3)->text(), "Cy");
        d.show();
        QTest::mouseClick(d.resetButton(), Qt::LeftButton);
        EXPECT_EQ(d.nameLabel(1)->text(), "Anonymous");
        EXPECT_EQ(d.timeLabel(3)->text(), "9:59");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path))); // written only when it closes
        QTest::mouseClick(d.okButton(), Qt::LeftButton);
    }
    NONOHISCORE read[3];
    ASSERT_TRUE(loadnonohiscores(read, path));
    for (const NONOHISCORE& rec : read) {
        EXPECT_EQ(rec.name.str(), "Anonymous");
        EXPECT_EQ(rec.time, 599);
    }
}

// showBestTimes runs the dialog modally. Closing it from the callback must still write the changed
// record to the file.
TEST(BestTimesDialog, CloseBoxAlsoSaves) {
    DialogWorld w;
    w.g->records.nonohiscore[1].name = "Dee";
    w.g->records.nonohiscore[1].time = 42;
    whenmodal([](QWidget* m) { m->close(); });
    w.shell->showBestTimes();
    NONOHISCORE read[3];
    ASSERT_TRUE(loadnonohiscores(read, nonohiscorespath(*w.g)));
    EXPECT_EQ(read[1].name.str(), "Dee");
    EXPECT_EQ(read[1].time, 42);
}

// Whether any pixel of `img` inside `r` differs from the background colour.
bool inked(const QImage& img, const QRect& r, QRgb background) {
    // Every pixel of r is scanned, edges included, and the scan stops at the first one that
    // differs. An empty rectangle gives false.
    for (int y = r.top(); y <= r.bottom(); y++)
        for (int x = r.left(); x <= r.right(); x++)
            if (img.pixel(x, y) != background) return true;
    return false;
}

// grab renders the table without showing it. The colour at (5, 470) is used as the background.
// Filled columns must carry ink, while an empty row carries only its dash.
TEST(HiscoreDialog, DrawsFilledRowsInFullAndEmptyRowsAsADash) {
    DialogWorld w;
    defaulthiscores(w.g->records.hiscore);
    // The default first entry is cleared, so only the fields set below are drawn.
    w.g->records.hiscore[0] = HISCORE{};
    w.g->records.hiscore[0].name = "Winner";
    w.g->records.hiscore[0].score = 400;
    w.g->records.hiscore[0].width = 20;
    w.g->records.hiscore[0].height = 20;
    w.g->records.hiscore[0].black = 25;
    w.g->records.hiscore[0].time = 3725000;
    HiscoreDialog d(*w.g, nullptr);
    EXPECT_EQ(d.windowTitle(), "High Scores");
    const QImage img = d.grab().toImage();
    const QRgb bg = img.pixel(5, 470);
    // Row 0 (y 80..96) has a name, a size and a score; row 1 (y 98..114) only the dash at x 330.
    EXPECT_TRUE(inked(img, QRect(58, 80, 100, 16), bg));
    EXPECT_TRUE(inked(img, QRect(515, 80, 43, 16), bg));
    EXPECT_TRUE(inked(img, QRect(590, 80, 60, 16), bg));
    EXPECT_FALSE(inked(img, QRect(58, 98, 250, 16), bg));
    EXPECT_TRUE(inked(img, QRect(330, 98, 12, 16), bg));
    EXPECT_FALSE(inked(img, QRect(515, 98, 140, 16), bg));
}

// A name of 29 wide letters must leave the strip at x 211..217 empty, so the name never runs into
// the grid size column.
TEST(HiscoreDialog, ALongNameStaysInItsColumn) {
    DialogWorld w;
    defaulthiscores(w.g->records.hiscore);
    w.g->records.hiscore[0].name = "Wwwwwwwwwwwwwwwwwwwwwwwwwwwww"; // 29 wide letters
    w.g->records.hiscore[0].score = 400;
    w.g->records.hiscore[0].width = 99;
    w.g->records.hiscore[0].height = 99;
    w.g->records.hiscore[0].black = 25;
    HiscoreDialog d(*w.g, nullptr);
    const QImage img = d.grab().toImage();
    const QRgb bg = img.pixel(5, 470);
    EXPECT_TRUE(inked(img, QRect(58, 80, 140, 16), bg));
    EXPECT_FALSE(inked(img, QRect(211, 80, 7, 16), bg)) << "nothing between the name and the grid size";
}

// For both captions, the width is at least the bold caption width plus TITLEROOM and never below
// WIDTH. The button and the text stay centred within one pixel.
TEST(MessageDialog, IsWideEnoughForItsCaption) {
    DialogWorld w;
    for (const char* caption : {"Watch out!", "Challenge failed!"}) {
        MessageDialog d(*w.g, "Boom!", caption, MsgFont::ArialBold12, false, nullptr);
        QFont title = QApplication::font();
        title.setBold(true);
        EXPECT_GE(d.width(), QFontMetrics(title).horizontalAdvance(caption) + MessageDialog::TITLEROOM) << caption;
        EXPECT_GE(d.width(), MessageDialog::WIDTH);
        // The text and the button stay in the middle.
        EXPECT_NEAR(d.ok->geometry().center().x(), d.width() / 2, 1) << caption;
        EXPECT_NEAR(d.textfield->geometry().center().x(), d.width() / 2, 1) << caption;
        d.discard();
    }
}

// Counts the progress dialogs that appear on screen, with the text of the last one.
struct ShownDialogs : QObject {
    // A filter on the whole application counts Show events of progress dialogs and keeps the last
    // title. It is installed and removed with the object, so only dialogs shown during its scope
    // are counted.
    int shown = 0;
    QString title;
    ShownDialogs() { qApp->installEventFilter(this); }
    ~ShownDialogs() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* p = qobject_cast<ProgressDialog*>(o)) {
                shown++;
                title = p->windowTitle();
            }
        // The filter never consumes an event, so every dialog still shows normally.
        return false;
    }
};

// A job that reports 40% and runs until it is stopped (or `limitms` passed); true when stopped.
bool untilstopped(JobControl& ctl, int limitms) {
    // The job reports 40% first, so the bar has a value. It then sleeps in 2 ms steps until it is
    // stopped or limitms has passed, and returns the stop flag: false when it simply ran out of
    // time.
    ctl.report(40);
    QElapsedTimer t;
    t.start();
    while (!ctl.stopped() && t.elapsed() < limitms) QThread::msleep(2);
    return ctl.stop.load();
}

// The delay is set to 150 ms. An empty job ends before any dialog appears, while a 400 ms job that
// nobody stops shows exactly one dialog titled with the job's text. The old delay is restored at
// the end.
TEST(ProgressDialog, AppearsOnlyWhenTheJobRunsLonger) {
    DialogWorld w;
    const int was = QtShell::progressdelay;
    QtShell::progressdelay = 150;
    {
        ShownDialogs seen;
        JobControl ctl;
        w.shell->runJob("Checking for ambiguities...", ctl, [] {});
        EXPECT_EQ(seen.shown, 0) << "a short job ends before its dialog shows";
    }
    {
        ShownDialogs seen;
        JobControl ctl;
        bool stopped = true;
        w.shell->runJob("Checking for ambiguities...", ctl, [&] { stopped = untilstopped(ctl, 400); });
        // Nothing stops this job, so it runs until its 400 ms limit.
        EXPECT_FALSE(stopped);
        EXPECT_EQ(seen.shown, 1) << "a long one shows it";
        EXPECT_EQ(seen.title, "Checking for ambiguities...");
    }
    // The shell's progress pointer is cleared when the job ends.
    EXPECT_FALSE(w.shell->progress) << "the dialog goes with its job";
    QtShell::progressdelay = was;
}

// Cancel, Escape and the close box all stop the job, which the core then reports as
// cancelled: none leaves it running without its dialog. The bar shows the job's percentage.
TEST(ProgressDialog, CancelEscapeAndTheCloseBoxAllStopTheJob) {
    // For each way, a 5 ms timer polls the shell's progress dialog, acts once it is visible at
    // 40%, and stops itself. runwithprogress then returns false and sets the game's cancel flag to
    // 1. The 5000 ms limit tells a stop apart from a timeout.
    DialogWorld w;
    const struct { const char* way; std::function<void(ProgressDialog*)> act; } ways[] = {
        {"Cancel", [](ProgressDialog* p) { QTest::mouseClick(p->cancelButton(), Qt::LeftButton); }},
        {"Escape", [](ProgressDialog* p) { QTest::keyClick(p, Qt::Key_Escape); }},
        {"close box", [](ProgressDialog* p) { p->close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // The cancel flag is reset for each way, so each check of it sees only that way's result.
        w.g->cancel = 0;
        // The player acts once the bar shows the job's 40%.
        int barshown = -1;
        QTimer player;
        player.setInterval(5);
        QObject::connect(&player, &QTimer::timeout, [&] {
            ProgressDialog* p = w.shell->progress;
            if (!p || !p->isVisible() || p->percent() != 40) return;
            barshown = p->percent();
            player.stop();
            way.act(p);
        });
        player.start();
        JobControl ctl;
        bool stopped = false;
        // The job returns true only if the dialog's action stopped it before 5000 ms.
        EXPECT_FALSE(runwithprogress(*w.g, "Generating Puzzle...", ctl, [&] { stopped = untilstopped(ctl, 5000); }));
        EXPECT_TRUE(stopped) << "the job ran to its time limit";
        EXPECT_EQ(barshown, 40);
        EXPECT_EQ(w.g->cancel, 1);
        EXPECT_FALSE(w.shell->progress);
    }
}

} // namespace
} // namespace tessels
