// SPDX-License-Identifier: GPL-3.0-or-later
// The click path on a 100 x 100 grid: setblock with its completion check and
// the two line checks, and the completion check alone.
#include "engine/engine.h"
#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include <random>
#include <utility>

using namespace tessels;

namespace {

// A 100 x 100 puzzle under standard rules. With `full` every cell is decided: the
// player's picture is the solution with two black cells of the two bottom rows moved
// sideways, which keeps every column clue, so the check compares every column and
// all rows down to row 98 before it finds the difference: the dearest unsolved case.
// Otherwise a quarter of the cells are still empty.
struct Board {
    std::unique_ptr<Game> game = makegame();
    Game& g = *game;
    Shell shell;

    explicit Board(bool full) {
        g.shell = &shell;
        g.xblocks = g.yblocks = 100;
        std::mt19937 rng(1);
        for (int x = 0; x < 100; x++)
            for (int y = 0; y < 100; y++) g.realblock[x][y] = rng() % 100 < 55;
        // Columns 0 and 1, rows 97 to 99: white, black / white, white / black, white; (2, 98) black.
        const int corner[2][3] = {{0, 1, 0}, {0, 0, 1}};
        for (int x = 0; x < 2; x++)
            for (int y = 0; y < 3; y++) g.realblock[x][97 + y] = corner[x][y];
        g.realblock[2][98] = 1;
        initclues(g, g.realblock, g.vclues, g.hclues, true);
        g.playing = PLAY_PUZZLE;
        g.settings.blocksize = 10;
        g.view.gwxsize = g.view.gwysize = 1001;
        startgame(g);
        for (int x = 0; x < 100; x++)
            for (int y = 0; y < 100; y++)
                g.block[x][y] = !full && rng() % 4 == 0 ? CELL_EMPTY : g.realblock[x][y] ? CELL_BLACK : CELL_MARKED;
        std::swap(g.block[0][98], g.block[1][98]);
        std::swap(g.block[0][99], g.block[1][99]);
        g.realblock[50][50] = 0; // the clicked cell: marked is right, black is wrong
        initclues(g, g.realblock, g.vclues, g.hclues, true);
    }
};

// One click per iteration: cell (50, 50) goes black, then marked, and so on. A black
// cell there spoils column 50, found early; a marked one leaves the dearest case.
void clickpath(benchmark::State& state, bool full) {
    Board b(full);
    int value = CELL_BLACK;
    for (auto _ : state) {
        setblock(b.g, 505, 505, value);
        value = value == CELL_BLACK ? CELL_MARKED : CELL_BLACK;
    }
    if (b.g.playing != PLAY_PUZZLE) state.SkipWithError("the board was solved");
}

void BM_ClickFullGrid(benchmark::State& state) { clickpath(state, true); }
void BM_ClickGridWithEmptyCells(benchmark::State& state) { clickpath(state, false); }

void BM_CheckPatternFullGrid(benchmark::State& state) {
    Board b(true);
    for (auto _ : state) benchmark::DoNotOptimize(checkpattern(b.g));
}

void BM_CheckPatternGridWithEmptyCells(benchmark::State& state) {
    Board b(false);
    for (auto _ : state) benchmark::DoNotOptimize(checkpattern(b.g));
}

// For comparison: one derivation of every clue of the player's grid, which the
// straightforward click path would do three times.
void BM_DeriveAllClues(benchmark::State& state) {
    Board b(true);
    for (auto _ : state) {
        initclues(b.g, b.g.block, b.g.vclueschk, b.g.hclueschk, false);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_ClickFullGrid);
BENCHMARK(BM_ClickGridWithEmptyCells);
BENCHMARK(BM_CheckPatternFullGrid);
BENCHMARK(BM_CheckPatternGridWithEmptyCells);
BENCHMARK(BM_DeriveAllClues);
BENCHMARK_MAIN();
