// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the puzzle file reader and the library preview's header reader.
#include "files/files.h"
#include "fuzzfile.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    // Static game: each input loads over whatever the earlier inputs left, and a failed load is
    // checked against that state.
    static Game* g = new Game;
    static Grid* before = new Grid[1];
    std::string path = fuzz::inputfile(data, size, "p.tsl");
    // The grid, its size and the name before the load, to show that a failed load changed none of
    // them.
    copygrid(before[0], g->realblock);
    int32_t w = g->xblocks, h = g->yblocks;
    std::string name = g->info.name.str(), error;
    if (loadpuzzlefile(*g, path, &error)) {
        // A loaded puzzle is 1 to 100 cells each way, every cell holds 0 to 255, and every cell
        // outside that size is cleared.
        fuzz::require(fuzz::within(g->xblocks, 1, 100) && fuzz::within(g->yblocks, 1, 100));
        for (int x = 0; x < MAXGRID; x++)
            for (int y = 0; y < MAXGRID; y++)
                fuzz::require(fuzz::within(g->realblock[x][y], 0, 255) &&
                              (x < g->xblocks && y < g->yblocks ? true : g->realblock[x][y] == 0));
    } else {
        fuzz::require(!error.empty() && g->xblocks == w && g->yblocks == h && g->info.name.str() == name);
        fuzz::require(std::memcmp(before[0], g->realblock, sizeof(Grid)) == 0);
    }
    PuzzleHeader header;
    // The header reader only has to get through the input; its result is not checked.
    readpuzzleheader(path, header);
    return 0;
}
