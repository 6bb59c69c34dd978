// SPDX-License-Identifier: GPL-3.0-or-later
// The next logical step for a player: marks against the solution first, then one line
// solved from the marks, then one probed cell. The clues and correct marks hold for the
// solution, so whatever they imply agrees with it.
#include "solver/lineref.h"
#include "solver/solver.h"

#include <algorithm>

namespace tessels::solver {

namespace {

uint8_t want(const std::vector<uint8_t>& solution, size_t i) { return solution[i] == 1 ? CELL_BLACK : CELL_WHITE; }

// The line that fixes the most cells when solved from the marks, or false.
bool bestline(const Clues& c, const std::vector<uint8_t>& marks, Hint& out) {
    const int w = c.width, h = c.height;
    std::vector<uint8_t> line(size_t(std::max(w, h)));
    int most = 0;
    for (int l = 0; l < w + h; l++) {
        const LineRef ln(c, l);
        ln.gather(marks, line.data());
        if (!solveline(*ln.clue, line.data(), ln.length)) continue;
        int fixed = 0;
        for (int i = 0; i < ln.length; i++) fixed += line[i] != ln.get(marks, i);
        if (fixed <= most) continue;
        most = fixed;
        out = Hint{Hint::Kind::Line, l, {}, {}};
        for (int i = 0; i < ln.length; i++)
            if (line[i] != ln.get(marks, i)) {
                out.cells.push_back(ln.at(i));
                out.values.push_back(line[i]);
            }
    }
    return most > 0;
}

// Probes cell i of `cells`, a line-solving fixpoint, with value v: solves again only the
// lines through cells that change, from the cell's row and column on, and puts `cells`
// back afterwards. True when that leads to a contradiction. On a 100 x 100 grid a probe
// solves a handful of lines where a fixpoint from scratch solves all 200 at least.
bool contradicts(const Clues& c, std::vector<uint8_t>& cells, int i, uint8_t v, std::vector<uint8_t>& line,
                 std::vector<uint8_t>& queued, std::vector<int>& changed) {
    const int w = c.width, h = c.height;
    std::vector<int> queue = {i / w, h + i % w};
    queued.assign(size_t(w + h), 0);
    queued[size_t(i / w)] = queued[size_t(h + i % w)] = 1;
    changed.assign(1, i);
    const uint8_t before = cells[size_t(i)];
    cells[size_t(i)] = v;
    bool bad = false;
    while (!queue.empty() && !bad) {
        const int l = queue.back();
        queue.pop_back();
        queued[size_t(l)] = 0;
        const LineRef ln(c, l);
        ln.gather(cells, line.data());
        if (!solveline(*ln.clue, line.data(), ln.length)) {
            bad = true;
            break;
        }
        for (int k = 0; k < ln.length; k++) {
            if (line[size_t(k)] == ln.get(cells, k)) continue;
            ln.set(cells, k, line[size_t(k)]);
            changed.push_back(ln.at(k));
            const int cross = ln.cross(k);
            if (!queued[size_t(cross)]) queued[size_t(cross)] = 1, queue.push_back(cross);
        }
    }
    for (int at : changed) cells[size_t(at)] = CELL_UNKNOWN;
    cells[size_t(i)] = before;
    return bad;
}

} // namespace

Hint nexthint(const Clues& c, const std::vector<uint8_t>& solution, const std::vector<uint8_t>& marks) {
    Hint hint;
    const size_t cells = size_t(c.width) * size_t(c.height);
    if (marks.size() != cells || solution.size() != cells) return hint;
    hint.kind = Hint::Kind::WrongMark;
    for (size_t i = 0; i < cells; i++)
        if (marks[i] != CELL_UNKNOWN && marks[i] != want(solution, i)) {
            hint.cells.push_back(int(i));
            hint.values.push_back(want(solution, i));
        }
    if (!hint.cells.empty()) return hint;
    std::vector<uint8_t> known(cells);
    for (size_t i = 0; i < cells; i++) known[i] = marks[i] == CELL_UNKNOWN ? CELL_UNKNOWN : want(solution, i);
    if (bestline(c, known, hint)) return hint;
    // No line fixes a cell, so `known` is a fixpoint of line solving.
    std::vector<uint8_t> line(size_t(std::max(c.width, c.height))), queued;
    std::vector<int> changed;
    for (size_t i = 0; i < cells; i++) {
        if (known[i] != CELL_UNKNOWN) continue;
        const uint8_t other = want(solution, i) == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
        if (contradicts(c, known, int(i), other, line, queued, changed))
            return Hint{Hint::Kind::Probe, -1, {int(i)}, {want(solution, i)}};
    }
    for (size_t i = 0; i < cells; i++)
        if (known[i] == CELL_UNKNOWN) return Hint{Hint::Kind::Reveal, -1, {int(i)}, {want(solution, i)}};
    return Hint{};
}

} // namespace tessels::solver
