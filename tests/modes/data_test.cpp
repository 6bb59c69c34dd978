// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzles and Challenge levels shipped in data/: every one loads, is a valid
// file, and has no ambiguity the fixer would repair.
#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "support/testgame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

using namespace tessels;

// A Challenge stage's picture, read from its level file.
struct StagePicture {
    Grid cells = {};
};

namespace fs = std::filesystem;

static const fs::path datadir = fs::path(TESSELS_SOURCE_DIR) / "data";

// Fixes found in the width x height picture with each method (0 means none changed).
static void expectunambiguous(Game& g, const Grid& picture, int width, int height, const std::string& what) {
    for (int method : {FIX_REMOVE, FIX_ADD, FIX_MOVE}) {
        copygrid(g.tempblock, picture);
        g.settings.fixbyadd = method;
        tessels::srand(g, 1);
        int fixes = 0;
        fixambiguities(g, width, height, g.tempblock, fixes);
        EXPECT_EQ(fixes, 0) << what << " method " << method;
    }
}

TEST(ShippedData, LibraryPuzzlesLoadAndAreUnambiguous) {
    TestGame t;
    Game* g = &t.g;
    int count = 0, large = 0;
    std::map<std::string, fs::path> seen;  // picture (size and cells) -> the file that has it
    for (const auto& e : fs::directory_iterator(datadir / "Puzzles")) {
        if (e.path().extension() != ".tsl") continue;
        std::string error;
        ASSERT_TRUE(loadpuzzlefile(*g, e.path().string(), &error)) << e.path() << ": " << error;
        EXPECT_FALSE(g->info.name.empty()) << e.path();
        EXPECT_FALSE(g->info.author.empty()) << e.path();
        EXPECT_GE(g->info.difficulty, 1);
        EXPECT_LE(g->info.difficulty, 10);
        EXPECT_GE(g->xblocks * g->yblocks, 25) << e.path();
        expectunambiguous(*g, g->realblock, g->xblocks, g->yblocks, e.path().string());
        std::string key = std::to_string(g->xblocks) + "x" + std::to_string(g->yblocks) + ":";
        for (int y = 0; y < g->yblocks; y++)
            for (int x = 0; x < g->xblocks; x++) key += g->realblock[x][y] == CELL_BLACK ? '#' : '.';
        auto [it, fresh] = seen.emplace(key, e.path());
        EXPECT_TRUE(fresh) << e.path() << " has the same picture as " << it->second;
        large += g->xblocks >= 30 && g->yblocks >= 30;
        count++;
    }
    EXPECT_GE(count, 50);
    EXPECT_GE(large, 10);
}

TEST(ShippedData, ChallengeLevelsAreValidAndUnambiguous) {
    TestGame t;
    Game* g = &t.g;
    auto picture = std::make_unique<StagePicture>();
    for (int stage = 0; stage < 16; stage++) {
        PLEVEL rec;
        std::string error;
        fs::path path = datadir / "Challenge" / ("Puzzle" + std::to_string(stage + 1) + ".nch");
        ASSERT_EQ(readlevelfile(path.string(), stage, rec, &picture->cells, &error), LevelStatus::Valid)
            << path << ": " << error;
        EXPECT_GT(rec.time, 0u);
        EXPECT_LE(std::string(rec.name.c_str()).size(), 31u);
        expectunambiguous(*g, picture->cells, rec.width, rec.height, path.string());
    }
}
