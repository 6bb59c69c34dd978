// SPDX-License-Identifier: GPL-3.0-or-later
// The generator's rasteriser. Shapes are drawn by testing integer points
// against exact integer inequalities, so the result never depends on rounding.
#include "making/raster.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

namespace tessels {

void Picture::clear(int w, int h) {
    assert(w >= 1 && w <= MAXGRID && h >= 1 && h <= MAXGRID);
    width = w;
    height = h;
    black = 0;
    std::fill(px, px + w * h, uint8_t(0));
}

bool Picture::pixel(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && px[y * width + x];
}

void Picture::dot(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t& p = px[y * width + x];
    if (p) return;
    p = 1;
    black++;
    if (mirror) (*mirror)[x][y] = CELL_BLACK;
}

static int floordiv2(int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); }

// A pixel (i, j) of the box is inside when its centre (i + 0.5, j + 0.5) lies in
// the ellipse through the box's sides. In doubled coordinates, with w2 and h2 the
// box's width and height and dx2, dy2 twice the centre's offset from the box's
// centre, that is dx2² h2² + dy2² w2² <= w2² h2². A thin ellipse can leave its
// outermost rows or columns empty under that test, so the middle pixels of all
// four sides are added, as the outline of an outlined ellipse would draw them.
// Example: the box (0, 0)-(4, 4) gives the 4 x 4 square less its four corners.
void drawellipse(Picture& pic, int left, int top, int right, int bottom) {
    const int64_t w2 = right - left, h2 = bottom - top;
    if (w2 <= 0 || h2 <= 0) return;
    const int64_t limit = w2 * w2 * h2 * h2;
    const int y0 = std::max(top, 0), y1 = std::min(bottom, pic.height);
    const int x0 = std::max(left, 0), x1 = std::min(right, pic.width);
    for (int j = y0; j < y1; j++) {
        const int64_t dy2 = 2 * int64_t(j) + 1 - (top + bottom);
        const int64_t rowpart = dy2 * dy2 * w2 * w2;
        for (int i = x0; i < x1; i++) {
            const int64_t dx2 = 2 * int64_t(i) + 1 - (left + right);
            if (dx2 * dx2 * h2 * h2 + rowpart <= limit) pic.dot(i, j);
        }
    }
    const int mx[2] = {floordiv2(left + right - 1), floordiv2(left + right)};
    const int my[2] = {floordiv2(top + bottom - 1), floordiv2(top + bottom)};
    for (int k = 0; k < 2; k++) {
        pic.dot(mx[k], top);
        pic.dot(mx[k], bottom - 1);
        pic.dot(left, my[k]);
        pic.dot(right - 1, my[k]);
    }
}

// Bresenham's walk from the start to one step before the end.
void drawline(Picture& pic, int x0, int y0, int x1, int y1, int pen) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    const bool flat = dx >= -dy;
    int err = dx + dy;
    int x = x0, y = y0;
    while (x != x1 || y != y1) {
        pic.dot(x, y);
        if (pen > 1) {
            if (flat) pic.dot(x, y + 1);
            else pic.dot(x + 1, y);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void drawquad(Picture& pic, const int (&xs)[4], const int (&ys)[4]) {
    int64_t area2 = 0;
    for (int k = 0; k < 4; k++) {
        const int n = (k + 1) % 4;
        area2 += int64_t(xs[k]) * ys[n] - int64_t(xs[n]) * ys[k];
    }
    if (area2 != 0) {
        const int sign = area2 > 0 ? 1 : -1;
        const int bx0 = std::max(*std::min_element(xs, xs + 4), 0);
        const int bx1 = std::min(*std::max_element(xs, xs + 4), pic.width - 1);
        const int by0 = std::max(*std::min_element(ys, ys + 4), 0);
        const int by1 = std::min(*std::max_element(ys, ys + 4), pic.height - 1);
        for (int j = by0; j <= by1; j++)
            for (int i = bx0; i <= bx1; i++) {
                bool inside = true;
                for (int k = 0; k < 4 && inside; k++) {
                    const int n = (k + 1) % 4;
                    const int64_t cross =
                        int64_t(xs[n] - xs[k]) * (j - ys[k]) - int64_t(ys[n] - ys[k]) * (i - xs[k]);
                    inside = cross * sign >= 0;
                }
                if (inside) pic.dot(i, j);
            }
    }
    for (int k = 0; k < 4; k++) drawline(pic, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], 1);
}

} // namespace tessels
