// SPDX-License-Identifier: GPL-3.0-or-later
// When the search of a hard puzzle gets a second search to take turns with (search.cpp): after
// `after` line solves (negative: never), then `length` line solves a turn, the first search's
// turns growing with its work by the power `growth` (0: equal turns); after `second` line solves a
// second pair of searches with other orders joins them. The counts are for a puzzle of up to
// 25 x 25 cells and grow for bigger ones. Callers keep the defaults; tests make the turns start at
// once and come often.
#pragma once

#include "solver/solver.h"

namespace tessels::solver {

struct Turns {
    long long after = 1 << 20;
    long long length = 1 << 17;
    double growth = 0.75;
    long long second = 1 << 21; // line solves of the first pair before the second pair joins (negative: never)
};

Result solve(const Clues& clues, const Limits& limits, const Turns& turns);
Result solvefrom(const Clues& clues, const std::vector<uint8_t>& start, const Limits& limits, const Turns& turns);

} // namespace tessels::solver
