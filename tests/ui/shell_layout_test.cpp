// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's layout in a shown main window at real window sizes: the grid, its
// clues and the mini picture stay together, nothing is cut off, and the space is used.
// Everything is measured on the widgets themselves.
#include "shell_support.h"

#include "ui/clockwindow.h"

#include <QMenuBar>
#include <QScrollBar>

#include <random>

namespace tessels {
namespace {

// A w x h puzzle of white noise at 40 % black (seeded), started as a random game.
void noise(ShellWorld& world, int w, int h) {
    std::mt19937 rng(uint32_t(w * 1000 + h));
    startdrawn(*world.g, w, h, PLAY_RANDOM, [&](int, int) { return rng() % 100 < 40; });
    QTest::qWait(1);
}

// The rectangle of `name` in the game area's coordinates (the visible part of the grid
// window for the grid: its cell viewport).
QRect rectin(GameArea* area, const char* name) {
    QWidget* w = area->findChild<QWidget*>(name);
    if (!w || !w->isVisible()) return QRect();
    return QRect(w->mapTo(area, QPoint(0, 0)), w->size());
}

bool scrolls(GameArea* area, const char* name) {
    auto* bar = area->findChild<QScrollBar*>(name);
    return bar && bar->isVisible();
}

struct Layout {
    QRect area, cells, rowclues, colclues, mini;
    int B;
};

Layout measure(ShellWorld& world) {
    GameArea* area = world.shell->area;
    Layout l;
    l.area = QRect(QPoint(0, 0), area->size());
    l.cells = rectin(area, "viewwnd");
    l.rowclues = rectin(area, "hclues.wnd");
    l.colclues = rectin(area, "vclues.wnd");
    l.mini = rectin(area, "minigridwnd");
    l.B = world.g->settings.blocksize;
    return l;
}

// What a player sees at one window size: every piece inside the area, none over another,
// the clues at the grid's edges, the mini picture in the corner between them.
void expecttogether(const Layout& l) {
    for (const QRect* r : {&l.cells, &l.rowclues, &l.colclues, &l.mini}) {
        ASSERT_FALSE(r->isEmpty());
        EXPECT_TRUE(l.area.contains(*r)) << "cut off";
    }
    EXPECT_FALSE(l.mini.intersects(l.cells) || l.mini.intersects(l.rowclues) || l.mini.intersects(l.colclues));
    EXPECT_FALSE(l.rowclues.intersects(l.cells) || l.colclues.intersects(l.cells));
    EXPECT_LE(l.rowclues.left() - l.cells.right(), 40) << "the row clues beside the cells";
    EXPECT_LE(l.colclues.top() - l.cells.bottom(), 40) << "the column clues below the cells";
    EXPECT_GE(l.mini.left(), l.rowclues.left());
    EXPECT_GE(l.mini.top(), l.colclues.top());
    EXPECT_LE(l.mini.left(), l.rowclues.right() + 8) << "the mini picture starts under the row clues";
    EXPECT_LE(l.mini.top(), l.colclues.bottom() + 8) << "the mini picture starts beside the column clues";
    EXPECT_LE(l.mini.width(), std::max(l.cells.width(), l.cells.height())) << "never larger than the grid";
}

TEST(PlayLayout, GridCluesAndMiniPictureStayTogetherAndUseTheSpace) {
    struct Size { const char* name; QSize client; };
    // The client areas of a 1024 x 768 and a 1600 x 1000 window, and of a window maximised
    // on a 2560 x 1440 screen (less its frame and title).
    const Size sizes[] = {{"1024x768", {1024, 720}}, {"1600x1000", {1600, 952}}, {"maximised", {2560, 1400}}};
    for (const Size& s : sizes)
        for (int n : {5, 30, 99}) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(n));
            ShellWorld world;
            world.g->settings.autosize = 1;
            world.w->resize(s.client);
            QTest::qWait(1);
            noise(world, n, n);
            QTest::qWait(1);
            const Layout l = measure(world);
            GameArea* area = world.shell->area;
            expecttogether(l);
            // Every clue of every line in view: the clue panels never scroll.
            EXPECT_FALSE(scrolls(area, "cvscroll"));
            EXPECT_FALSE(scrolls(area, "chscroll"));
            const bool whole = !scrolls(area, "ghscroll") && !scrolls(area, "gvscroll");
            // The whole grid is shown unless the cells are at their smallest legible size.
            EXPECT_TRUE(whole || l.B == GameArea::AUTOSMALLEST) << l.B;
            // The space is used: the grid and its clues reach across (or down) most of the
            // area, unless the cells are at their largest.
            const int right = std::max(l.rowclues.right(), l.mini.right()) + 1;
            const int bottom = std::max(l.colclues.bottom(), l.mini.bottom()) + 1;
            const double used = std::max(double(right) / l.area.width(), double(bottom) / l.area.height());
            if (l.B < 99) {
                EXPECT_GE(used, 0.85) << right << " x " << bottom << " of " << l.area.width() << " x "
                                      << l.area.height() << " at " << l.B;
            }
            if (n == 99 && s.client.height() >= 1400) {
                EXPECT_TRUE(whole) << "a maximised window shows a 99 x 99 puzzle whole";
                EXPECT_GT(l.B, GameArea::AUTOSMALLEST);
            }
        }
}

// The smallest window: the clock stays inside it and the mini picture is no larger than the grid.
TEST(PlayLayout, TheSmallestWindowKeepsTheClockAndAMiniPictureNoLargerThanTheGrid) {
    ShellWorld world;
    world.g->settings.autosize = 1;
    world.g->settings.showtimer = 1;
    noise(world, 10, 10);
    world.w->resize(300, 250);
    QTest::qWait(1);
    ClockWindow* clock = world.shell->clock;
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(clock->isVisible());
    const QRect inwindow(clock->mapTo(world.w.get(), QPoint(0, 0)), clock->size());
    EXPECT_TRUE(world.w->rect().contains(inwindow)) << inwindow.x() << "+" << inwindow.width() << " in "
                                                    << world.w->width();
    const Layout l = measure(world);
    EXPECT_LE(l.mini.width(), std::max(l.cells.width(), l.cells.height()));
    EXPECT_TRUE(l.mini.isEmpty() || l.area.contains(l.mini));
}

} // namespace
} // namespace tessels
