// SPDX-License-Identifier: GPL-3.0-or-later
// The straightforward ambiguity check and fix, written step by step from the
// description of the algorithm. It is slow (it copies the whole grid for every
// trial swap) and is kept only as the oracle that the program's fast version
// must match exactly: same grid, same generator draws, same progress calls.
#pragma once

#include "engine/engine.h"
#include "engine/model.h"
#include "engine/shell.h"

#include <cassert>

namespace tessels::oracle {

// Run list of row y over its first n cells: run lengths in order, then zeros
// over (n+1)/2 entries.
inline void makexlist(int y, const Grid& grid, int n, int (&list)[56]) {
    for (int i = 0; i < (n + 1) / 2; i++) list[i] = 0;
    int k = 0;
    for (int x = 0; x < n; x++) {
        if (grid[x][y] == CELL_BLACK) list[k]++;
        else if (x > 0 && grid[x - 1][y] == CELL_BLACK) k++;
    }
}

// Run list of column x over its first n cells.
inline void makeylist(int x, const Grid& grid, int n, int (&list)[56]) {
    for (int i = 0; i < (n + 1) / 2; i++) list[i] = 0;
    int k = 0;
    for (int y = 0; y < n; y++) {
        if (grid[x][y] == CELL_BLACK) list[k]++;
        else if (y > 0 && grid[x][y - 1] == CELL_BLACK) k++;
    }
}

// True when the w x h rectangle at (x, y) holds no black cell.
inline bool blankblock(int x, int y, int w, int h, const Grid& grid) {
    for (int i = 0; i < w; i++)
        for (int j = 0; j < h; j++)
            if (grid[x + i][y + j] == CELL_BLACK) return false;
    return true;
}

// True when the w x h rectangles at (x1, y1) and (x2, y2) hold the same raw values.
inline bool equalblocks(int x1, int y1, int x2, int y2, int w, int h, const Grid& grid) {
    for (int i = 0; i < w; i++)
        for (int j = 0; j < h; j++)
            if (grid[x1 + i][y1 + j] != grid[x2 + i][y2 + j]) return false;
    return true;
}

// True when some offset has black at both (x1+i, y1+j) and (x2+i, y2+j);
// false whenever (x2, y2) lies outside the nx x ny area.
inline bool touchblack(int x1, int y1, int x2, int y2, int w, int h, const Grid& grid, int nx, int ny) {
    if (x2 < 0 || x2 >= nx || y2 < 0 || y2 >= ny) return false;
    for (int i = 0; i < w; i++)
        for (int j = 0; j < h; j++)
            if (grid[x1 + i][y1 + j] == CELL_BLACK && grid[x2 + i][y2 + j] == CELL_BLACK) return true;
    return false;
}

// True when trading A with Q and P with B in a copy leaves every affected run list unchanged.
inline bool testswap(int X, int Y, int X2, int Y2, int W, int H, const Grid& grid, int nx, int ny) {
    static Grid scratch; // the swapped copy
    Grid& t = scratch;
    for (int x = 0; x < nx; x++)
        for (int y = 0; y < ny; y++) t[x][y] = grid[x][y];
    for (int i = 0; i < W; i++)
        for (int j = 0; j < H; j++) {
            t[X + i][Y + j] = grid[X2 + i][Y + j];
            t[X2 + i][Y + j] = grid[X + i][Y + j];
            t[X + i][Y2 + j] = grid[X2 + i][Y2 + j];
            t[X2 + i][Y2 + j] = grid[X + i][Y2 + j];
        }
    int numlist[56], numlist2[56];
    auto rowsame = [&](int y) {
        makexlist(y, grid, nx, numlist);
        makexlist(y, t, nx, numlist2);
        for (int k = 0; k < (nx + 1) / 2; k++)
            if (numlist[k] != numlist2[k]) return false;
        return true;
    };
    auto colsame = [&](int x) {
        makeylist(x, grid, ny, numlist);
        makeylist(x, t, ny, numlist2);
        for (int k = 0; k < (ny + 1) / 2; k++)
            if (numlist[k] != numlist2[k]) return false;
        return true;
    };
    for (int j = 0; j < H; j++)
        if (!rowsame(Y + j)) return false;
    for (int j = 0; j < H; j++)
        if (!rowsame(Y2 + j)) return false;
    for (int i = 0; i < W; i++)
        if (!colsame(X + i)) return false;
    for (int i = 0; i < W; i++)
        if (!colsame(X2 + i)) return false;
    return true;
}

// Changes the grid by g.settings.fixbyadd so that the ambiguity at these blocks goes away.
inline void fix(Game& g, int X, int Y, int X2, int Y2, int W, int H, Grid& grid) {
    int r = rand(g);
    int i = rand(g) % W;
    int j = rand(g) % H;
    if (g.settings.fixbyadd == FIX_REMOVE) {
        if (r % 2 == 0) grid[X + i][Y + j] = 1 - grid[X + i][Y + j];
        else grid[X2 + i][Y2 + j] = 1 - grid[X2 + i][Y2 + j];
    } else if (g.settings.fixbyadd == FIX_ADD) {
        if (r % 2 == 0) grid[X2 + i][Y + j] = 1 - grid[X2 + i][Y + j];
        else grid[X + i][Y2 + j] = 1 - grid[X + i][Y2 + j];
    } else {
        int k = rand(g) % 4;
        for (i = 0; i < W; i++)
            for (j = 0; j < H; j++) {
                if (k == 0) {
                    grid[X + i][Y + j] = grid[X2 + i][Y + j];
                    grid[X2 + i][Y + j] = grid[X2 + i][Y2 + j];
                } else if (k == 1) {
                    grid[X + i][Y2 + j] = grid[X2 + i][Y2 + j];
                    grid[X2 + i][Y2 + j] = grid[X2 + i][Y + j];
                } else if (k == 2) {
                    grid[X2 + i][Y2 + j] = grid[X2 + i][Y + j];
                    grid[X2 + i][Y + j] = grid[X + i][Y + j];
                } else {
                    grid[X2 + i][Y + j] = grid[X2 + i][Y2 + j];
                    grid[X2 + i][Y2 + j] = grid[X + i][Y2 + j];
                }
            }
    }
}

// Checks and fixes the nx x ny area of `grid`; true when a fix was made. It polls the
// stop flag once per block position and ends at the first poll that finds it set.
inline bool fixambiguities(Game& g, int nx, int ny, Grid& grid) {
    assert(nx >= 0 && nx <= MAXGRID && ny >= 0 && ny <= MAXGRID);
    JobControl ctl;
    bool result = false;
    runwithprogress(g, "Checking for ambiguities...", ctl, [&] {
        float current = 0, scale = 1.0f, previous = 0, offset = 0;
        bool repeat = true;
        while (repeat) {
            repeat = false;
            previous = 0;
            offset = 100 - 100 * scale;
            for (int W = 1; W <= nx / 2; W++) {
                for (int H = 1; H <= ny / 2; H++) {
                    if (W * H > 32) break;
                    for (int X = 0; X <= nx - W; X++) {
                        if (W <= 2 && H <= 2) {
                            if (W == 1 && H == 1) current = float((90 * X) / (nx - W));
                            else if (W == 1) current = float((4 * X) / (nx - W) + 90);
                            else if (H == 1) current = float((4 * X) / (nx - W) + 94);
                            else current = float((2 * X) / (nx - W) + 98);
                            ctl.report(int(offset) + int((current - previous) * scale));
                        }
                        for (int Y = 0; Y <= ny - H; Y++) {
                            if (ctl.stopped()) return;
                            // Block A's four edge lines must each hold a black cell.
                            if (blankblock(X, Y, W, 1, grid) || blankblock(X, Y, 1, H, grid) ||
                                blankblock(X, Y + H - 1, W, 1, grid) || blankblock(X + W - 1, Y, 1, H, grid))
                                continue;
                            if (touchblack(X, Y, X - 1, Y, 1, H, grid, nx, ny)) continue;
                            bool fixed = false;
                            auto partner = [&](int X2, int Y2) {
                                if (!equalblocks(X, Y, X2, Y2, W, H, grid)) return false;
                                if (!equalblocks(X, Y2, X2, Y, W, H, grid)) return false;
                                if (equalblocks(X, Y, X2, Y, W, H, grid)) return false;
                                if (!testswap(X, Y, X2, Y2, W, H, grid, nx, ny)) return false;
                                fix(g, X, Y, X2, Y2, W, H, grid);
                                if (W <= 2 && H <= 2 && !repeat) {
                                    offset = current * scale + offset;
                                    scale = (100 - offset) / (100 - current + 100);
                                    previous = current;
                                }
                                repeat = true;
                                result = true;
                                return true;
                            };
                            // Partners above A.
                            if (!touchblack(X, Y + H - 1, X, Y + H, W, 1, grid, nx, ny)) {
                                for (int X2 = X + W; X2 <= nx - W && !fixed; X2++)
                                    for (int Y2 = 0; Y2 <= Y - H && !fixed; Y2++) fixed = partner(X2, Y2);
                            }
                            // Partners below A.
                            if (!fixed && !touchblack(X, Y, X, Y - 1, W, 1, grid, nx, ny)) {
                                for (int X2 = X + W; X2 <= nx - W && !fixed; X2++)
                                    for (int Y2 = Y + H; Y2 <= ny - H && !fixed; Y2++) fixed = partner(X2, Y2);
                            }
                            if (fixed) Y = -1; // scan the same W, H and X again from the top
                        }
                    }
                }
            }
        }
    });
    return result;
}

} // namespace tessels::oracle
