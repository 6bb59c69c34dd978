// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: starting a Picture Challenge stage from its level file. The stage is
// the one whose check value the input holds (so the shipped level files are seeds as
// they are); it starts only when its record is valid, and a refused start leaves the
// game as it was.
#include "engine/shell.h"
#include "files/files.h"
#include "fuzzfile.h"
#include "modes/modes.h"

#include <cstring>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    static Shell shell;
    static Game* g = [] {
        Game* game = new Game;
        game->shell = &shell;
        game->settings.basedir = fuzz::folder();
        std::filesystem::create_directories(fuzz::folder() + "/Challenge");
        return game;
    }();
    static Game* before = new Game;
    // The stage whose check value the input holds, else stage 1 (whose record is then invalid).
    int stage = 0;
    PLEVEL rec;
    const std::string scratch = fuzz::inputfile(data, size, "scratch.nch");
    for (int s = 0; s < 16; s++)
        if (readlevelfile(scratch, s, rec) == LevelStatus::Valid) {
            stage = s;
            break;
        }
    const std::string name = "Challenge/Puzzle" + std::to_string(stage + 1) + ".nch";
    const std::string path = fuzz::inputfile(data, size, name.c_str());
    const bool valid = readlevelfile(path, stage, g->records.plevel[stage]) == LevelStatus::Valid;
    std::memcpy(static_cast<void*>(before), static_cast<const void*>(g), sizeof(Game));
    const bool started = startpchallenge(*g, stage);
    fuzz::require(started == valid);
    if (started) {
        fuzz::require(g->playing == PLAY_PCHALLENGE && g->xblocks == g->records.plevel[stage].width &&
                      g->yblocks == g->records.plevel[stage].height);
        for (int x = 0; x < MAXGRID; x++)
            for (int y = 0; y < MAXGRID; y++)
                fuzz::require(fuzz::within(g->realblock[x][y], 0, 255) &&
                              (x < g->xblocks && y < g->yblocks ? true : g->realblock[x][y] == 0));
    } else {
        fuzz::require(std::memcmp(static_cast<const void*>(before), static_cast<const void*>(g), sizeof(Game)) == 0);
    }
    std::filesystem::remove(path);
    return 0;
}
