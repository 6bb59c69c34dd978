// The random generator: White Noise cell by cell, every other pattern type by
// painting random shapes onto a one-pixel-per-cell picture until the black
// target is reached, and the start of a random game.
#include "engine/engine.h"
#include "making/making.h"
#include "making/raster.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace tessels {

int blackpercent(int black, int cells) {
    const int p = cells > 0 ? (black * 100) / cells : 0;
    return p > 95 ? 100 : p;
}

int countblack(const Grid& grid, int width, int height) {
    int n = 0;
    for (int x = 0; x < width; x++)
        for (int y = 0; y < height; y++) n += grid[x][y] == CELL_BLACK;
    return blackpercent(n, width * height);
}

// A random coordinate up to 10 cells beyond either edge of a side of `size` cells.
static int anchor(Game& g, int size) { return rand(g) % (size + 20) - 10; }

void addshape(Game& g, Picture& pic, int type) {
    const int w = pic.width, h = pic.height;
    const int cx = anchor(g, w), cy = anchor(g, h);
    int k = 0;                    // 0 ellipse, 1-2 line, 3 square, 4-5 dots
    if (type == 4) k = rand(g) % 4;
    else if (type == 5) k = rand(g) % 6;
    else if (type == 2) k = 1;
    else if (type == 3) k = 3;
    if (k >= 4) {
        for (int i = 0; i < 20; i++) {
            const int px = rand(g) % w;
            pic.dot(px, rand(g) % h);
        }
    } else if (k == 0) {
        const int rx = (rand(g) % w) / 6 + 2;
        const int ry = (rand(g) % h) / 6 + 2;
        drawellipse(pic, cx - rx, cy - ry, cx + rx, cy + ry);
    } else if (k <= 2) {
        const int pen = w * h > 300 ? 2 : 1;
        const int ex = anchor(g, w);
        const int ey = anchor(g, h);
        drawline(pic, cx, cy, ex, ey, pen);
    } else {
        const int a = (rand(g) % w) / 6 + 2;
        const int b = (rand(g) % h) / 6;
        const int xs[4] = {cx, cx + a, cx + a + b, cx + b};
        const int ys[4] = {cy + a, cy + a + b, cy + b, cy};
        drawquad(pic, xs, ys);
    }
}

// Paints shapes until the target is reached or the user cancels. The picture
// mirrors itself into `grid` pixel by pixel, which is what converting it with
// makegridfromimage at tolerance 50 after every shape gives, and keeps the
// count that countblack would return.
static void paintshapes(Game& g, Grid& grid, int width, int height, int black, int type) {
    Shell& shell = *g.shell;
    shell.progressOpen("Generating Puzzle...");
    auto pic = std::make_unique<Picture>();
    pic->clear(width, height);
    pic->mirror = &grid;
    const int cells = width * height;
    while (blackpercent(pic->black, cells) < black && !g.cancel) {
        shell.progressPump();
        addshape(g, *pic, type);
        shell.progressSet(std::min(100, blackpercent(pic->black, cells) * 100 / std::min(black, 95)));
    }
    shell.progressClose();
}

bool initgrid(Game& g, Grid& grid, int width, int height, int black, int type, uint32_t seed) {
    assert(width >= 1 && width <= MAXGRID && height >= 1 && height <= MAXGRID && g.shell);
    black = std::clamp(black, 0, 100);
    srand(g, seed);
    cleargrid(grid);
    g.cancel = 0;
    if (type == 0) {
        for (int x = 0; x < MAXGRID; x++)
            for (int y = 0; y < MAXGRID; y++) grid[x][y] = rand(g) % 100 < black ? CELL_BLACK : CELL_EMPTY;
        return true;
    }
    paintshapes(g, grid, width, height, black, type);
    return !g.cancel;
}

bool initgrid(Game& g, Grid& grid, int width, int height, int black, int type) {
    return initgrid(g, grid, width, height, black, type, g.shell->now());
}

namespace {
struct GridBox { Grid cells; };
}

bool startrandom(Game& g, int width, int height, uint32_t seed) {
    auto fresh = std::make_unique<GridBox>();
    if (!initgrid(g, fresh->cells, width, height, g.blackpct, g.randomtype, seed)) return false;
    copygrid(g.realblock, fresh->cells);
    g.xblocks = width;
    g.yblocks = height;
    if (g.fixambigs) {
        const int method = g.fixbyadd;
        g.fixbyadd = FIX_MOVE;
        fixambiguities(g, g.xblocks, g.yblocks, g.realblock);
        g.fixbyadd = method;
    }
    g.playing = PLAY_RANDOM;
    g.gametype = GAME_RANDOM;
    g.nonodiff = 0;
    cleargrid(g.block);
    initclues(g, g.realblock, g.vclues, g.hclues, true);
    startgame(g);
    static const char* const names[4] = {"RANDOM PUZZLE", "MINEGRAM BEGINNER", "MINEGRAM INTERMEDIATE",
                                         "MINEGRAM EXPERT"};
    if (g.minesweeper >= 0 && g.minesweeper <= 3) g.nononame = names[g.minesweeper];
    return true;
}

bool startrandom(Game& g, int width, int height) { return startrandom(g, width, height, g.shell->now()); }

bool startrandom(Game& g) { return startrandom(g, g.xblocks, g.yblocks); }

} // namespace tessels
