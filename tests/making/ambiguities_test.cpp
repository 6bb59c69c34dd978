// SPDX-License-Identifier: GPL-3.0-or-later
// The ambiguity check and fix: the program's version against the step-by-step
// oracle on random grids, and the small cases worked out by hand.
#include "making/making.h"
#include "support/ambiguities_oracle.h"
#include "support/testgame.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace tessels;

namespace {

// What one run left behind: grid, generator, result and every shell request.
struct Outcome : TestGame {
    bool result = false;
    int fixes = -1;
};

// Runs the program's version (or the oracle) on a copy of `grid` at nx x ny.
std::unique_ptr<Outcome> runfix(bool useoracle, const Grid& grid, int nx, int ny, int method, uint32_t seed,
                                int cancelafter = -1) {
    auto o = std::make_unique<Outcome>();
    Game& g = o->g;
    o->sh.cancelAfterPolls = cancelafter;
    g.settings.fixbyadd = method;
    srand(g, seed);
    copygrid(g.block, grid);
    if (useoracle) o->result = oracle::fixambiguities(g, nx, ny, g.block);
    else o->result = fixambiguities(g, nx, ny, g.block, o->fixes);
    return o;
}

void expectsame(const Outcome& want, const Outcome& got) {
    EXPECT_EQ(want.result, got.result);
    EXPECT_EQ(want.g.randstate, got.g.randstate);
    EXPECT_EQ(want.sh.polls, got.sh.polls);
    EXPECT_EQ(want.sh.log, got.sh.log);
    int diff = 0;
    for (int x = 0; x < MAXGRID; x++)
        for (int y = 0; y < MAXGRID; y++) diff += want.g.block[x][y] != got.g.block[x][y];
    EXPECT_EQ(diff, 0) << "cells differ";
}

// A random test grid of one of several kinds, with leftovers outside the area.
void randomgrid(std::mt19937& rng, Grid& grid, int nx, int ny) {
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int x = 0; x < MAXGRID; x++)
        for (int y = 0; y < MAXGRID; y++) grid[x][y] = pick(3); // never read as part of the puzzle
    int kind = pick(6), black = 5 + pick(91);
    for (int x = 0; x < nx; x++)
        for (int y = 0; y < ny; y++) grid[x][y] = pick(100) < black;
    if (kind == 1) { // rectangles: large equal blocks
        for (int x = 0; x < nx; x++)
            for (int y = 0; y < ny; y++) grid[x][y] = 0;
        for (int n = pick(12); n >= 0; n--) {
            int x0 = pick(nx), y0 = pick(ny), w = 1 + pick(6), h = 1 + pick(6), v = pick(4) != 0;
            for (int x = x0; x < std::min(nx, x0 + w); x++)
                for (int y = y0; y < std::min(ny, y0 + h); y++) grid[x][y] = v;
        }
    } else if (kind == 2) { // a periodic tile with a little noise: many equal blocks
        int px = 1 + pick(4), py = 1 + pick(4), values = 2 + pick(2); // sometimes with 2s
        std::vector<int> tile(px * py);
        for (int& t : tile) t = pick(values);
        for (int x = 0; x < nx; x++)
            for (int y = 0; y < ny; y++) grid[x][y] = pick(50) ? tile[(x % px) * py + y % py] : pick(2);
    } else if (kind == 3) { // other cell values: white for runs, distinct for equality
        for (int n = pick(nx * ny / 4 + 1); n > 0; n--) grid[pick(nx)][pick(ny)] = 2 + pick(3);
    }
}

// Draws the generator made from state `from` to state `to` (it only moves forward).
int drawsbetween(uint32_t from, uint32_t to) {
    static auto g = makegame();
    g->randstate = from;
    int n = 0;
    for (; g->randstate != to && n < 10000000; n++) rand(*g);
    return n;
}

struct Size { int lo, hi; };
struct GridBox { Grid cells; };

} // namespace

// Many grids, sizes, densities, methods and seeds: the program must leave the
// same grid, generator state and shell requests as the oracle.
TEST(Ambiguities, MatchesOracle) {
    const uint32_t base = std::random_device{}();
    // Mostly small grids (the oracle is slow), some up to 40 on one side.
    const Size sizes[] = {{2, 6}, {3, 12}, {3, 12}, {5, 16}, {5, 16}, {8, 24}, {20, 40}};
    const int cases = 300;
    int fixed = 0;
    for (int c = 0; c < cases; c++) {
        uint32_t seed = base + uint32_t(c);
        SCOPED_TRACE("case seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const Size& s = sizes[rng() % std::size(sizes)];
        int nx = s.lo + int(rng() % unsigned(s.hi - s.lo + 1));
        int ny = s.lo + int(rng() % unsigned(s.hi - s.lo + 1));
        if (rng() % 12 == 0) nx = 1 + int(rng() % 3); // narrow
        if (s.hi == 40) ny = std::max(1, ny / 2 - int(rng() % 8)); // keep the oracle's time in bounds
        if (rng() % 16 == 0) { // up to the full width, with the widest blocks
            nx = 60 + int(rng() % 41);
            ny = 2 + int(rng() % 3);
        }
        if (rng() % 2) std::swap(nx, ny);
        int method = int(rng() % 4);
        if (method == FIX_PROVE) method = 4; // a value beyond the methods moves blocks
        int cancel = rng() % 10 == 0 ? int(rng() % 2000) : -1;
        auto grid = std::make_unique<GridBox>();
        randomgrid(rng, grid->cells, nx, ny);
        uint32_t gen = rng();
        auto want = runfix(true, grid->cells, nx, ny, method, gen, cancel);
        auto got = runfix(false, grid->cells, nx, ny, method, gen, cancel);
        expectsame(*want, *got);
        EXPECT_EQ(got->fixes * (method == FIX_REMOVE || method == FIX_ADD ? 3 : 4),
                  drawsbetween(gen, want->g.randstate)) << "fix count";
        fixed += got->result;
        if (HasFailure()) break;
    }
    EXPECT_GT(fixed, cases / 6); // enough cases reach the fixing code
}

// The 2 x 2 diagonal: the first draw picks which cell changes; the next pass
// finds nothing. The fix at X = 0 re-plans the bar to scale 0.5: X = 1 shows 45,
// and the second pass runs from 50 to 95.
TEST(Ambiguities, DiagonalPairIsFixedOnce) {
    struct Case {
        int method;
        uint32_t seed;
    };
    for (Case c : {Case{FIX_REMOVE, 1}, Case{FIX_REMOVE, 3}, Case{FIX_ADD, 1}, Case{FIX_ADD, 3}}) {
        auto g = makegame();
        FakeShell sh;
        g->shell = &sh;
        g->settings.fixbyadd = c.method;
        setgrid(*g, g->block, {"#.", ".#"});
        srand(*g, c.seed);
        bool even = rand(*g) % 2 == 0; // the first draw
        srand(*g, c.seed);
        int fixes = 0;
        EXPECT_TRUE(fixambiguities(*g, 2, 2, g->block, fixes));
        EXPECT_EQ(fixes, 1);
        std::vector<std::string> want;
        if (c.method == FIX_REMOVE) want = even ? std::vector<std::string>{"..", ".#"} : std::vector<std::string>{"#.", ".."};
        else want = even ? std::vector<std::string>{"##", ".#"} : std::vector<std::string>{"#.", "##"};
        EXPECT_EQ(gridrows(*g, g->block), want) << "method " << c.method << " seed " << c.seed;
        EXPECT_EQ(sh.log, (std::vector<std::string>{"progressOpen Checking for ambiguities...", "progress 0",
                                                    "progress 45", "progress 50", "progress 95", "progressClose"}));
        EXPECT_EQ(sh.polls, 9); // 3 + 2 positions with the restart, then 4
        EXPECT_FALSE(fixambiguities(*g, 2, 2, g->block));
        EXPECT_EQ(gridrows(*g, g->block), want);
    }
}

// Grids without an ambiguity are left alone, and the generator is not touched.
TEST(Ambiguities, NothingToFix) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"all white", {".....", ".....", ".....", "....."}},
        {"all black", {"#######", "#######", "#######"}},
        {"diagonal whose left cell has a black left neighbour", {"##.", "#.#"}},
        {"anti-diagonal whose left cell has a black left neighbour", {"#.#", "##."}},
    };
    for (const Case& c : cases) {
        for (int method : {FIX_REMOVE, FIX_ADD, FIX_MOVE}) {
            auto g = makegame();
            FakeShell sh;
            g->shell = &sh;
            g->settings.fixbyadd = method;
            Grid& grid = g->block;
            cleargrid(grid);
            int ny = int(c.rows.size()), nx = int(c.rows[0].size());
            for (int y = 0; y < ny; y++)
                for (int x = 0; x < nx; x++) grid[x][y] = c.rows[y][x] == '#';
            g->xblocks = nx;
            g->yblocks = ny;
            auto before = gridrows(*g, grid);
            srand(*g, 7);
            EXPECT_FALSE(fixambiguities(*g, nx, ny, grid)) << c.what;
            EXPECT_EQ(gridrows(*g, grid), before) << c.what;
            EXPECT_EQ(g->randstate, 7u) << c.what;
        }
    }
}

// A grid one cell wide or high has no block size: the dialog opens and closes, nothing is scanned.
TEST(Ambiguities, OneWideGridIsNotScanned) {
    for (auto [nx, ny] : {std::pair{1, 10}, std::pair{10, 1}, std::pair{1, 1}, std::pair{0, 0}}) {
        auto g = makegame();
        FakeShell sh;
        g->shell = &sh;
        for (int x = 0; x < MAXGRID; x++)
            for (int y = 0; y < MAXGRID; y++) g->block[x][y] = (x + y) % 2;
        g->cancel = 1;
        EXPECT_FALSE(fixambiguities(*g, nx, ny, g->block));
        EXPECT_EQ(g->cancel, 0);
        EXPECT_EQ(sh.polls, 0);
        EXPECT_EQ(sh.log, (std::vector<std::string>{"progressOpen Checking for ambiguities...", "progressClose"}));
    }
}

// Run lists cover (n+1)/2 entries, so an odd line with the most runs keeps its last one.
TEST(Ambiguities, RunListsOfOddLines) {
    struct Case {
        std::string line;
        std::vector<int> runs;
    };
    const Case cases[] = {
        {"#.#.#", {1, 1, 1}},
        {"##.##", {2, 2, 0}},
        {".....", {0, 0, 0}},
        {"#", {1}},
        {".###..#", {3, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        auto g = makegame();
        int n = int(c.line.size());
        for (int i = 0; i < n; i++) g->block[i][3] = g->block[3][i] = c.line[i] == '#';
        int row[56], col[56];
        for (int i = 0; i < 56; i++) row[i] = col[i] = -1;
        oracle::makexlist(3, g->block, n, row);
        oracle::makeylist(3, g->block, n, col);
        EXPECT_EQ(std::vector<int>(row, row + (n + 1) / 2), c.runs) << c.line;
        EXPECT_EQ(std::vector<int>(col, col + (n + 1) / 2), c.runs) << c.line;
        EXPECT_EQ(row[(n + 1) / 2], -1) << "cleared beyond (n+1)/2";
    }
}

// Cancel after the first fix: the scan ends at its next position with no further fix,
// the fix made stays, and the result says a fix was made.
TEST(Ambiguities, CancelKeepsTheFixesMade) {
    // Two separate diagonals, each its own ambiguity.
    auto g = makegame();
    setgrid(*g, g->realblock, {"#.....", ".#....", "......", "...#..", "....#.", "......"});
    auto full = runfix(false, g->realblock, 6, 6, FIX_REMOVE, 3);
    EXPECT_GE(full->fixes, 2);
    auto cancelled = runfix(false, g->realblock, 6, 6, FIX_REMOVE, 3, 1); // Cancel at the restart's first poll
    EXPECT_TRUE(cancelled->result);
    EXPECT_EQ(cancelled->fixes, 1);
    int changed = 0;
    for (int x = 0; x < 6; x++)
        for (int y = 0; y < 6; y++) changed += cancelled->g.block[x][y] != g->realblock[x][y];
    EXPECT_EQ(changed, 1);
    // The fix at the first position, then the restart's first poll sees the Cancel.
    EXPECT_EQ(cancelled->sh.polls, 2) << "the scan goes on after the Cancel";
    EXPECT_EQ(cancelled->g.cancel, 1);
    auto want = runfix(true, g->realblock, 6, 6, FIX_REMOVE, 3, 1);
    expectsame(*want, *cancelled);
    // Cancel before the scan starts: false, the grid and the generator untouched.
    auto early = runfix(false, g->realblock, 6, 6, FIX_REMOVE, 3, 0);
    EXPECT_FALSE(early->result);
    EXPECT_EQ(early->fixes, 0);
    EXPECT_EQ(early->g.randstate, 3u);
    int touched = 0;
    for (int x = 0; x < MAXGRID; x++)
        for (int y = 0; y < MAXGRID; y++) touched += early->g.block[x][y] != g->realblock[x][y];
    EXPECT_EQ(touched, 0);
}

// Blocks A and Q with the same black cells but different raw values (0 against
// 2, both white) are different blocks: their trade changes no clue, so it is an
// ambiguity and gets fixed.
TEST(Ambiguities, OtherValuesCountAsWhiteButKeepBlocksApart) {
    auto g = makegame();
    setgrid(*g, g->realblock, {"####", "#.#2", "####", "#2#."});
    for (int method : {FIX_REMOVE, FIX_ADD, FIX_MOVE}) {
        SCOPED_TRACE("method " + std::to_string(method));
        auto got = runfix(false, g->realblock, 4, 4, method, 5);
        EXPECT_TRUE(got->result);
        EXPECT_GE(got->fixes, 1);
        expectsame(*runfix(true, g->realblock, 4, 4, method, 5), *got);
    }
}
