// SPDX-License-Identifier: GPL-3.0-or-later
// The community's .non clue files: width, height, rows, columns, an optional goal and
// the title, author ("by") and copyright strings. Lines the reader does not know are
// skipped; clues are separated by commas or blanks, and "0" or an empty line is a line
// without blocks. Only black-and-white puzzles are read: a colour puzzle is refused.
#pragma once

#include "solver/solver.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessels::solver {

struct NonPuzzle {
    Clues clues;
    std::vector<uint8_t> goal; // width x height row by row (1 black, 0 white), or empty
    std::string title, author, copyright;
};

// Reads .non text into `out`; false with a one-line reason in `error` (then `out` is untouched).
// Refuses a missing or out-of-range size (1..MAXSIDE), a missing clue section, a clue that is
// not a number or does not fit its line, colours, and a goal of the wrong length or whose
// clues differ from the file's.
bool parsenon(std::string_view text, NonPuzzle& out, std::string* error = nullptr);
// The same from a regular file of at most 4 MB.
bool readnonfile(const std::string& path, NonPuzzle& out, std::string* error = nullptr);
// The .non text of a puzzle; the goal is written when present. Strings lose line breaks
// and have '&' and '"' escaped.
std::string nontext(const NonPuzzle& p);

} // namespace tessels::solver
