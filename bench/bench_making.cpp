// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of puzzle making: a whole random game start (generation, ambiguity fix
// by moving blocks, game start) per pattern type at 99 x 99 and 60 % black, the same
// with "Prove unique" over every type and density at 50 x 50 and 100 x 100, the
// generator alone, and sampling a large decoded picture at 99 x 99.
#include "engine/engine.h"
#include "making/making.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace tessels {
namespace {

struct Bench {
    Shell shell;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Bench() { game->shell = &shell; }
};

// Arguments: pattern type, fix (1) or not (0), prove unique (1) or not (0), side, black
// percentage. Each iteration is a new seed; "slowest_ms" is the slowest start.
void BM_StartRandom(benchmark::State& state) {
    Bench b;
    Game& g = *b.game;
    g.settings.randomtype = int(state.range(0));
    g.settings.fixambigs = int(state.range(1));
    g.settings.proveunique = int(state.range(2));
    const int side = int(state.range(3));
    g.settings.blackpct = int(state.range(4));
    uint32_t seed = 1;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(startrandom(g, side, side, seed++));
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["slowest_ms"] = slowest;
    state.SetLabel(rtypename[g.settings.randomtype]);
}
BENCHMARK(BM_StartRandom)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}, {0}, {99}, {60}})
    ->ArgNames({"type", "fix", "prove", "side", "black"})
    ->Unit(benchmark::kMillisecond);
// "Prove unique": every pattern type and density at 50 x 50 (target 1 s) and 100 x 100 (5 s).
BENCHMARK(BM_StartRandom)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1}, {1}, {50, 100}, {10, 25, 40, 55, 70, 85}})
    ->ArgNames({"type", "fix", "prove", "side", "black"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

void BM_InitGrid(benchmark::State& state) {
    Bench b;
    struct Box { Grid cells; };
    auto grid = std::make_unique<Box>();
    uint32_t seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(initgrid(*b.game, grid->cells, 99, 99, 60, int(state.range(0)), seed++));
    state.SetLabel(rtypename[state.range(0)]);
}
BENCHMARK(BM_InitGrid)->DenseRange(0, 5)->ArgName("type")->Unit(benchmark::kMicrosecond);

void BM_MakeGridFromImage(benchmark::State& state) {
    const int w = 4000, h = 3000;
    std::vector<uint32_t> pixels(size_t(w) * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) pixels[size_t(y) * w + x] = ((x / 37 + y / 53) % 3) ? 0xFFE0C0 : 0x102030;
    const PixelView view{pixels.data(), w, h, w};
    Bench b;
    for (auto _ : state) {
        makegridfromimage(view, b.game->tempblock, 99, 99, 50, false);
        benchmark::DoNotOptimize(b.game->tempblock[50][50]);
    }
}
BENCHMARK(BM_MakeGridFromImage)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tessels

BENCHMARK_MAIN();
