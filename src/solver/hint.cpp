// The next logical step for a player: marks against the solution first, then one line
// solved from the marks, then one probed cell. The clues and correct marks hold for the
// solution, so whatever they imply agrees with it.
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
        const bool row = l < h;
        const int n = row ? w : h, base = row ? l * w : l - h, step = row ? 1 : w;
        for (int i = 0; i < n; i++) line[i] = marks[size_t(base + i * step)];
        if (!solveline(row ? c.rows[l] : c.columns[l - h], line.data(), n)) continue;
        int fixed = 0;
        for (int i = 0; i < n; i++) fixed += line[i] != marks[size_t(base + i * step)];
        if (fixed <= most) continue;
        most = fixed;
        out = Hint{Hint::Kind::Line, l, {}, {}};
        for (int i = 0; i < n; i++)
            if (line[i] != marks[size_t(base + i * step)]) {
                out.cells.push_back(base + i * step);
                out.values.push_back(line[i]);
            }
    }
    return most > 0;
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
    for (size_t i = 0; i < cells; i++) {
        if (known[i] != CELL_UNKNOWN) continue;
        std::vector<uint8_t> tried = known;
        tried[i] = want(solution, i) == CELL_BLACK ? CELL_WHITE : CELL_BLACK;
        if (!propagate(c, tried)) return Hint{Hint::Kind::Probe, -1, {int(i)}, {want(solution, i)}};
    }
    for (size_t i = 0; i < cells; i++)
        if (known[i] == CELL_UNKNOWN) return Hint{Hint::Kind::Reveal, -1, {int(i)}, {want(solution, i)}};
    return Hint{};
}

} // namespace tessels::solver
