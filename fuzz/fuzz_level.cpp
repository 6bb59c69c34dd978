// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the Picture Challenge level reader. The input is read as the level
// file of every stage in turn, so the shipped level files are seeds as they are.
#include "files/files.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    static Grid* grid = new Grid[1];
    const std::string path = fuzz::inputfile(data, size, "Puzzle.nch");
    for (int stage = 0; stage < 16; stage++) {
        PLEVEL rec;
        LevelStatus s = readlevelfile(path, stage, rec, &grid[0]);
        fuzz::require(s != LevelStatus::Missing);
        if (s == LevelStatus::Valid)
            fuzz::require(fuzz::within(rec.width, 1, 100) && fuzz::within(rec.height, 1, 100) &&
                          rec.name.str().size() <= 31);
        else
            fuzz::require(rec.name == "INVALID" && rec.time == 0 && rec.width == 0 && rec.height == 0);
    }
    return 0;
}
