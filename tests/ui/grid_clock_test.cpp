// SPDX-License-Identifier: GPL-3.0-or-later
// The clock window: its size for the rules, its ticking, the life lights, the
// close box, and the position it keeps from game to game.
#include "ui/grid_fixture.h"

#include <QPainter>
#include <QToolButton>

namespace tessels {
namespace {

// A 16 x 16 picture of one colour; used as a light picture, the pixel at a light's centre then
// shows which picture was drawn there.
QPixmap solid(QColor c) {
    QPixmap p(16, 16);
    p.fill(c);
    return p;
}

TEST_F(GridTest, TheClockCountsUpOnceASecond) {
    // With fixedtime set, now() returns `tick`, so the test decides what time the clock reads.
    shell->fixedtime = true;
    shell->tick = 1000;
    g.settings.showtimer = 1;
    start({"#.", ".#"});
    ClockWindow* clock = shell->clock;
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(clock->height(), ClockWindow::HEIGHT);
    EXPECT_EQ(clock->text(), "00:00:00");
    EXPECT_TRUE(clock->timer.isActive());
    EXPECT_EQ(clock->timer.interval(), 1000);
    // Moves the reading on by 3600000 + 5000 ms, one hour and five seconds, which should show as
    // 01:00:05.
    shell->tick = 1000 + 3600000 + 5000;
    // The wait is just over the 1000 ms interval, so the clock's timer fires once and redraws the
    // text.
    QTest::qWait(1100); // one tick of the clock's own timer
    EXPECT_EQ(clock->text(), "01:00:05");
}

TEST_F(GridTest, AHiddenClockStillKeepsTime) {
    g.settings.showtimer = 0;
    start({"#.", ".#"});
    ASSERT_TRUE(shell->clock);
    EXPECT_FALSE(shell->clock->isVisible());
    EXPECT_TRUE(shell->clock->timer.isActive());
}

TEST_F(GridTest, ArcadeLightsShowTheLivesLostFirst) {
    resources().lightpic[0] = solid(Qt::red);
    resources().lightpic[1] = solid(Qt::green);
    g.settings.rules = 1; // 7 lives
    start({"#..", "...", "..#"});
    ClockWindow* clock = shell->clock;
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->isVisible()) << "arcade rules always show the clock";
    EXPECT_EQ(clock->closebox(), nullptr) << "a clock that counts down cannot be closed";
    click(1, 1); // a mistake
    ASSERT_EQ(g.lives, 6);
    QImage img = clock->grab().toImage();
    // After one mistake, light 0 shows lightpic[0] and lights 1 to 6 show lightpic[1].
    EXPECT_EQ(img.pixelColor(clock->light(0).center()), QColor(Qt::red));
    for (int i = 1; i < 7; i++) EXPECT_EQ(img.pixelColor(clock->light(i).center()), QColor(Qt::green)) << i;
    EXPECT_LE(clock->light(6).right(), clock->width()) << "seven lights fit the panel";
    EXPECT_GE(clock->light(0).left(), ClockWindow::TEXTWIDTH) << "the lights are beside the time";
}

TEST_F(GridTest, TheCloseBoxHidesTheClockUnlessItCountsDown) {
    struct Case { int rules; bool staysopen; };
    // Rules 0 counts up, so closing hides the clock, stops its timer and clears showtimer; rules 2
    // counts down, so all three stay as they were.
    for (Case c : {Case{0, false}, Case{2, true}}) {
        g.settings.rules = c.rules;
        g.settings.showtimer = 1;
        start({"#.", ".#"});
        ClockWindow* clock = shell->clock;
        ASSERT_TRUE(clock);
        clock->close();
        // Lets the close and any deferred events run before the checks.
        flush();
        EXPECT_EQ(clock->isVisible(), c.staysopen) << c.rules;
        EXPECT_EQ(clock->timer.isActive(), c.staysopen) << c.rules;
        EXPECT_EQ(g.settings.showtimer, c.staysopen ? 1 : 0) << c.rules;
    }
}

TEST_F(GridTest, TheCloseBoxOfAClockThatCountsUpHidesIt) {
    g.settings.showtimer = 1;
    start({"#.", ".#"});
    ClockWindow* clock = shell->clock;
    ASSERT_TRUE(clock && clock->closebox());
    QTest::mouseClick(clock->closebox(), Qt::LeftButton);
    flush();
    EXPECT_FALSE(clock->isVisible());
    EXPECT_EQ(g.settings.showtimer, 0);
}

} // namespace
} // namespace tessels
