// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the ambiguity check and fix on White Noise grids of 50 x 50 and
// 100 x 100 at 30, 50 and 70 % black with each fix method; every figure of the
// program's version is followed by the same figure for the step-by-step oracle
// (one iteration: it takes minutes at 100 x 100).
//   bench_ambiguities [--benchmark_filter=program] to leave the oracle out.
#include "engine/engine.h"
#include "making/making.h"
#include "support/ambiguities_oracle.h"
#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tessels;

namespace {

const char* const methodname[] = {"remove", "add", "move"};

// White Noise as the generator makes it: x then y over all 100 x 100 cells.
void whitenoise(Game& g, Grid& grid, int black) {
    srand(g, 20240611);
    for (int x = 0; x < MAXGRID; x++)
        for (int y = 0; y < MAXGRID; y++) grid[x][y] = rand(g) % 100 < black ? CELL_BLACK : CELL_EMPTY;
}

void BM_Fix(benchmark::State& state, bool useoracle, int n, int black, int method) {
    auto game = makegame();
    Game& g = *game;
    Shell shell;
    g.shell = &shell;
    g.settings.fixbyadd = method;
    whitenoise(g, g.tempblock, black);
    uint32_t seed = g.randstate;
    int fixes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copygrid(g.block, g.tempblock);
        srand(g, seed);
        state.ResumeTiming();
        if (useoracle) benchmark::DoNotOptimize(oracle::fixambiguities(g, n, n, g.block));
        else benchmark::DoNotOptimize(fixambiguities(g, n, n, g.block, fixes));
    }
    if (!useoracle) state.counters["fixes"] = fixes;
}

} // namespace

int main(int argc, char** argv) {
    for (int n : {50, 100})
        for (int black : {30, 50, 70})
            for (int method = 0; method < 3; method++)
                for (bool useoracle : {false, true}) {
                    std::string name = std::string(useoracle ? "oracle/" : "program/") + std::to_string(n) + "x" +
                                       std::to_string(n) + "/" + std::to_string(black) + "%/" + methodname[method];
                    auto* b = benchmark::RegisterBenchmark(name.c_str(), BM_Fix, useoracle, n, black, method);
                    b->Unit(benchmark::kMillisecond);
                    if (useoracle) b->Iterations(1);
                }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
