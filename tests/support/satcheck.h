// SPDX-License-Identifier: GPL-3.0-or-later
// An independent complete checker of nonogram verdicts on the SAT solver CaDiCaL, for the
// tests and benchmarks of tessels::solver (it shares nothing with it but the Clues type).
//
// Each cell is one variable (index y * width + x + 1, true for black). Each line is the
// regular language 0* 1^a 0+ 1^b ... 0+ 1^z 0* of its clue, encoded by its automaton
// unrolled over the line: one variable per (position, state) that can lie on an accepting
// run, the start state true, an accepting state at the end, transitions forward
// (state and cell give the next state), supports backward (a state needs the cell value
// and a predecessor that lead to it), and at every position some state. Uniqueness is
// two calls: find a solution, add the clause that forbids exactly its cells, ask again.
#pragma once

#include "solver/solver.h"

#include <cstdint>
#include <vector>

namespace tessels::satcheck {

struct SatResult {
    solver::Verdict verdict = solver::Verdict::Undecided;
    // Unique: the solution; Multiple: two different solutions (1 black, 0 white, row by row).
    std::vector<std::vector<uint8_t>> solutions;
    long long variables = 0, clauses = 0;
};

// Decides whether `clues` have no, one or several solutions. `maxms` > 0 bounds the time
// (Undecided when it runs out). Clues that do not fit their size, or a block below 1, have
// no solution. Every solution returned has been checked against the clues.
SatResult satsolve(const solver::Clues& clues, int maxms = 0);

} // namespace tessels::satcheck
