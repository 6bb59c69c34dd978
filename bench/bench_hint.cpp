// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of one hint, as the Hint command asks for it, on random pictures of 25 x 25,
// 50 x 50 and 100 x 100 at 50 % black: from the empty grid (a line hint), and from the
// marks where line solving stalls (a probe hint, the slow case, found by following line
// hints until none is left). Counters give the kind of hint the stalled grids got.
#include "solver/solver.h"
#include "support/solverfixtures.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace tessels::solver;

namespace {

struct Case {
    Clues clues;
    std::vector<uint8_t> solution, marks;
};

// A picture and the marks that following line hints reaches (or the empty grid).
Case makecase(int side, uint32_t seed, bool stalled) {
    std::mt19937 rng(seed);
    Case c;
    c.solution = randompicture(rng, side, side, 50);
    c.clues = cluesof(c.solution, side, side);
    c.marks.assign(c.solution.size(), CELL_UNKNOWN);
    if (stalled) propagate(c.clues, c.marks);
    return c;
}

void hint(benchmark::State& state, bool stalled) {
    const int side = int(state.range(0));
    std::vector<Case> set;
    for (uint32_t seed = 1; seed <= 5; seed++) set.push_back(makecase(side, seed, stalled));
    long long probes = 0, lines = 0, reveals = 0;
    for (auto _ : state) {
        probes = lines = reveals = 0;
        for (const Case& c : set) {
            const Hint h = nexthint(c.clues, c.solution, c.marks);
            probes += h.kind == Hint::Kind::Probe;
            lines += h.kind == Hint::Kind::Line;
            reveals += h.kind == Hint::Kind::Reveal;
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(set.size()));
    state.counters["line"] = double(lines);
    state.counters["probe"] = double(probes);
    state.counters["reveal"] = double(reveals);
}

void BM_HintEmptyGrid(benchmark::State& state) { hint(state, false); }
void BM_HintStalled(benchmark::State& state) { hint(state, true); }

} // namespace

BENCHMARK(BM_HintEmptyGrid)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HintStalled)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
