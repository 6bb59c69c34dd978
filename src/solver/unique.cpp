// Making a picture's clues unique by flipping cells.
//
// Each round derives the clues of the picture and solves them line by line from an
// empty grid. The cells left open are where another solution may differ; when there
// are none the picture is proved unique (and fair: no guessing needed). Otherwise a few
// open cells are flipped, in different rows and columns, as many black as white, preferring those whose eight
// neighbours mostly have the colour they get, so the flips smooth the picture rather
// than speckle it. Flipping a cell always changes its row's and column's clues, so the
// next round sees new clues. When few cells stay open the full solver is tried: a
// unique verdict ends early, and with two solutions one cell where the other solution
// differs from the picture is flipped, which rules that solution out for good.
#include "solver/solver.h"

#include <algorithm>
#include <chrono>

namespace tessels::solver {

namespace {

// Rounds that flip as many cells each way; after them the flips follow the neighbours
// alone (sparse noise only converges by clumping, which lightens it).
constexpr int BALANCEDROUNDS = 40;

struct Candidate {
    int cell;
    int score;
    uint32_t tie;
};

// How many of the eight neighbours of `cell` have colour `v` (outside the picture is white).
int neighbours(const std::vector<uint8_t>& p, int w, int h, int cell, uint8_t v) {
    const int x = cell % w, y = cell / w;
    int n = 0;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
            if (!dx && !dy) continue;
            const int xx = x + dx, yy = y + dy;
            const uint8_t c = xx < 0 || yy < 0 || xx >= w || yy >= h ? 0 : p[size_t(yy) * w + xx];
            n += c == v;
        }
    return n;
}

// Flips up to `count` of `cells` in different rows and columns, best neighbours first and
// (while `balanced`) black and white in turn; a cell loses three neighbours' worth for each earlier flip, so
// the rounds do not cycle.
int flipsome(std::vector<uint8_t>& p, int w, int h, const std::vector<int>& cells, int count, int round,
             std::vector<int>& flipped_before, bool balanced) {
    std::vector<Candidate> cand;
    cand.reserve(cells.size());
    for (int c : cells)
        cand.push_back({c, neighbours(p, w, h, c, uint8_t(!p[c])) - 3 * flipped_before[c],
                        uint32_t(c + 1) * 2654435761u ^ uint32_t(round) * 40503u});
    std::sort(cand.begin(), cand.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score > b.score : a.tie < b.tie;
    });
    std::vector<uint8_t> rowused(size_t(h), 0), colused(size_t(w), 0);
    int flipped = 0, towhite = 0, toblack = 0;
    for (const Candidate& c : cand) {
        if (flipped >= count) break;
        const int x = c.cell % w, y = c.cell / w;
        if (rowused[y] || colused[x]) continue;
        // As many cells each way, so the black share stays where it was.
        int& mine = p[c.cell] ? towhite : toblack;
        const int other = p[c.cell] ? toblack : towhite;
        if (balanced && count > 1 && mine > other) continue;
        mine++;
        rowused[y] = colused[x] = 1;
        p[c.cell] = !p[c.cell];
        flipped_before[c.cell]++;
        flipped++;
    }
    return flipped;
}

} // namespace

bool makeunique(std::vector<uint8_t>& picture, int w, int h, const Limits& limits, UniqueStats* stats,
                std::atomic<int>* progress) {
    UniqueStats st;
    for (auto& c : picture) c = c == 1;
    const auto start = std::chrono::steady_clock::now();
    auto outoftime = [&] {
        if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) return true;
        return limits.maxms > 0 && std::chrono::steady_clock::now() - start > std::chrono::milliseconds(limits.maxms);
    };
    std::vector<int> history(picture.size(), 0);
    bool done = false;
    for (int round = 0; !done; round++) {
        if (outoftime() || (limits.maxlinesolves > 0 && round > limits.maxlinesolves)) break;
        st.rounds++;
        const Clues clues = cluesof(picture, w, h);
        std::vector<uint8_t> cells(picture.size(), CELL_UNKNOWN);
        propagate(clues, cells);
        std::vector<int> open;
        for (size_t i = 0; i < cells.size(); i++)
            if (cells[i] == CELL_UNKNOWN) open.push_back(int(i));
        if (progress) {
            // The share of cells fixed by line solving, never going back.
            const int p = int(100 - open.size() * 100 / picture.size());
            if (p > progress->load(std::memory_order_relaxed)) progress->store(p, std::memory_order_relaxed);
        }
        if (open.empty()) {
            st.linesolvable = done = true;
            break;
        }
        if (open.size() <= 64) {
            Limits small = limits;
            small.maxlinesolves = 20000;
            small.maxms = 0;
            const Result r = solve(clues, small);
            if (r.verdict == Verdict::Unique) {
                done = true;
                break;
            }
            if (r.verdict == Verdict::Multiple) {
                const auto& other = r.solutions[0] != picture ? r.solutions[0] : r.solutions[1];
                std::vector<int> diff;
                for (size_t i = 0; i < picture.size(); i++)
                    if (other[i] != picture[i]) diff.push_back(int(i));
                st.flips += flipsome(picture, w, h, diff, 1, round, history, true);
                continue;
            }
        }
        st.flips += flipsome(picture, w, h, open, std::max(1, int(open.size()) / 128), round, history, round < BALANCEDROUNDS);
    }
    if (stats) *stats = st;
    return done;
}

} // namespace tessels::solver
