// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's rasteriser: shapes keep to their boxes, lines leave out their
// end point, and everything is clipped at the picture's edges.
#include "making/raster.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tessels {
namespace {

std::unique_ptr<Picture> blank(int w, int h) {
    auto p = std::make_unique<Picture>();
    p->clear(w, h);
    return p;
}

// One string per row, with '#' for black and '.' for white, so whole pictures can be compared in a
// single expectation.
std::vector<std::string> rows(const Picture& p) {
    std::vector<std::string> out;
    for (int y = 0; y < p.height; y++) {
        std::string r;
        for (int x = 0; x < p.width; x++) r += p.pixel(x, y) ? '#' : '.';
        out.push_back(r);
    }
    return out;
}

struct Box { int l, t, r, b; };

// The smallest box holding every black pixel, right and bottom exclusive.
Box bounds(const Picture& p) {
    // Starts from an inverted box, so an empty picture gives l > r and fails any size check.
    Box b{100, 100, -1, -1};
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++)
            if (p.pixel(x, y)) b = {std::min(b.l, x), std::min(b.t, y), std::max(b.r, x + 1), std::max(b.b, y + 1)};
    return b;
}

// Reads the picture's own black counter instead of scanning, so tests that use it also check that
// drawing keeps the counter right.
int countpixels(const Picture& p) { return p.black; }

// Drawing a shape shifted by (ox, oy) on a large picture and reading back the
// window of the small one must give exactly what the small one clipped.
template <class Draw>
void expectclipped(int w, int h, Draw draw) {
    // A 30 offset keeps every tested shape, including boxes reaching -30 and 50, inside the
    // 100x100 picture. The shifted copy is then an unclipped reference.
    const int ox = 30, oy = 30;
    auto small = blank(w, h), big = blank(100, 100);
    draw(*small, 0, 0);
    draw(*big, ox, oy);
    int inside = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            EXPECT_EQ(small->pixel(x, y), big->pixel(x + ox, y + oy)) << x << "," << y;
            inside += big->pixel(x + ox, y + oy);
        }
    // The counter must equal the pixels inside the window, so dots clipped away are not counted.
    EXPECT_EQ(small->black, inside);
}

TEST(Ellipse, SmallCircleIsTheSquareLessItsCorners) {
    auto p = blank(6, 6);
    // The box 1..5 covers columns and rows 1 to 4. The circle fills that 4x4 square except its
    // four corner pixels.
    drawellipse(*p, 1, 1, 5, 5);
    EXPECT_EQ(rows(*p), (std::vector<std::string>{"......", "..##..", ".####.", ".####.", "..##..", "......"}));
}

TEST(Ellipse, FillsExactlyItsBoxWithoutRightAndBottomEdges) {
    // Round, wide, tall and very thin boxes: the shape always reaches all four
    // sides of the box and never its right column or bottom row.
    const Box boxes[] = {{10, 10, 14, 14}, {5, 20, 45, 24}, {30, 2, 34, 40}, {3, 3, 39, 39}, {60, 50, 96, 54},
                         {70, 10, 74, 46}, {20, 60, 25, 67}};
    for (const Box& box : boxes) {
        auto p = blank(100, 100);
        drawellipse(*p, box.l, box.t, box.r, box.b);
        // The filled pixels must reach the left and top edges and stop one short of the right and
        // bottom values.
        const Box got = bounds(*p);
        EXPECT_EQ(got.l, box.l);
        EXPECT_EQ(got.t, box.t);
        EXPECT_EQ(got.r, box.r);
        EXPECT_EQ(got.b, box.b);
        for (int y = box.t; y < box.b; y++) {
            // Each row is one run, mirrored about the box's centre.
            int first = -1, last = -1, n = 0;
            for (int x = box.l; x < box.r; x++)
                if (p->pixel(x, y)) {
                    if (first < 0) first = x;
                    last = x;
                    n++;
                    // Checks mirroring across both axes: column x pairs with l + r - 1 - x, and
                    // row y with t + b - 1 - y.
                    EXPECT_TRUE(p->pixel(box.l + box.r - 1 - x, y));
                    EXPECT_TRUE(p->pixel(x, box.t + box.b - 1 - y));
                }
            ASSERT_GT(n, 0) << "row " << y;
            // A run with no gaps has as many pixels as the span from its first to its last.
            EXPECT_EQ(n, last - first + 1) << "row " << y;
        }
    }
}

TEST(Ellipse, ClippedAtEveryEdge) {
    const Box boxes[] = {{-6, -4, 6, 4}, {14, 10, 26, 22}, {-10, 5, 30, 9}, {3, -20, 9, 30}, {-30, -30, 50, 50}};
    for (const Box& box : boxes)
        expectclipped(20, 16, [&](Picture& p, int ox, int oy) {
            drawellipse(p, box.l + ox, box.t + oy, box.r + ox, box.b + oy);
        });
}

TEST(Ellipse, EmptyBoxDrawsNothing) {
    auto p = blank(10, 10);
    // A zero-height box and a zero-width box must both draw nothing.
    drawellipse(*p, 5, 5, 5, 8);
    drawellipse(*p, 5, 5, 8, 5);
    EXPECT_EQ(p->black, 0);
}

struct Seg { int x0, y0, x1, y1; };

TEST(Line, StartIncludedEndExcludedOnePixelPerStep) {
    const Seg segs[] = {{0, 0, 10, 0}, {10, 0, 0, 0}, {2, 3, 2, 15}, {1, 1, 12, 5}, {12, 5, 1, 1},
                        {3, 14, 17, 0}, {0, 0, 7, 7}, {5, 2, 8, 19}, {19, 19, 0, 12}};
    for (const Seg& s : segs) {
        auto p = blank(20, 20);
        drawline(*p, s.x0, s.y0, s.x1, s.y1, 1);
        // One pixel per step along the longer axis, with the end point left out. For example,
        // (1,1) to (12,5) gives 11 pixels.
        const int steps = std::max(std::abs(s.x1 - s.x0), std::abs(s.y1 - s.y0));
        EXPECT_EQ(countpixels(*p), steps);
        EXPECT_TRUE(p->pixel(s.x0, s.y0));
        EXPECT_FALSE(p->pixel(s.x1, s.y1));
        // Within the segment's box, and exactly one pixel per step along its major axis.
        const bool flat = std::abs(s.x1 - s.x0) >= std::abs(s.y1 - s.y0);
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 20; x++)
                if (p->pixel(x, y)) {
                    EXPECT_GE(x, std::min(s.x0, s.x1));
                    EXPECT_LE(x, std::max(s.x0, s.x1));
                    EXPECT_GE(y, std::min(s.y0, s.y1));
                    EXPECT_LE(y, std::max(s.y0, s.y1));
                }
        for (int k = 0; k < steps; k++) {
            int n = 0;
            for (int j = 0; j < 20; j++)
                n += flat ? p->pixel(s.x0 + (s.x1 > s.x0 ? k : -k), j) : p->pixel(j, s.y0 + (s.y1 > s.y0 ? k : -k));
            EXPECT_EQ(n, 1) << "step " << k;
        }
    }
}

TEST(Line, ZeroLengthDrawsNothing) {
    auto p = blank(10, 10);
    drawline(*p, 4, 4, 4, 4, 1);
    // A zero-length line draws nothing with either pen.
    drawline(*p, 4, 4, 4, 4, 2);
    EXPECT_EQ(p->black, 0);
}

TEST(Line, TwoPixelPenDoublesAcrossTheMinorAxis) {
    const Seg segs[] = {{1, 1, 15, 4}, {3, 2, 6, 16}, {15, 15, 2, 2}};
    for (const Seg& s : segs) {
        auto thin = blank(20, 20), wide = blank(20, 20);
        drawline(*thin, s.x0, s.y0, s.x1, s.y1, 1);
        drawline(*wide, s.x0, s.y0, s.x1, s.y1, 2);
        const bool flat = std::abs(s.x1 - s.x0) >= std::abs(s.y1 - s.y0);
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 20; x++) {
                // The second pen adds the pixel below each thin pixel on flat lines and the pixel
                // to the right on steep ones. So a wide pixel is set exactly where its upper or
                // left neighbour is set in the thin line.
                const bool partner = flat ? thin->pixel(x, y - 1) : thin->pixel(x - 1, y);
                EXPECT_EQ(wide->pixel(x, y), thin->pixel(x, y) || partner) << x << "," << y;
            }
    }
}

TEST(Line, ClippedAtEveryEdge) {
    // Includes a segment lying wholly outside the window, which must leave it empty.
    const Seg segs[] = {{-10, -5, 25, 18}, {8, -10, 8, 30}, {-10, 7, 30, 7}, {22, 3, -4, 12}, {-8, -8, -1, -1}};
    for (const Seg& s : segs)
        for (int pen : {1, 2})
            expectclipped(20, 16, [&](Picture& p, int ox, int oy) {
                drawline(p, s.x0 + ox, s.y0 + oy, s.x1 + ox, s.y1 + oy, pen);
            });
}

// The generator's square with anchor (cx, cy) and sides (a, b), (b, -a).
void square(Picture& p, int cx, int cy, int a, int b) {
    // The corners run (cx, cy+a), (cx+a, cy+a+b), (cx+a+b, cy+b), (cx+b, cy), with sides (a, b)
    // and (b, -a). When b is 0 this is the axis-aligned square from (cx, cy) to (cx+a, cy+a).
    const int xs[4] = {cx, cx + a, cx + a + b, cx + b};
    const int ys[4] = {cy + a, cy + a + b, cy + b, cy};
    drawquad(p, xs, ys);
}

TEST(Quad, UnturnedSquareCoversItsCornersInclusive) {
    for (int a : {2, 3, 7}) {
        auto p = blank(20, 20);
        square(*p, 4, 5, a, 0);
        const Box got = bounds(*p);
        EXPECT_EQ(got.l, 4);
        EXPECT_EQ(got.t, 5);
        EXPECT_EQ(got.r, 4 + a + 1);
        EXPECT_EQ(got.b, 5 + a + 1);
        // Corners are inclusive, so a side of a covers a+1 pixels. For example, a = 3 gives 16
        // pixels.
        EXPECT_EQ(p->black, (a + 1) * (a + 1));
    }
}

TEST(Quad, TurnedSquareHoldsEveryInnerPointAndNothingFarOutside) {
    const int cases[][2] = {{2, 1}, {4, 3}, {6, 2}, {5, 5}, {3, 9}};
    for (const auto& c : cases) {
        const int a = c[0], b = c[1], cx = 5, cy = 3;
        auto p = blank(40, 40);
        square(*p, cx, cy, a, b);
        const int xs[4] = {cx, cx + a, cx + a + b, cx + b};
        const int ys[4] = {cy + a, cy + a + b, cy + b, cy};
        for (int k = 0; k < 4; k++) EXPECT_TRUE(p->pixel(xs[k], ys[k]));
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++) {
                // Signed distances (times the side length) to the four sides.
                int worst = -1 << 30;
                for (int k = 0; k < 4; k++) {
                    const int n = (k + 1) % 4;
                    // The cross product equals the signed distance to side k times the side
                    // length. With the test's winding, a point where no side gives a positive
                    // value is inside or on the square.
                    const int cross = (xs[n] - xs[k]) * (y - ys[k]) - (ys[n] - ys[k]) * (x - xs[k]);
                    worst = std::max(worst, cross);
                }
                const int side2 = a * a + b * b; // squared side length
                if (worst <= 0) {
                    EXPECT_TRUE(p->pixel(x, y)) << x << "," << y;
                } else if (worst * worst > side2) { // more than one unit outside a side
                    EXPECT_FALSE(p->pixel(x, y)) << x << "," << y;
                }
            }
    }
}

TEST(Quad, ClippedAtEveryEdge) {
    const int cases[][4] = {{-5, -5, 8, 3}, {15, 10, 9, 4}, {-10, 4, 12, 0}, {5, -12, 7, 6}};
    for (const auto& c : cases)
        expectclipped(20, 16, [&](Picture& p, int ox, int oy) { square(p, c[0] + ox, c[1] + oy, c[2], c[3]); });
}

TEST(Picture, CountsEachPixelOnceAndMirrorsIntoTheGrid) {
    auto p = blank(5, 4);
    auto game = makegame();
    Grid* grid = &game->tempblock;
    p->mirror = grid;
    p->dot(2, 3);
    p->dot(2, 3);
    // These dots fall just outside the 5x4 picture on each side and must be ignored.
    p->dot(-1, 0);
    p->dot(5, 0);
    p->dot(0, 4);
    // The repeated dot at (2,3) counts once, and the out-of-range dots count nothing.
    EXPECT_EQ(p->black, 1);
    EXPECT_EQ((*grid)[2][3], CELL_BLACK);
    int total = 0;
    for (auto& col : *grid)
        for (int v : col) total += v;
    // The mirrored grid holds only the one dot; no other cell of the grid was written.
    EXPECT_EQ(total, 1);
}

} // namespace
} // namespace tessels
