// Speed of the solver on fixed sets: 1000 random 25 x 25 puzzles at 50 % black (each with
// its uniqueness verdict), random 50 x 50 and 100 x 100 puzzles (5 s budget each: "other"
// counts the undecided), and the corpus of .non files in ../shared/corpus (or $TESSELS_CORPUS)
// when it is there. Each set runs twice: with our solver, and with the independent SAT checker
// (tests/support/satcheck: CaDiCaL on a line-automaton encoding) deciding the same question
// under the same budget. Counters give the verdict mix, the slowest puzzle and the solver's
// work; the last set runs the 25 x 25 puzzles without probing (5 s budget each), for comparison.
#include "solver/nonfile.h"
#include "solver/solver.h"
#include "support/satcheck.h"
#include "support/solverfixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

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
Outcome decide(const Clues& c, bool probing, int maxms, bool sat) {
    if (sat) return {tessels::satcheck::satsolve(c, maxms).verdict};
    Limits l;
    l.probing = probing;
    l.maxms = maxms;
    const Result r = solve(c, l);
    return {r.verdict, r.linesolvable, r.linesolves, r.probes, r.branches};
}

void runset(benchmark::State& state, const std::vector<Clues>& set, bool probing, int maxms = 0, bool sat = false) {
    long long unique = 0, multiple = 0, other = 0, linesolvable = 0, linesolves = 0, probes = 0, branches = 0;
    double slowest = 0;
    for (auto _ : state) {
        unique = multiple = other = linesolvable = linesolves = probes = branches = 0;
        for (const Clues& c : set) {
            const auto start = std::chrono::steady_clock::now();
            const Outcome r = decide(c, probing, maxms, sat);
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

} // namespace

BENCHMARK(BM_Random)->Args({1000, 25, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({1000, 25, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({10, 50, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({10, 50, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({3, 100, 1, 0})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({3, 100, 1, 1})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Random)->Args({100, 25, 0, 0})->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_Corpus)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Corpus)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
