// SPDX-License-Identifier: GPL-3.0-or-later
// Grids and clue derivation.
//
// Clues are derived through bit masks: a line's black cells become the bits of
// two words, and its runs are read off the mask with a few word operations per
// run (see runs()). The completion check, run after every click, derives whole
// panels this way; on x86-64 the masks of all columns and rows are built with
// SSE2 compares, four cells at a time.
#include "engine/engine.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tessels {

void cleargrid(Grid& grid) { std::memset(grid, 0, sizeof(Grid)); }

std::vector<uint8_t> solverpicture(const Grid& grid, int width, int height) {
    assert(width >= 0 && width <= MAXGRID && height >= 0 && height <= MAXGRID);
    std::vector<uint8_t> picture(size_t(width) * size_t(height));
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) picture[size_t(y) * size_t(width) + size_t(x)] = grid[x][y] == CELL_BLACK;
    return picture;
}

int setgrid(Grid& grid, const std::vector<uint8_t>& picture, int width, int height) {
    assert(width >= 0 && width <= MAXGRID && height >= 0 && height <= MAXGRID);
    assert(picture.size() == size_t(width) * size_t(height));
    int changed = 0;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const bool black = picture[size_t(y) * size_t(width) + size_t(x)] != 0;
            if ((grid[x][y] == CELL_BLACK) == black) continue;
            grid[x][y] = black ? CELL_BLACK : CELL_EMPTY;
            changed++;
        }
    return changed;
}

// Keeps the bits of cells 0 to n-1.
static LineMask keepcells(uint64_t lo, uint64_t hi, int n) {
    if (n < 64) return {n == 0 ? 0 : lo & (~uint64_t(0) >> (64 - n)), 0};
    return {lo, n == 64 ? 0 : hi & (~uint64_t(0) >> (128 - n))};
}

// The mask of one line of n cells read through `cell`, built from the last cell
// down so that each step is a doubling and an add.
template <typename CellAt>
static LineMask linemask(int n, CellAt cell) {
    uint64_t lo = 0, hi = 0;
    for (int i = n - 1; i >= 64; i--) hi = hi * 2 + (cell(i) == CELL_BLACK);
    for (int i = (n < 64 ? n : 64) - 1; i >= 0; i--) lo = lo * 2 + (cell(i) == CELL_BLACK);
    return {lo, hi};
}

LineMask columnmask(const Game& g, const Grid& grid, int x) {
    assert(x >= 0 && x < MAXGRID);
    int n = x < g.xblocks ? g.yblocks : 0;
#if defined(__SSE2__)
    // Groups of four cells; the column holds 100 places, so whole groups stay inside it.
    const __m128i black = _mm_set1_epi32(CELL_BLACK);
    uint64_t w[2] = {0, 0};
    for (int j = 0; 4 * j < n; j++) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&grid[x][4 * j]));
        uint64_t bits = unsigned(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, black))));
        w[j >> 4] |= bits << (4 * (j & 15));
    }
    return keepcells(w[0], w[1], n);
#else
    return linemask(n, [&](int y) { return grid[x][y]; });
#endif
}

void rowmasks(const Game& g, const Grid& grid, LineMask (&rows)[MAXGRID]) {
    int nx = g.xblocks, ny = g.yblocks;
    assert(nx >= 0 && nx <= MAXGRID && ny >= 0 && ny <= MAXGRID);
#if defined(__SSE2__)
    // Four rows at a time: for each column, one compare gives the four cells of
    // the rows in that column, and the column's bit is or-ed into four 32-bit words
    // (cells 0-31, 32-63, 64-95, 96-99 of each row).
    const __m128i black = _mm_set1_epi32(CELL_BLACK);
    for (int y = 0; y < ny; y += 4) {
        alignas(16) uint32_t words[4][4] = {}; // [cells / 32][row - y]
        for (int c = 0; 32 * c < nx; c++) {
            __m128i acc = _mm_setzero_si128(), bit = _mm_set1_epi32(1);
            int end = nx < 32 * c + 32 ? nx : 32 * c + 32;
            for (int x = 32 * c; x < end; x++) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&grid[x][y]));
                acc = _mm_or_si128(acc, _mm_and_si128(_mm_cmpeq_epi32(v, black), bit));
                bit = _mm_add_epi32(bit, bit);
            }
            _mm_store_si128(reinterpret_cast<__m128i*>(words[c]), acc);
        }
        for (int r = 0; r < 4 && y + r < ny; r++)
            rows[y + r] = {words[0][r] | uint64_t(words[1][r]) << 32, words[2][r] | uint64_t(words[3][r]) << 32};
    }
#else
    for (int y = 0; y < ny; y++) rows[y] = linemask(nx, [&](int x) { return grid[x][y]; });
#endif
}

// Appends the lengths of the runs of set bits in `m` to `nums` from place k;
// returns the new k. A run starts at a set bit whose lower neighbour is clear and
// ends at a set bit whose upper neighbour is clear, so the j-th run reaches from
// the j-th lowest start to the j-th lowest end. Example: 0b11010 (cells ".#.##")
// has starts {1, 3} and ends {1, 4}: runs 1 and 2.
static int runs(uint64_t m, int32_t* nums, int k) {
    uint64_t starts = m & ~(m << 1), ends = m & ~(m >> 1);
    for (; starts; k++) {
        nums[k] = __builtin_ctzll(ends) - __builtin_ctzll(starts) + 1;
        starts &= starts - 1;
        ends &= ends - 1;
    }
    return k;
}

void cluesfrommask(LineMask m, CLUELINE& line) {
    int32_t nums[MAXCLUES + 1] = {}; // 100 cells hold at most 50 runs; one spare place
    int k = runs(m.lo, nums, 0);
    if ((m.lo >> 63) & m.hi & 1) { // a run crosses from cell 63 to cell 64: its two parts are one clue
        int32_t part = nums[k - 1];
        int first = k - 1;
        k = runs(m.hi, nums, first);
        nums[first] += part;
    } else {
        k = runs(m.hi, nums, k);
    }
    for (int i = 0; i < MAXCLUES; i++) line.clue[i].num = nums[i];
    line.count = k;
}

void initclues(const Game& g, const Grid& grid, CLUEPANEL& vpanel, CLUEPANEL& hpanel, bool resetticks) {
    assert(g.xblocks >= 0 && g.xblocks <= MAXGRID && g.yblocks >= 0 && g.yblocks <= MAXGRID);
    LineMask rows[MAXGRID] = {};
    rowmasks(g, grid, rows);
    vpanel.maxcount = hpanel.maxcount = 0;
    for (int i = 0; i < MAXGRID; i++) {
        cluesfrommask(columnmask(g, grid, i), vpanel.line[i]);
        cluesfrommask(rows[i], hpanel.line[i]);
        vpanel.maxcount = std::max(vpanel.maxcount, vpanel.line[i].count);
        hpanel.maxcount = std::max(hpanel.maxcount, hpanel.line[i].count);
        if (resetticks)
            for (int c = 0; c < MAXCLUES; c++) vpanel.line[i].clue[c].ticked = hpanel.line[i].clue[c].ticked = 0;
    }
}

void initlineclues(const Game& g, const Grid& grid, bool column, int index, CLUELINE& line) {
    assert(index >= 0 && index < MAXGRID);
    if (column) cluesfrommask(columnmask(g, grid, index), line);
    else cluesfrommask(linemask(index < g.yblocks ? g.xblocks : 0, [&](int x) { return grid[x][index]; }), line);
}

} // namespace tessels
