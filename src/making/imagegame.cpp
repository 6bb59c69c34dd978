// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles from pictures: sampling a picture once per cell against a brightness
// threshold, the picture's proportions, and playing or editing the result.
#include "engine/engine.h"
#include "making/making.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace tessels {

// The pixel index under the centre of cell `i` of `n` cells across `size` pixels:
// the product is taken in floating point and truncated before the division.
static int samplepos(int size, int i, int n) {
    return static_cast<int>(static_cast<int64_t>(double(size) * (i + 0.5)) / n);
}

// (h(B) + h(G)) + (h(R) + h(B)) + (h(R) + h(G)) with h(v) = v / 2: 0 to 762.
static int brightness(uint32_t rgb) {
    const int r = (rgb >> 16) & 0xFF, gr = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
    return (b / 2 + gr / 2) + (r / 2 + b / 2) + (r / 2 + gr / 2);
}

void makegridfromimage(const PixelView& bitmap, Grid& grid, int nx, int ny, int tolerance, bool invert) {
    assert(nx <= MAXGRID && ny <= MAXGRID);
    if (!bitmap.pixels || bitmap.width <= 0 || bitmap.height <= 0) return;
    const int threshold = ((100 - tolerance) * 767) / 100;
    int column[MAXGRID];
    for (int x = 0; x < nx; x++) column[x] = samplepos(bitmap.width, x, nx);
    for (int y = 0; y < ny; y++) {
        const uint32_t* row = bitmap.pixels + static_cast<int64_t>(samplepos(bitmap.height, y, ny)) * bitmap.stride;
        for (int x = 0; x < nx; x++) {
            const int v = brightness(row[column[x]]) < threshold ? CELL_BLACK : CELL_EMPTY;
            grid[x][y] = invert ? 1 - v : v;
        }
    }
}

void keepratio(int pw, int ph, int& w, int& h) {
    if (pw <= 0 || ph <= 0) return;
    const int64_t nh = (int64_t(ph) * w) / pw;
    if (nh > 99) {
        h = 99;
        w = static_cast<int>((int64_t(pw) * 99) / ph);
    } else {
        h = static_cast<int>(nh);
    }
    // A very wide or very tall picture would give a side below the smallest grid.
    w = std::max(w, 2);
    h = std::max(h, 2);
}

// A start of the width x height area of `picture` as a puzzle without information.
static std::unique_ptr<GameStart> imagestart(const Grid& picture, int width, int height) {
    auto s = std::make_unique<GameStart>();
    s->xblocks = width;
    s->yblocks = height;
    for (int x = 0; x < width; x++)
        for (int y = 0; y < height; y++) s->picture[x][y] = picture[x][y];
    s->playing = PLAY_PUZZLE;
    s->gametype = GAME_IMAGE;
    return s;
}

bool startimage(Game& g, const Grid& picture, int width, int height) {
    return begingame(g, *imagestart(picture, width, height));
}

bool editimage(Game& g, const Grid& picture, int width, int height) {
    auto s = imagestart(picture, width, height);
    s->gametype = g.gametype;
    editorstart(*s);
    return begingame(g, *s);
}

} // namespace tessels
