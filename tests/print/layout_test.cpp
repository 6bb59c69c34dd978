// SPDX-License-Identifier: GPL-3.0-or-later
// The printed layout: the 16-pixel bitmap checked pixel by pixel, and the page style's heavy lines.
#include "print/layout.h"
#include "support/fixtures.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace tessels {
namespace {

const QRgb WHITE = qRgb(255, 255, 255), BLACK = qRgb(0, 0, 0), SOLID = qRgb(31, 31, 31), GREY = qRgb(127, 127, 127);

QImage bitmap(Game& g, bool solution, bool outlines) {
    g.settings.printsol = solution ? 1 : 0;
    g.settings.printborder = outlines ? 1 : 0;
    QFont font = arial8();
    font.setStyleStrategy(QFont::NoAntialias); // text pixels are then exactly its colour
    return print(g, g.realblock, font);
}

int count(const QImage& img, QRgb colour, QRect area) {
    int n = 0;
    area &= img.rect();
    for (int y = area.top(); y <= area.bottom(); y++)
        for (int x = area.left(); x <= area.right(); x++) n += img.pixel(x, y) == colour;
    return n;
}

TEST(PrintBitmap, SizeIsCellsAndCluesTimesSixteenPlusFour) {
    struct Case { std::initializer_list<std::string> rows; int width, height; };
    const Case cases[] = {
        // 10 x 10, at most 3 clues in a column and 4 in a row.
        {{"#.#.#.#...", "..........", "#.........", "..........", "#.........", "..........", "..........",
          "..........", "..........", ".........."},
         228, 212},
        {{"."}, 20, 20},
        {{"#"}, 36, 36},
        {{"#.#", "##."}, 84, 52},
    };
    for (const Case& c : cases) {
        auto g = makegame();
        setgrid(*g, g->realblock, c.rows);
        QImage img = bitmap(*g, false, false);
        EXPECT_EQ(img.size(), QSize(c.width, c.height)) << c.rows.begin()->size();
    }
}

TEST(PrintBitmap, EveryFifthLineIsDoubled) {
    // 12 x 12 without solution: the grid lines are all that is black inside the grid.
    auto g = makegame();
    setgrid(*g, g->realblock, {"#...........", "", "", "", "", "", "", "", "", "", "", ""});
    g->xblocks = g->yblocks = 12;
    QImage img = bitmap(*g, false, false);
    const int mid = 16 * 3 + 8; // the middle of a row and of a column
    for (int i = 0; i <= 12; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(img.pixel(16 * i, mid), BLACK);
        EXPECT_EQ(img.pixel(mid, 16 * i), BLACK);
        // Doubled at 5 and 10; at 12 the pixel before the line is the frame; never after.
        const bool before = i == 5 || i == 10 || i == 12;
        if (i > 0) {
            EXPECT_EQ(img.pixel(16 * i - 1, mid) == BLACK, before);
            EXPECT_EQ(img.pixel(mid, 16 * i - 1) == BLACK, before);
        }
        if (i < 12) {
            EXPECT_EQ(img.pixel(16 * i + 2, mid), WHITE);
            EXPECT_EQ(img.pixel(mid, 16 * i + 2), WHITE);
        }
    }
    // Line 0 and the frame one pixel inside it; the frame 1 inside the last line.
    EXPECT_EQ(img.pixel(1, mid), BLACK);
    EXPECT_EQ(img.pixel(mid, 1), BLACK);
    // Lines run one pixel past the grid: the corner pixel of the last lines.
    EXPECT_EQ(img.pixel(192, 192), BLACK);
    EXPECT_EQ(img.pixel(193, mid), WHITE);
}

TEST(PrintBitmap, SolutionFillsBlackCellsAndDotsWhiteOnes) {
    auto g = makegame();
    setgrid(*g, g->realblock, {"#.", ".#"});
    QImage img = bitmap(*g, true, false);
    // Black cell (0, 0): its inside from (1, 1) to (15, 15).
    EXPECT_EQ(count(img, SOLID, QRect(1, 1, 15, 15)), 14 * 14); // the frame covers row and column 1
    EXPECT_EQ(img.pixel(15, 15), SOLID);
    EXPECT_EQ(img.pixel(2, 2), SOLID);
    EXPECT_EQ(img.pixel(16 + 14, 16 + 14), SOLID); // cell (1, 1), whose last row and column are the frame
    EXPECT_EQ(img.pixel(16 + 15, 16 + 15), BLACK);
    // White cell (1, 0): a 3 x 3 black dot from (23, 7) to (25, 9), white around it.
    EXPECT_EQ(count(img, BLACK, QRect(16 + 7, 7, 3, 3)), 9);
    EXPECT_EQ(count(img, BLACK, QRect(16 + 2, 2, 13, 13)), 9);
    EXPECT_EQ(count(img, SOLID, QRect(16 + 1, 1, 15, 15)), 0);
    // Without the solution: no fill, no dots.
    QImage empty = bitmap(*g, false, false);
    EXPECT_EQ(count(empty, SOLID, empty.rect()), 0);
    EXPECT_EQ(count(empty, BLACK, QRect(16 + 2, 2, 13, 13)), 0);
}

TEST(PrintBitmap, RowCluesAreSeparatedByDotsButNotAfterTheLast) {
    // Row 0 reads 3 . 1 . 2; row 1 has a single clue.
    auto g = makegame();
    setgrid(*g, g->realblock, {"###.#.##", "....#..."});
    QImage img = bitmap(*g, false, false);
    const int x0 = 16 * 8; // the grid's right edge: row clue k has its box at x0 + 16k + 2 .. x0 + 16k + 17
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        EXPECT_GT(count(img, BLACK, QRect(x0 + 16 * k + 5, 2, 10, 13)), 0); // the number
        // The dot stands about where box k ends and box k + 1 begins.
        const int dots = count(img, GREY, QRect(x0 + 16 * k + 12, 2, 9, 13));
        if (k < 2)
            EXPECT_GT(dots, 0);
        else
            EXPECT_EQ(dots, 0);
    }
    EXPECT_EQ(count(img, GREY, QRect(x0, 16, 64, 15)), 0); // row 1: one clue, no dot
    EXPECT_EQ(count(img, BLACK, QRect(x0 + 16 * 3 + 3, 0, 40, 32)), 0);   // nothing after the last clue
}

TEST(PrintBitmap, OutlinedCluesAreGreyBoxes) {
    auto g = makegame();
    setgrid(*g, g->realblock, {"#.#", "##."});
    QImage img = bitmap(*g, false, true);
    ASSERT_EQ(img.size(), QSize(84, 52));
    // Column 0's clue 2: the box (1, 35)..(15, 50) with its top moved up to 34.
    for (QPoint p : {QPoint(1, 34), QPoint(15, 34), QPoint(1, 50), QPoint(15, 50), QPoint(8, 34), QPoint(1, 42)})
        EXPECT_EQ(img.pixel(p), GREY) << p.x() << "," << p.y();
    EXPECT_EQ(img.pixel(8, 33), WHITE);
    // Row 0's clues 1 and 1: text rectangles (51, 2)..(67, 15) and (67, 2)..(83, 15)
    // outlined with left, top and right one back: (50, 1)..(66, 15) and (66, 1)..(82, 15).
    for (QPoint p : {QPoint(50, 1), QPoint(66, 1), QPoint(82, 1), QPoint(50, 15), QPoint(82, 15), QPoint(58, 1),
                     QPoint(50, 8)})
        EXPECT_EQ(img.pixel(p), GREY) << p.x() << "," << p.y();
    // Row 1's clue 2: (50, 17)..(66, 31).
    for (QPoint p : {QPoint(50, 17), QPoint(66, 17), QPoint(50, 31), QPoint(66, 31)})
        EXPECT_EQ(img.pixel(p), GREY) << p.x() << "," << p.y();
    EXPECT_EQ(img.pixel(82, 17), WHITE); // no second clue in row 1
    // Outlined row clues have no dots between them: nothing grey inside the outlines.
    EXPECT_EQ(count(img, GREY, QRect(51, 2, 15, 13)) + count(img, GREY, QRect(67, 2, 15, 13)), 0);
}

TEST(PrintBitmap, LargestGridFitsItsClues) {
    // 40 x 40 checkerboard: 20 clues per line.
    auto g = makegame();
    g->xblocks = g->yblocks = 40;
    for (int x = 0; x < 40; x++)
        for (int y = 0; y < 40; y++) g->realblock[x][y] = (x + y) % 2;
    QImage img = bitmap(*g, true, true);
    EXPECT_EQ(img.size(), QSize(60 * 16 + 4, 60 * 16 + 4));
    EXPECT_EQ(img.pixel(16 * 1 + 8, 8), SOLID);
    EXPECT_EQ(img.pixel(16 * 40 + 8, 16 * 40 + 8), WHITE); // the corner right of the grid, below the row clues
}

// The number of runs of black cells along a line of `n` cells read by `cell`.
template <class F>
int runs(int n, F cell) {
    int count = 0;
    for (int i = 0; i < n; i++) count += cell(i) && (i == 0 || !cell(i - 1));
    return count;
}

TEST(PrintBitmap, SizesFromOneToForty) {
    uint32_t state = 20261213; // a fixed seed: the grids are the same on every run
    auto next = [&state] { return (state = state * 214013 + 2531011) >> 16 & 0x7FFF; };
    // A quarter of all sizes, every width and every height among them, and the squares.
    for (int X = 1; X <= 40; X++)
        for (int Y = 1; Y <= 40; Y++) {
            if ((X + 3 * Y) % 4 != 0 && X != Y) continue;
            SCOPED_TRACE(std::to_string(X) + " x " + std::to_string(Y));
            auto g = makegame();
            g->xblocks = X;
            g->yblocks = Y;
            const int share = int(next() % 100);
            for (int x = 0; x < X; x++)
                for (int y = 0; y < Y; y++) g->realblock[x][y] = int(next() % 100) < share;
            int V = 0, H = 0;
            for (int x = 0; x < X; x++) V = std::max(V, runs(Y, [&](int y) { return g->realblock[x][y] == 1; }));
            for (int y = 0; y < Y; y++) H = std::max(H, runs(X, [&](int x) { return g->realblock[x][y] == 1; }));
            const QImage img = bitmap(*g, true, true);
            ASSERT_EQ(img.size(), QSize((H + X) * 16 + 4, (V + Y) * 16 + 4));
            bool ok = true; // one failure per size is enough to see
            for (int x = 0; x < X && ok; x++)
                for (int y = 0; y < Y && ok; y++) {
                    const bool black = g->realblock[x][y] == 1;
                    ok = img.pixel(16 * x + 3, 16 * y + 3) == (black ? SOLID : WHITE) &&
                         img.pixel(16 * x + 8, 16 * y + 8) == (black ? SOLID : BLACK);
                    EXPECT_TRUE(ok) << "cell " << x << "," << y;
                }
            for (int i = 0; i <= X && ok; i++) {
                const bool doubled = (i > 0 && i % 5 == 0) || i == X; // the last one by the frame
                ok = img.pixel(16 * i, 8) == BLACK && (i == 0 || (img.pixel(16 * i - 1, 8) == BLACK) == doubled);
                EXPECT_TRUE(ok) << "column line " << i;
            }
            for (int j = 0; j <= Y && ok; j++) {
                const bool doubled = (j > 0 && j % 5 == 0) || j == Y;
                ok = img.pixel(8, 16 * j) == BLACK && (j == 0 || (img.pixel(8, 16 * j - 1) == BLACK) == doubled);
                EXPECT_TRUE(ok) << "row line " << j;
            }
            // Clue outlines: the middle of a column clue's left edge and of a row clue's top
            // edge, and nothing past the last clue.
            for (int x = 0; x < X && ok; x++) {
                const int n = runs(Y, [&](int y) { return g->realblock[x][y] == 1; });
                for (int k = 0; k <= n && k < V && ok; k++) {
                    ok = (img.pixel(16 * x + 1, 16 * Y + 16 * k + 10) == GREY) == (k < n);
                    EXPECT_TRUE(ok) << "column " << x << " clue " << k;
                }
            }
            for (int y = 0; y < Y && ok; y++) {
                const int n = runs(X, [&](int x) { return g->realblock[x][y] == 1; });
                for (int k = 0; k <= n && k < H && ok; k++) {
                    ok = (img.pixel(16 * X + 16 * k + 9, 16 * y + 1) == GREY) == (k < n);
                    EXPECT_TRUE(ok) << "row " << y << " clue " << k;
                }
            }
            if (!ok) return;
        }
}

TEST(PrintPage, FrameEveryFifthAndTheLastLineAreHeavy) {
    auto g = makegame();
    setgrid(*g, g->realblock, {"............", "............", "............"});
    const auto clues = printclues(*g, g->realblock);
    const int c = 40;
    QImage page(layoutsize(*g, *clues, c), QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter dc(&page);
    ASSERT_TRUE(printlayout(dc, *g, g->realblock, *clues, pagestyle(page, c)));
    dc.end();
    const int mid = c + c / 2;
    for (int i = 1; i <= 12; i++) {
        SCOPED_TRACE(i);
        const bool heavy = i == 5 || i == 10 || i == 12;
        EXPECT_EQ(page.pixel(c * i, mid), BLACK);
        EXPECT_EQ(page.pixel(c * i - 2, mid) == BLACK, heavy);
        EXPECT_EQ(page.pixel(c * i + 2, mid) == BLACK, heavy);
        EXPECT_EQ(page.pixel(c * i + 3, mid), WHITE);
    }
    // The frame is heavy along the left edge and the top; the bottom line 3 is not a fifth but the last.
    EXPECT_EQ(count(page, BLACK, QRect(0, mid, 8, 1)), 4);
    EXPECT_EQ(page.pixel(mid, c * 3 + 2), BLACK);
    EXPECT_EQ(page.pixel(mid, c * 2 + 2), WHITE);
}

TEST(PrintPage, CellSizeFillsTheSmallerShareOfThePage) {
    auto g = makegame();
    setgrid(*g, g->realblock, {"#.#", "##."}); // 2 + 3 across, 1 + 2 down
    const auto clues = printclues(*g, g->realblock);
    EXPECT_EQ(pagecellsize(*g, *clues, 1000, 1000), 192); // 960 / 5
    EXPECT_EQ(pagecellsize(*g, *clues, 1000, 300), 96);   // 288 / 3
    EXPECT_EQ(pagecellsize(*g, *clues, 3, 3), 1);
}

TEST(PrintPage, FontCellHeightIsFourFifthsOfTheCell) {
    QImage page(10, 10, QImage::Format_RGB32);
    for (int c : {20, 100, 400}) {
        QFontMetricsF fm(makeprintfont(page, c), &page);
        EXPECT_NEAR(fm.height(), int(c * 0.82), c * 0.82 * 0.05 + 1) << c;
    }
}

} // namespace
} // namespace tessels
