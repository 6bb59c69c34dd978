// The clock window: its size for the rules, its ticking, the life lights, the
// close box, and the position it keeps from game to game.
#include "ui/grid_fixture.h"

#include <QPainter>

namespace tessels {
namespace {

QPixmap solid(QColor c) {
    QPixmap p(16, 16);
    p.fill(c);
    return p;
}

TEST_F(GridTest, TheClockCountsUpOnceASecond) {
    shell->fixedtime = true;
    shell->tick = 1000;
    g.showtimer = 1;
    start({"#.", ".#"});
    ClockWindow* clock = shell->clock;
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(clock->size(), QSize(ClockWindow::WIDTH - ClockWindow::FRAMEX, ClockWindow::LOW - ClockWindow::FRAMEY));
    EXPECT_EQ(clock->text(), "00:00:00");
    EXPECT_TRUE(clock->timer.isActive());
    EXPECT_EQ(clock->timer.interval(), 1000);
    shell->tick = 1000 + 3600000 + 5000;
    QTest::qWait(1100); // one tick of the clock's own timer
    EXPECT_EQ(clock->text(), "01:00:05");
}

TEST_F(GridTest, AHiddenClockStillKeepsTime) {
    g.showtimer = 0;
    start({"#.", ".#"});
    ASSERT_TRUE(shell->clock);
    EXPECT_FALSE(shell->clock->isVisible());
    EXPECT_TRUE(shell->clock->timer.isActive());
}

TEST_F(GridTest, ArcadeLightsShowTheLivesLostFirst) {
    resources().lightpic[0] = solid(Qt::red);
    resources().lightpic[1] = solid(Qt::green);
    g.rules = 1; // 7 lives
    start({"#..", "...", "..#"});
    ClockWindow* clock = shell->clock;
    ASSERT_TRUE(clock);
    EXPECT_TRUE(clock->isVisible()) << "arcade rules always show the clock";
    EXPECT_EQ(clock->height(), ClockWindow::HIGH - ClockWindow::FRAMEY);
    click(1, 1); // a mistake
    ASSERT_EQ(g.lives, 6);
    QImage img = clock->grab().toImage();
    auto centre = [&](int i) { return QPoint((g.lightrc[i].left + g.lightrc[i].right) / 2, 36); };
    EXPECT_EQ(img.pixelColor(centre(0)), QColor(Qt::red));
    for (int i = 1; i < 7; i++) EXPECT_EQ(img.pixelColor(centre(i)), QColor(Qt::green)) << i;
    EXPECT_LE(g.lightrc[6].right, clock->width()) << "seven lights fit the width";
}

TEST_F(GridTest, TheCloseBoxHidesTheClockUnlessItCountsDown) {
    struct Case { int rules; bool staysopen; };
    for (Case c : {Case{0, false}, Case{2, true}}) {
        g.rules = c.rules;
        g.showtimer = 1;
        start({"#.", ".#"});
        ClockWindow* clock = shell->clock;
        ASSERT_TRUE(clock);
        clock->close();
        flush();
        EXPECT_EQ(clock->isVisible(), c.staysopen) << c.rules;
        EXPECT_EQ(clock->timer.isActive(), c.staysopen) << c.rules;
        EXPECT_EQ(g.showtimer, c.staysopen ? 1 : 0) << c.rules;
    }
}

TEST_F(GridTest, EnterEndsTheClockAndItsPlaceIsKept) {
    g.showtimer = 1;
    start({"#.", ".#"});
    ASSERT_TRUE(shell->clock);
    shell->clock->move(123, 77);
    QTest::keyClick(shell->clock, Qt::Key_Return);
    flush();
    EXPECT_TRUE(shell->clock.isNull());
    EXPECT_FALSE(g.timerwnd);
    EXPECT_EQ(g.timerx, 123);
    EXPECT_EQ(g.timery, 77);
    restart(g);
    flush();
    ASSERT_TRUE(shell->clock);
    EXPECT_EQ(shell->clock->pos(), QPoint(123, 77));
}

} // namespace
} // namespace tessels
