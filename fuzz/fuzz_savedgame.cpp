// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the saved-game reader, with a puzzle file "p.tsl" in the puzzle folder for
// games that name one.
#include "engine/shell.h"
#include "files/files.h"
#include "fuzzfile.h"

#include <cstring>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    static Shell shell;
    // Built once: the puzzle folder gets p.tsl, a 3 by 2 puzzle, so that saved games naming it can
    // find it.
    static Game* g = [] {
        Game* game = new Game;
        game->shell = &shell;
        game->settings.nonodir = fuzz::folder() + "/Puzzles";
        std::filesystem::create_directories(game->settings.nonodir.str());
        const char puzzle[] = "Tree\r\nGRIDSIZE= 3 x 2\r\nDIFFICULTY= 4\r\nA\r\nC\r\nCOMPLETED= 0\r\n\1\0\1\0\1\1\r\n";
        std::FILE* f = std::fopen((game->settings.nonodir.str() + "/p.tsl").c_str(), "wb");
        // sizeof puzzle - 1 leaves out the terminating zero; the zero cells inside the text are
        // still written, which a write that stops at the first zero would cut off.
        std::fwrite(puzzle, 1, sizeof puzzle - 1, f);
        std::fclose(f);
        return game;
    }();
    // Kept for the life of the process and filled again from the game before each input.
    static Grid* before = new Grid[2];
    static CLUEPANEL* panels = new CLUEPANEL[2];
    std::string path = fuzz::inputfile(data, size, "g.sav");
    // Everything a failed load must leave alone: both grids, both clue panels, the size, rules,
    // lives, play state and puzzle file name.
    copygrid(before[0], g->realblock);
    copygrid(before[1], g->block);
    panels[0] = g->vclues;
    panels[1] = g->hclues;
    int32_t w = g->xblocks, h = g->yblocks, rules = g->settings.rules, lives = g->lives, playing = g->playing;
    std::string file = g->info.file.str(), error;
    if (loadgame(*g, path, &error)) {
        // A loaded game is always a puzzle in play, with rules 0 to 4 and a size of 1 to 100 each
        // way.
        fuzz::require(g->playing == PLAY_PUZZLE && fuzz::within(g->settings.rules, 0, 4));
        fuzz::require(fuzz::within(g->xblocks, 1, 100) && fuzz::within(g->yblocks, 1, 100));
        // Each player cell across the whole grid, not just inside the size, holds a value from 0
        // up to CELL_WRONGFLAG.
        for (int x = 0; x < MAXGRID; x++)
            for (int y = 0; y < MAXGRID; y++) fuzz::require(fuzz::within(g->block[x][y], 0, CELL_WRONGFLAG));
    } else {
        fuzz::require(!error.empty() && g->xblocks == w && g->yblocks == h && g->settings.rules == rules &&
                      g->lives == lives && g->playing == playing && g->info.file.str() == file);
        // Compared byte for byte, so even cells outside the puzzle size must be untouched.
        fuzz::require(std::memcmp(before[0], g->realblock, sizeof(Grid)) == 0 &&
                      std::memcmp(before[1], g->block, sizeof(Grid)) == 0);
        fuzz::require(std::memcmp(&panels[0], &g->vclues, sizeof(CLUEPANEL)) == 0 &&
                      std::memcmp(&panels[1], &g->hclues, sizeof(CLUEPANEL)) == 0);
    }
    return 0;
}
