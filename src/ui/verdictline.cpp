// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict line.
#include "ui/verdictline.h"

#include "solver/trnoop.h"

namespace tessels::solver {

// Unique splits on whether the result was line-solvable. Undecided leaves the switch and shares
// the final return, as does any verdict value the switch does not name. The caller translates the
// text in the "Game" context.
std::string verdictline(const Result& r) {
    switch (r.verdict) {
    case Verdict::Unique: return r.linesolvable ? TR_NOOP("Game", "Unique, solvable line by line") : TR_NOOP("Game", "Unique, needs guessing");
    case Verdict::Multiple: return TR_NOOP("Game", "2+ solutions: differing cells shown");
    case Verdict::None: return TR_NOOP("Game", "No solution");
    case Verdict::Undecided: break;
    }
    return TR_NOOP("Game", "Undecided");
}

std::vector<int> differingcells(const Result& r) {
    std::vector<int> cells;
    // Fewer than two stored solutions gives no cells, even for Multiple. For example, a = 1,0,1
    // and b = 1,1,0 give cells 1 and 2.
    if (r.verdict != Verdict::Multiple || r.solutions.size() < 2) return cells;
    const std::vector<uint8_t>& a = r.solutions[0];
    const std::vector<uint8_t>& b = r.solutions[1];
    // The walk stops at the shorter solution, so only their common length is compared.
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        if (a[i] != b[i]) cells.push_back(int(i));
    return cells;
}

} // namespace tessels::solver
