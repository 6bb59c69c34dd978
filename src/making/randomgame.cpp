// SPDX-License-Identifier: GPL-3.0-or-later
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
static int anchor(uint32_t& r, int size) { return rand(r) % (size + 20) - 10; }

void addshape(uint32_t& r, Picture& pic, int type) {
    const int w = pic.width, h = pic.height;
    const int cx = anchor(r, w), cy = anchor(r, h);
    int k = 0;                    // 0 ellipse, 1-2 line, 3 square, 4-5 dots
    if (type == 4) k = rand(r) % 4;
    else if (type == 5) k = rand(r) % 6;
    else if (type == 2) k = 1;
    else if (type == 3) k = 3;
    if (k >= 4) {
        for (int i = 0; i < 20; i++) {
            const int px = rand(r) % w;
            pic.dot(px, rand(r) % h);
        }
    } else if (k == 0) {
        const int rx = (rand(r) % w) / 6 + 2;
        const int ry = (rand(r) % h) / 6 + 2;
        drawellipse(pic, cx - rx, cy - ry, cx + rx, cy + ry);
    } else if (k <= 2) {
        const int pen = w * h > 300 ? 2 : 1;
        const int ex = anchor(r, w);
        const int ey = anchor(r, h);
        drawline(pic, cx, cy, ex, ey, pen);
    } else {
        const int a = (rand(r) % w) / 6 + 2;
        const int b = (rand(r) % h) / 6;
        const int xs[4] = {cx, cx + a, cx + a + b, cx + b};
        const int ys[4] = {cy + a, cy + a + b, cy + b, cy};
        drawquad(pic, xs, ys);
    }
}

void addshape(Game& g, Picture& pic, int type) { addshape(g.randstate, pic, type); }

// Paints shapes until the target is reached or the user cancels, on a worker
// thread with copies of the grid and of the generator. The picture mirrors itself
// into the grid pixel by pixel, which is what converting it with makegridfromimage
// at tolerance 50 after every shape gives, and keeps the count that countblack
// would return. False when cancelled.
static bool paintshapes(Game& g, Grid& grid, int width, int height, int black, int type) {
    struct Work {
        Picture pic;
        Grid cells;
    };
    auto work = std::make_unique<Work>();
    copygrid(work->cells, grid);
    uint32_t randstate = g.randstate;
    JobControl ctl;
    const bool done = runwithprogress(g, translated(g, TR_NOOP("Game", "Generating Puzzle...")), ctl, [&] {
        Picture& pic = work->pic;
        pic.clear(width, height);
        pic.mirror = &work->cells;
        const int cells = width * height;
        while (blackpercent(pic.black, cells) < black && !ctl.stopped()) {
            addshape(randstate, pic, type);
            ctl.report(std::min(100, blackpercent(pic.black, cells) * 100 / std::min(black, 95)));
        }
    });
    copygrid(grid, work->cells);
    g.randstate = randstate;
    return done;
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
    return paintshapes(g, grid, width, height, black, type);
}

bool initgrid(Game& g, Grid& grid, int width, int height, int black, int type) {
    return initgrid(g, grid, width, height, black, type, g.shell->now());
}

void randomsettings(const Game& g, GameStart& s, int width, int height) {
    s.xblocks = width;
    s.yblocks = height;
    s.rdiff = g.settings.rdiff;
    s.blackpct = g.settings.blackpct;
    s.randomtype = g.settings.randomtype;
    s.fixambigs = g.settings.fixambigs;
    s.proveunique = g.settings.proveunique;
    s.noguessing = g.settings.noguessing;
}

bool preparerandom(Game& g, GameStart& s, uint32_t seed) {
    if (!initgrid(g, s.picture, s.xblocks, s.yblocks, s.blackpct, s.randomtype, seed)) return false;
    if (s.fixambigs) {
        const int method = g.settings.fixbyadd;
        g.settings.fixbyadd = FIX_MOVE;
        fixambiguities(g, s.xblocks, s.yblocks, s.picture);
        g.settings.fixbyadd = method;
    }
    // Minegram levels stay as they are, so their best times compare like with like.
    // The repair may change the black share a lot: the game is scored and described by the
    // share of the picture it plays.
    s.playedblack = -1;
    if ((s.proveunique || s.noguessing) && s.minesweeper == 0) {
        // A puzzle that line solving finishes is unique as well.
        const Proof proof = s.noguessing ? Proof::LineSolvable : Proof::Unique;
        if (!proveunique(g, s.xblocks, s.yblocks, s.picture, TR_NOOP("Game", "Generating Puzzle..."), nullptr, proof)) return false;
        s.playedblack = countblack(s.picture, s.xblocks, s.yblocks);
    }
    static const char* const names[4] = {"RANDOM PUZZLE", "MINEGRAM BEGINNER", "MINEGRAM INTERMEDIATE",
                                         "MINEGRAM EXPERT"};
    s.playing = PLAY_RANDOM;
    s.gametype = GAME_RANDOM;
    cleargrid(s.player);
    clearnonoinfo(s);
    s.info.difficulty = 0;
    if (s.minesweeper >= 0 && s.minesweeper <= 3) s.info.name = names[s.minesweeper];
    return true;
}

bool startrandom(Game& g, int width, int height, uint32_t seed) {
    auto s = std::make_unique<GameStart>();
    randomsettings(g, *s, width, height);
    if (!preparerandom(g, *s, seed)) return false;
    return begingame(g, *s);
}

bool startrandom(Game& g, int width, int height) { return startrandom(g, width, height, g.shell->now()); }

bool startrandom(Game& g) { return startrandom(g, g.xblocks, g.yblocks); }

void restartrandom(Game& g) {
    if (!restartregenerates(g)) return;
    const bool minegram = g.minesweeper >= 1 && g.minesweeper <= 3;
    if (g.playing != PLAY_NONE && !minegram &&
        g.shell->ask(translated(g, TR_NOOP("Game", "Regenerate puzzle?")), translated(g, TR_NOOP("Game", "Restart")),
                     Buttons::YesNo) != Answer::Yes)
        return;
    auto s = std::make_unique<GameStart>();
    randomsettings(g, *s, g.xblocks, g.yblocks);
    s->minesweeper = minegram ? g.minesweeper : 0;
    if (preparerandom(g, *s, g.shell->now())) begingame(g, *s);
}

void restartgame(Game& g) {
    if (restartregenerates(g)) restartrandom(g);
    else restart(g);
}

} // namespace tessels
