// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the solver on fixed sets: 1000 random 25 x 25 puzzles at 50 % black (each with
// its uniqueness verdict), random 50 x 50 and 100 x 100 puzzles (5 s budget each: "other"
// counts the undecided), and the corpus of .non files in ../shared/corpus (or $TESSELS_CORPUS)
// when it is there. Each set runs twice: with our solver, and with the independent SAT checker
// (tests/support/satcheck: CaDiCaL on a line-automaton encoding) deciding the same question
// under the same budget. Counters give the verdict mix, the slowest puzzle and the solver's
// work; the last set runs the 25 x 25 puzzles without probing (5 s budget each), for comparison.
// The tournament set of the corpus (1000 hard 25 x 25 puzzles, 5 s budget each) runs first.
// RandomWork: random 50 x 50 and 100 x 100 puzzles under a budget of line solves, with the work and
// the processor time (cpu_s) of the set, figures that a loaded machine does not change.
// Look/TYPE/SIDE/BLACK: what the proof of uniqueness does to random pictures of each pattern type
// at 20/35/50/65 % black and 30 x 30 and 60 x 60 (three seeds): the share of cells it changes
// against the share the fix by moving blocks changes, the black share before and after, the
// slowest proof in processor time, and how many were proved (a 60 s cap each).
// NoGuessing/TYPE/SIDE/BLACK: the same for the repair until line solving finishes the puzzle.
#include "engine/engine.h"
#include "making/making.h"
#include "files/nonfile.h"
#include "solver/solver.h"
#include "support/fixtures.h"
#include "support/satcheck.h"
#include "support/solverfixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>
#include <string>

using namespace tessels::solver;

namespace {

std::vector<Clues> randomset(int count, int side, int percent, uint32_t seed) {
    std::mt19937 rng(seed);
    std::vector<Clues> set;
    for (int i = 0; i < count; i++) set.push_back(cluesof(randompicture(rng, side, side, percent), side, side));
    return set;
}

// One verdict with the solver, or with the SAT checker when `sat` (the same budget).
struct Outcome {
    Verdict verdict;
    bool linesolvable = false;
    long long linesolves = 0, probes = 0, branches = 0;
};
Outcome decide(const Clues& c, bool probing, int maxms, bool sat, long long maxlinesolves = 0) {
    if (sat) return {tessels::satcheck::satsolve(c, maxms).verdict};
    Limits l;
    l.probing = probing;
    l.maxms = maxms;
    l.maxlinesolves = maxlinesolves;
    const Result r = solve(c, l);
    return {r.verdict, r.linesolvable, r.linesolves, r.probes, r.branches};
}

void runset(benchmark::State& state, const std::vector<Clues>& set, bool probing, int maxms = 0, bool sat = false,
            long long maxlinesolves = 0) {
    long long unique = 0, multiple = 0, other = 0, linesolvable = 0, linesolves = 0, probes = 0, branches = 0;
    double slowest = 0;
    const std::clock_t cpustart = std::clock();
    for (auto _ : state) {
        unique = multiple = other = linesolvable = linesolves = probes = branches = 0;
        for (const Clues& c : set) {
            const auto start = std::chrono::steady_clock::now();
            const Outcome r = decide(c, probing, maxms, sat, maxlinesolves);
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            unique += r.verdict == Verdict::Unique;
            multiple += r.verdict == Verdict::Multiple;
            other += r.verdict != Verdict::Unique && r.verdict != Verdict::Multiple;
            linesolvable += r.linesolvable;
            linesolves += r.linesolves;
            probes += r.probes;
            branches += r.branches;
        }
    }
    state.counters["unique"] = double(unique);
    state.counters["multiple"] = double(multiple);
    state.counters["other"] = double(other);
    state.counters["slowest_ms"] = slowest;
    state.counters["cpu_s"] = double(std::clock() - cpustart) / CLOCKS_PER_SEC;
    if (sat) return;
    state.counters["linesolvable"] = double(linesolvable);
    state.counters["linesolves"] = double(linesolves);
    state.counters["probes"] = double(probes);
    state.counters["branches"] = double(branches);
}

const std::vector<Clues>& randomfixed(int count, int side) {
    static std::map<std::pair<int, int>, std::vector<Clues>> sets;
    auto& set = sets[{count, side}];
    if (set.empty()) set = randomset(count, side, 50, 20260101);
    return set;
}

// Args: count, side, probing (0 or 1), SAT checker instead of the solver (0 or 1).
void BM_Random(benchmark::State& state) {
    const int count = int(state.range(0)), side = int(state.range(1));
    // Without probing the search may branch for minutes on one puzzle: it gets the 5 s budget too.
    const bool probing = state.range(2) != 0;
    runset(state, randomfixed(count, side), probing, side > 25 || !probing ? 5000 : 0, state.range(3) != 0);
}

// The same random puzzles under a budget of line solves instead of time, so the work done and the
// verdicts reached do not depend on the machine's load. Args: count, side, budget in millions.
void BM_RandomWork(benchmark::State& state) {
    runset(state, randomfixed(int(state.range(0)), int(state.range(1))), true, 0, false, state.range(2) * 1000000);
}

void BM_Corpus(benchmark::State& state) {
    std::vector<Clues> set;
    for (const auto& file : corpusfiles())
        if (NonPuzzle p; readnonfile(file.string(), p)) set.push_back(p.clues);
    if (set.empty()) {
        state.SkipWithError("no corpus");
        return;
    }
    runset(state, set, true, 0, state.range(0) != 0);
    state.counters["puzzles"] = double(set.size());
}

// The 1000 25 x 25 puzzles of the tournament set with a 5 s budget each ("other" counts the
// undecided). The ten slowest puzzles are listed on stderr (number in the set, verdict, time).
// Arg: SAT checker instead of the solver (0 or 1).
void BM_Tournament(benchmark::State& state) {
    static const std::vector<Clues> set = tournamentset();
    if (set.empty()) {
        state.SkipWithError("no tournament set");
        return;
    }
    const bool sat = state.range(0) != 0;
    struct Timed {
        double ms;
        size_t number;
        Verdict verdict;
    };
    std::vector<Timed> times;
    long long counts[4] = {};
    for (auto _ : state) {
        times.clear();
        std::fill(std::begin(counts), std::end(counts), 0);
        for (size_t i = 0; i < set.size(); i++) {
            const auto start = std::chrono::steady_clock::now();
            const Outcome r = decide(set[i], true, 5000, sat);
            times.push_back({std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                             i + 1, r.verdict});
            counts[int(r.verdict)]++;
        }
    }
    std::sort(times.begin(), times.end(), [](const Timed& a, const Timed& b) { return a.ms > b.ms; });
    std::fprintf(stderr, "%s: slowest puzzles of the tournament set\n", sat ? "satcheck" : "solver");
    for (size_t i = 0; i < std::min<size_t>(10, times.size()); i++)
        std::fprintf(stderr, "  $%zu %s %.0f ms\n", times[i].number, verdictname(times[i].verdict), times[i].ms);
    state.counters["unique"] = double(counts[int(Verdict::Unique)]);
    state.counters["multiple"] = double(counts[int(Verdict::Multiple)]);
    state.counters["none"] = double(counts[int(Verdict::None)]);
    state.counters["undecided"] = double(counts[int(Verdict::Undecided)]);
    state.counters["slowest_ms"] = times.empty() ? 0 : times[0].ms;
}

struct GridBox {
    tessels::Grid cells = {};
};

void BM_Look(benchmark::State& state, int type, int side, int black, bool noguessing) {
    constexpr int seeds = 3;
    double proved = 0, changed = 0, seedfix = 0, before = 0, after = 0, slowest = 0;
    for (auto _ : state) {
        for (int seed = 0; seed < seeds; seed++) {
            auto game = tessels::makegame();
            tessels::Game& g = *game;
            tessels::Shell shell;
            g.shell = &shell;
            auto boxes = std::make_unique<GridBox[]>(2);
            tessels::Grid& rawgrid = boxes[0].cells;
            tessels::Grid& moved = boxes[1].cells;
            initgrid(g, rawgrid, side, side, black, type, uint32_t(1000 + seed));
            std::memcpy(moved, rawgrid, sizeof(tessels::Grid));
            g.settings.fixbyadd = tessels::FIX_MOVE;
            fixambiguities(g, side, side, moved);
            const std::vector<uint8_t> picture = tessels::solverpicture(rawgrid, side, side);
            auto repaired = picture;
            Limits cap;
            cap.maxms = 60000;
            // Processor time: the machine this runs on is often shared.
            const std::clock_t start = std::clock();
            proved += noguessing ? makelinesolvable(repaired, side, side, cap) : makeunique(repaired, side, side, cap);
            slowest = std::max(slowest, double(std::clock() - start) * 1000 / CLOCKS_PER_SEC);
            const double cells = double(side) * side;
            for (int y = 0; y < side; y++)
                for (int x = 0; x < side; x++) {
                    const size_t i = size_t(y) * side + x;
                    changed += (repaired[i] != picture[i]) / cells;
                    seedfix += (moved[x][y] != rawgrid[x][y]) / cells;
                    before += picture[i] / cells;
                    after += repaired[i] / cells;
                }
        }
    }
    state.counters["changed_pct"] = 100 * changed / seeds;
    state.counters["seedfix_pct"] = 100 * seedfix / seeds;
    state.counters["black_before"] = 100 * before / seeds;
    state.counters["black_after"] = 100 * after / seeds;
    state.counters["slowest_cpu_ms"] = slowest;
    state.counters["proved"] = proved;
}

const int lookregistered = [] {
    static const char* const types[] = {"WhiteNoise", "Ellipses", "Lines", "Rectangles", "MixedShapes", "PotPourri"};
    for (bool noguessing : {false, true})
        for (int type = 0; type < 6; type++)
            for (int side : {30, 60})
                for (int black : {20, 35, 50, 65})
                    benchmark::RegisterBenchmark((std::string(noguessing ? "NoGuessing/" : "Look/") + types[type] + "/" +
                                                  std::to_string(side) + "/" + std::to_string(black)).c_str(),
                                                 BM_Look, type, side, black, noguessing)
                        ->Unit(benchmark::kMillisecond)
                        ->Iterations(1);
    return 0;
}();

} // namespace

BENCHMARK(BM_Tournament)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Tournament)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({1000, 25, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({1000, 25, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({10, 50, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({10, 50, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({3, 100, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({3, 100, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({100, 25, 0, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RandomWork)->Args({10, 50, 40})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RandomWork)->Args({40, 50, 20})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RandomWork)->Args({3, 100, 40})->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_Corpus)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Corpus)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
