// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzles for the solver commands: .non clue files, puzzle files (.tsl) and Challenge
// level files (.nch), all as clues with their picture as the goal where there is one.
#pragma once

#include "engine/model.h"
#include "files/nonfile.h"

#include <string>

namespace tessels::tool {

// Reads `path` by its extension (.non, .nch, anything else as a puzzle file); false with a reason.
bool readanypuzzle(const std::string& path, solver::NonPuzzle& out, std::string& error);
// True when `path` ends in `ext` (ignoring case).
bool hasextension(const std::string& path, const std::string& ext);

} // namespace tessels::tool
