// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict line that puzzle makers see in the editor and under the preview of a
// picture: the solver's answer in a few words, and the cells that make two solutions
// differ.
#pragma once

#include "solver/solver.h"
#include "solver/trnoop.h"

#include <string>
#include <vector>

namespace tessels::solver {

// Shown while a check runs.
inline constexpr const char* CHECKINGLINE = TR_NOOP("Game", "Checking...");

// The line for a result: "Unique, solvable line by line", "Unique, needs guessing",
// "2+ solutions: differing cells shown" (the search stops at the second solution),
// "No solution" or "Undecided" (the budget ran out or the check was cancelled).
std::string verdictline(const Result& r);

// The cells (y * width + x) where the two solutions of a Multiple result differ, in
// order; empty for any other result.
std::vector<int> differingcells(const Result& r);

} // namespace tessels::solver
