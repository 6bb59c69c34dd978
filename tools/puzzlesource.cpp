// SPDX-License-Identifier: GPL-3.0-or-later
#include "puzzlesource.h"

#include "files/fileparts.h"
#include "files/files.h"
#include "files/nonpuzzle.h"

#include <cctype>
#include <memory>

namespace tessels::tool {

// Only the path side is lower-cased, so ext must be given in lower case: "A.NON" matches ".non".
bool hasextension(const std::string& path, const std::string& ext) {
    if (path.size() < ext.size()) return false;
    for (size_t i = 0; i < ext.size(); i++)
        if (std::tolower(static_cast<unsigned char>(path[path.size() - ext.size() + i])) != ext[i]) return false;
    return true;
}

// A Challenge level file: the stage from its name Puzzle<S>.nch, else the first stage whose
// check value it carries.
static bool readlevel(const std::string& path, solver::NonPuzzle& out, std::string& error) {
    // Only '/' separates directories.
    const std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    auto grid = std::make_unique<HeapGrid>();
    std::string first;
    // Tries each stage from 0 to 15, and the first stage whose check holds gives the puzzle.
    for (int stage = 0; stage < 16; stage++) {
        PLEVEL rec;
        std::string why;
        const bool named = name == "Puzzle" + std::to_string(stage + 1) + ".nch";
        const LevelStatus s = readlevelfile(path, stage, rec, &grid->cells, &why);
        // A file that cannot be read at all fails every stage, so it stops at once.
        if (s == LevelStatus::Missing) {
            error = why;
            return false;
        }
        if (s == LevelStatus::Valid) {
            out = nonpuzzleof(grid->cells, rec.width, rec.height, rec.name.str());
            return true;
        }
        // Keeps the first stage's reason unless the file name points at a stage: "Puzzle3.nch"
        // failing every stage reports the reason for stage index 2.
        if (first.empty() || named) first = why;
    }
    error = first;
    return false;
}

bool readanypuzzle(const std::string& path, solver::NonPuzzle& out, std::string& error) {
    // Any extension other than .non or .nch is loaded as a puzzle file.
    if (hasextension(path, ".non")) return solver::readnonfile(path, out, &error);
    if (hasextension(path, ".nch")) return readlevel(path, out, error);
    auto g = std::make_unique<Game>();
    if (!loadpuzzlefile(*g, path, &error)) return false;
    // Only this path passes an author, since a level file gives just its name.
    out = nonpuzzleof(g->realblock, g->xblocks, g->yblocks, g->info.name.str(), g->info.author.str());
    return true;
}

} // namespace tessels::tool
