// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's first size and its place remembered between runs.
#include "ui/shell_support.h"
#include "ui/windowplace.h"

#include <QScreen>
#include <QScrollBar>

namespace tessels {
namespace {

// Areas from wide to tiny, one of them with a nonzero left edge and one with a nonzero top.
TEST(WindowPlace, TheFirstWindowFitsTheAvailableArea) {
    const QRect areas[] = {QRect(0, 0, 1920, 1050), QRect(0, 27, 1366, 741), QRect(100, 0, 1024, 600),
                           QRect(0, 0, 800, 600), QRect(0, 0, 300, 200)};
    for (const QRect& a : areas) {
        SCOPED_TRACE(QString("%1x%2").arg(a.width()).arg(a.height()).toStdString());
        const QRect r = firstwindowrect(a);
        // The frame is taken as half of FRAMEROOM's width on the left, right and bottom, and the
        // rest of FRAMEROOM's height on top.
        const QRect framed = r.adjusted(-FRAMEROOM.width() / 2, -(FRAMEROOM.height() - FRAMEROOM.width() / 2),
                                        FRAMEROOM.width() / 2, FRAMEROOM.width() / 2);
        EXPECT_TRUE(a.contains(framed)) << "frame included, the window stays inside";
        // Only the 1920x1050 area is large enough to get the full first size. The width rule below
        // holds for every area.
        if (a.width() >= 900 && a.height() >= 900) {
            EXPECT_EQ(r.size(), FIRSTWINDOWSIZE);
        }
        EXPECT_EQ(r.width(), std::min(FIRSTWINDOWSIZE.width(), a.width() - FRAMEROOM.width()));
    }
}

// A 30 x 30 checkerboard: every line has the most clues a line of 30 can have (15).
void checkerboard30(Game& g) {
    // (x + y) % 2 alternates the cells along each row and column. A line of 30 then has 15 single
    // black cells, which makes 15 clues.
    cleargrid(g.realblock);
    g.xblocks = g.yblocks = 30;
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 30; x++) g.realblock[x][y] = (x + y) % 2;
}

TEST(WindowPlace, TheFirstWindowShowsAWhole30x30PuzzleWithAllItsClues) {
    for (int autosize : {0, 1}) {
        SCOPED_TRACE(autosize ? "autosize" : "default block size");
        ShellWorld world;
        world.g->settings.autosize = autosize;
        // The window takes the first-run size of a 1920x1050 screen. The game is started after
        // that, so its fitting sees that size.
        world.w->setGeometry(firstwindowrect(QRect(0, 0, 1920, 1050)));
        QTest::qWait(1);
        checkerboard30(*world.g);
        cleargrid(world.g->block);
        initclues(*world.g, world.g->realblock, world.g->vclues, world.g->hclues, true);
        world.g->playing = PLAY_PUZZLE;
        startgame(*world.g);
        // The wait runs past RESIZEEND_MS, so the block size has settled before it is checked.
        QTest::qWait(MainWindow::RESIZEEND_MS + 50);
        EXPECT_GE(world.g->settings.blocksize, 14);
        EXPECT_EQ(world.shell->area->showx, 30);
        EXPECT_EQ(world.shell->area->showy, 30);
        // A scroll bar that is visible would mean that part of the grid or its clues does not fit.
        for (const char* bar : {"ghscroll", "gvscroll", "chscroll", "cvscroll"}) {
            auto* b = world.w->findChild<QScrollBar*>(bar);
            ASSERT_NE(b, nullptr) << bar;
            EXPECT_FALSE(b->isVisible()) << bar << ": something is cut off";
        }
        QWidget* area = world.w->findChild<QWidget*>("backwnd");
        for (const char* panel : {"hclues.wnd", "vclues.wnd", "miniwnd"}) {
            QWidget* p = world.w->findChild<QWidget*>(panel);
            ASSERT_NE(p, nullptr) << panel;
            EXPECT_TRUE(area->rect().contains(p->geometry())) << panel << " reaches outside the window";
        }
    }
}

TEST(WindowPlace, TheLastPlaceComesBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(WINDOWFILE);
    QWidget first, second;
    first.setGeometry(40, 50, 620, 480);
    ASSERT_TRUE(savewindowplace(first, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A place is saved as "WINDOW=", then left, top, width and height, then 0, ending in CRLF.
    EXPECT_EQ(f.readAll(), "WINDOW= 40 50 620 480 0\r\n");
    second.setGeometry(0, 0, 300, 300);
    ASSERT_TRUE(loadwindowplace(second, path));
    EXPECT_EQ(second.geometry(), QRect(40, 50, 620, 480));
}

// The cases are: an empty file, missing fields, an extra field, a non-number, a zero width, a
// negative height, 2 in place of 0, a height too large for the number type, and a different key.
// Each must fail and leave the geometry as it was.
TEST(WindowPlace, AMissingOrDamagedFileLeavesTheWindowAlone) {
    QTemporaryDir dir;
    const QByteArray bad[] = {"",
                              "WINDOW= \r\n",
                              "WINDOW= 1 2 3 4\r\n",
                              "WINDOW= 1 2 3 4 0 5\r\n",
                              "WINDOW= a 2 300 400 0\r\n",
                              "WINDOW= 10 10 0 300 0\r\n",
                              "WINDOW= 10 10 300 -3 0\r\n",
                              "WINDOW= 10 10 300 300 2\r\n",
                              "WINDOW= 10 10 300 99999999999 0\r\n",
                              "GEOMETRY= AdnQywADAAA=\r\n"};
    QWidget w;
    w.setGeometry(10, 20, 330, 240);
    // A file that does not exist fails the same way.
    EXPECT_FALSE(loadwindowplace(w, dir.filePath("none.dat")));
    for (const QByteArray& bytes : bad) {
        SCOPED_TRACE(bytes.toStdString());
        QFile f(dir.filePath(WINDOWFILE));
        // Truncate clears the previous case's bytes before each new case is written.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        EXPECT_FALSE(loadwindowplace(w, f.fileName()));
        EXPECT_EQ(w.geometry(), QRect(10, 20, 330, 240));
    }
}

TEST(WindowPlace, APlaceOnNoScreenComesBackOnThisOne) {
    QTemporaryDir dir;
    QFile f(dir.filePath(WINDOWFILE));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 5000,4000 lies beyond the screen. The size survives, and the window is moved inside the
    // screen's available geometry.
    f.write("WINDOW= 5000 4000 400 300 0\r\n");
    f.close();
    QWidget w;
    ASSERT_TRUE(loadwindowplace(w, f.fileName()));
    EXPECT_EQ(w.size(), QSize(400, 300));
    EXPECT_TRUE(w.screen()->availableGeometry().contains(w.geometry()));
}

TEST(WindowPlace, ClosingKeepsThePlaceBesideUnchangedSettings) {
    ShellWorld world;
    world.w->setGeometry(30, 40, 640, 500);
    auto seen = answer(QMessageBox::Ok);
    // Exit is triggered from the menu, and Ok answers the question it shows. The place goes to its
    // own file and not into WTessels.ini.
    world.w->menuitem(MenuBar::General, Command::Exit)->trigger();
    ASSERT_TRUE(seen->shown);
    QFile ini(world.path("WTessels.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ini.readAll().contains("GEOMETRY")) << "the settings file keeps its own lines only";
    QWidget next;
    ASSERT_TRUE(loadwindowplace(next, world.path(WINDOWFILE)));
    EXPECT_EQ(next.geometry().size(), QSize(640, 500));
}

} // namespace
} // namespace tessels
