// SPDX-License-Identifier: GPL-3.0-or-later
// The difficulty figure of a puzzle. Every puzzle that line solving finishes is
// "difficulty 0" to the search, so this tells them apart by how long the chain of
// line deductions is and how large the grid is. Line solving runs in rounds, as a
// player works: each round solves every line that changed in the round before
// (every line in the first) against the grid as the round began, and fixes all
// they found together. The rounds do not depend on the order of the lines. The
// figure is rounds x sqrt(width x height): a deep chain on a wide grid is hard.
#include "solver/lineref.h"
#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessels::solver {

namespace {

// Solves line `i` (row y, or height + column x) of `from` into `into`; false on a contradiction.
bool solveinto(const Clues& c, int i, const std::vector<uint8_t>& from, std::vector<uint8_t>& into,
               std::vector<uint8_t>& buf) {
    const LineRef ln(c, i);
    ln.gather(from, buf.data());
    if (!solveline(*ln.clue, buf.data(), ln.length)) return false;
    for (int k = 0; k < ln.length; k++) ln.set(into, k, ln.get(into, k) & buf[size_t(k)]);
    return true;
}

} // namespace

Rating rate(const Clues& c) {
    Rating r;
    if (!quickrefusal(c).empty()) return r;
    const int w = c.width, h = c.height;
    std::vector<uint8_t> cells(size_t(w) * h, CELL_UNKNOWN), next = cells, buf(size_t(std::max(w, h)));
    std::vector<char> dirty(size_t(w + h), 1);
    for (;;) {
        for (int i = 0; i < w + h; i++)
            if (dirty[size_t(i)] && !solveinto(c, i, cells, next, buf)) return r;
        std::fill(dirty.begin(), dirty.end(), 0);
        bool changed = false;
        for (size_t k = 0; k < cells.size(); k++) {
            if (next[k] == cells[k]) continue;
            if (next[k] == 0) return r;
            changed = true;
            dirty[k / size_t(w)] = dirty[size_t(h) + k % size_t(w)] = 1;
        }
        if (!changed) break;
        cells = next;
        r.rounds++;
    }
    r.consistent = true;
    r.linesolvable = std::none_of(cells.begin(), cells.end(), [](uint8_t v) { return v == CELL_UNKNOWN; });
    r.figure = int(std::lround(r.rounds * std::sqrt(double(w) * h)));
    r.difficulty = r.linesolvable ? difficultyof(r.figure) : 10;
    return r;
}

int difficultyof(int figure) {
    // Lowest figure of difficulty 2 to 10; each step about half as hard again as the one before.
    static constexpr std::array<int, 9> bounds = {16, 25, 40, 60, 90, 140, 220, 350, 550};
    return 1 + int(std::upper_bound(bounds.begin(), bounds.end(), figure) - bounds.begin());
}

} // namespace tessels::solver
