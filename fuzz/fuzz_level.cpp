// Fuzz target: the Picture Challenge level reader; the stage number comes from the input's length.
#include "files/files.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    static Grid* grid = new Grid[1];
    PLEVEL rec;
    int stage = static_cast<int>(size % 16);
    LevelStatus s = readlevelfile(fuzz::inputfile(data, size, "Puzzle.nch"), stage, rec, &grid[0]);
    fuzz::require(s != LevelStatus::Missing);
    if (s == LevelStatus::Valid)
        fuzz::require(fuzz::within(rec.width, 1, 100) && fuzz::within(rec.height, 1, 100) &&
                      rec.name.str().size() <= 31);
    else
        fuzz::require(rec.name == "INVALID" && rec.time == 0 && rec.width == 0 && rec.height == 0);
    return 0;
}
