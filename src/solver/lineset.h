// SPDX-License-Identifier: GPL-3.0-or-later
// The line solver on bit sets, for the search's lines of up to MAXSETLINE cells.
#pragma once

#include "solver/solver.h"

namespace tessels::solver {

using LineSet = unsigned __int128; // bit i: cell i of a line
inline constexpr int MAXSETLINE = 127;

// solveline on bit sets: bit i of `maywhite` / `mayblack` says cell i (0 <= i < n) may be
// white / black (each cell allows one at least); both are narrowed in place. False when no
// placement fits (the sets are then unspecified). 1 <= n <= MAXSETLINE; higher bits are 0.
bool solvelineset(const Clue& clue, int n, LineSet& maywhite, LineSet& mayblack);

} // namespace tessels::solver
