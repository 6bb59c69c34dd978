// SPDX-License-Identifier: GPL-3.0-or-later
// When the search of a hard puzzle gets a second search to take turns with (search.cpp): after
// `after` line solves (negative: never), then `length` line solves a turn. Callers keep the
// defaults; tests make the turns start at once and come often.
#pragma once

#include "solver/solver.h"

namespace tessels::solver {

struct Turns {
    long long after = 1 << 20;
    long long length = 1 << 17;
};

Result solve(const Clues& clues, const Limits& limits, const Turns& turns);
Result solvefrom(const Clues& clues, const std::vector<uint8_t>& start, const Limits& limits, const Turns& turns);

} // namespace tessels::solver
