// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the .non clue file reader, and the solver on what it reads (small budget).
#include "files/nonfile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels::solver;
    NonPuzzle p;
    // A marker title: a failed parse must leave the puzzle as it was, and the title shows whether
    // it did.
    p.title = "before";
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!parsenon(text, p, &error)) {
        // A failure must come with an error message and must not have written the title.
        if (error.empty() || p.title != "before") std::abort();
        return 0;
    }
    const Clues& c = p.clues;
    if (c.width < 1 || c.height < 1 || c.width > MAXSIDE || c.height > MAXSIDE) std::abort();
    if (int(c.rows.size()) != c.height || int(c.columns.size()) != c.width) std::abort();
    // An empty goal is allowed; a goal that is given must hold one cell per grid cell, so a 5 by 4
    // grid needs 20.
    if (!p.goal.empty() && p.goal.size() != size_t(c.width) * size_t(c.height)) std::abort();
    Limits budget;
    // Caps the solver's line solves so that a hard clue set cannot hold up the run.
    budget.maxlinesolves = 2000;
    const Result r = solve(c, budget);
    for (const auto& s : r.solutions) {
        // Every solution found must give back exactly the clues it was solved from.
        const Clues back = cluesof(s, c.width, c.height);
        if (back.rows != c.rows || back.columns != c.columns) std::abort();
    }
    NonPuzzle again;
    // Writing the puzzle out and parsing it again must keep its rows and its goal.
    if (!parsenon(nontext(p), again) || again.clues.rows != c.rows || again.goal != p.goal) std::abort();
    return 0;
}
