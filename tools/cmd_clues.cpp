// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool clues PUZZLE: the size and clue numbers of a puzzle file (.tsl), a Challenge
// level file (.nch) or a .non clue file.
#include "command.h"
#include "puzzlesource.h"

#include <cstdio>

namespace tessels::tool {

// One line of clues joined by commas, "0" for a line without any.
static void printline(const solver::Clue& line) {
    if (line.empty()) std::printf("0");
    for (size_t i = 0; i < line.size(); i++) std::printf(i ? ",%d" : "%d", line[i]);
    std::printf("\n");
}

static int cmdclues(const Args& a) {
    if (a.size() != 1 || a[0].empty() || a[0][0] == '-') return usage("clues PUZZLE");
    solver::NonPuzzle p;
    std::string error;
    if (!readanypuzzle(a[0], p, error)) return badfile("clues", a[0], error);
    std::printf("width %d\nheight %d\nrows\n", p.clues.width, p.clues.height);
    for (const auto& line : p.clues.rows) printline(line);
    std::printf("columns\n");
    for (const auto& line : p.clues.columns) printline(line);
    return 0;
}

static Registration reg("clues", "clues PUZZLE", cmdclues);

} // namespace tessels::tool
