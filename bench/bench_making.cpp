// Speed of puzzle making: a whole random game start (generation, ambiguity fix
// by moving blocks, game start) per pattern type at 99 x 99 and 60 % black, the
// generator alone, and sampling a large decoded picture at 99 x 99.
#include "engine/engine.h"
#include "making/making.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace tessels {
namespace {

struct Bench {
    Shell shell;
    std::unique_ptr<Game> game = std::make_unique<Game>();
    Bench() { game->shell = &shell; }
};

// Arguments: pattern type, fix (1) or not (0).
void BM_StartRandom(benchmark::State& state) {
    Bench b;
    Game& g = *b.game;
    g.randomtype = int(state.range(0));
    g.blackpct = 60;
    g.fixambigs = int(state.range(1));
    uint32_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(startrandom(g, 99, 99, seed++));
    state.SetLabel(rtypename[g.randomtype]);
}
BENCHMARK(BM_StartRandom)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 0}})
    ->ArgNames({"type", "fix"})
    ->Unit(benchmark::kMillisecond);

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
