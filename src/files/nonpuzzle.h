// SPDX-License-Identifier: GPL-3.0-or-later
// The community's .non clue files in the game: a file is played by solving its clues,
// and any puzzle can be written as one.
#pragma once

#include "engine/engine.h"
#include "files/nonfile.h"

#include <string>
#include <string_view>

namespace tessels {

// What became of a .non file: playable, or why not.
enum class NonOutcome { Playable, Unreadable, TooLarge, Multiple, None, Undecided, GoalDiffers, Cancelled };

// Reads the .non file at `path` and solves its clues within `limits`. When they have exactly one
// solution that fits the grid (and equals the file's goal when it has one), prepares `s` to play
// it: the title (else the file's name without extension), author and copyright become the name,
// author and comment; `s.info.file` stays empty, so no best time is ever written into the file.
// Otherwise `s` is untouched and `error` says why ("" when cancelled). Reads no Game, so it may
// run on a worker thread.
NonOutcome readnonpuzzle(const std::string& path, GameStart& s, const solver::Limits& limits,
                         std::string* error = nullptr);
// The width x height area of `grid` (black where CELL_BLACK) as a .non puzzle with its clues,
// the picture as the goal, and `title` and `author`.
solver::NonPuzzle nonpuzzleof(const Grid& grid, int width, int height, std::string_view title = {},
                              std::string_view author = {});
// The .non text of the width x height area of `grid` with the puzzle's name and author.
std::string nonexport(const Game& g, int width, int height, const Grid& grid);

} // namespace tessels
