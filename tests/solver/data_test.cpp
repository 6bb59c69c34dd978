// SPDX-License-Identifier: GPL-3.0-or-later
// Every puzzle and Picture Challenge level shipped in data/ has exactly one solution, its own picture,
// and line solving alone finds it; each puzzle's stored difficulty is the one its figure gives, and
// the Challenge pictures do not shrink from stage to stage.
#include "engine/engine.h"
#include "files/files.h"
#include "solver/solver.h"
#include "support/fakeshell.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace tessels {
namespace {

// A Challenge stage's picture, read from its level file.
struct StagePicture {
    Grid cells = {};
};

namespace fs = std::filesystem;
const fs::path datadir = fs::path(TESSELS_SOURCE_DIR) / "data";

std::vector<uint8_t> cellsof(const Grid& grid, int width, int height) {
    std::vector<uint8_t> cells(size_t(width) * height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) cells[size_t(y) * width + x] = grid[x][y] == CELL_BLACK ? 1 : 0;
    return cells;
}

void expectuniqueandfair(const Grid& grid, int width, int height, const std::string& what) {
    const std::vector<uint8_t> picture = cellsof(grid, width, height);
    const solver::Result r = solver::solve(solver::cluesof(picture, width, height));
    ASSERT_EQ(r.verdict, solver::Verdict::Unique) << what << ": " << solver::verdictname(r.verdict);
    EXPECT_EQ(r.solutions.at(0), picture) << what;
    EXPECT_TRUE(r.linesolvable) << what << " needs guessing";
}

TEST(ShippedDataSolver, LibraryPuzzlesAreUniqueAndLineSolvable) {
    auto g = makegame();
    FakeShell shell;
    g->shell = &shell;
    int count = 0;
    for (const auto& e : fs::directory_iterator(datadir / "Puzzles")) {
        if (e.path().extension() != ".tsl") continue;
        std::string error;
        ASSERT_TRUE(loadpuzzlefile(*g, e.path().string(), &error)) << e.path() << ": " << error;
        expectuniqueandfair(g->realblock, g->xblocks, g->yblocks, e.path().string());
        count++;
    }
    EXPECT_GE(count, 50);
}

// The rating of a width x height picture of `grid` (from its clues).
solver::Rating ratingof(const Grid& grid, int width, int height) {
    return solver::rate(solver::cluesof(cellsof(grid, width, height), width, height));
}

TEST(ShippedDataSolver, LibraryDifficultiesFollowTheFigure) {
    auto g = makegame();
    FakeShell shell;
    g->shell = &shell;
    std::vector<std::pair<int, int>> rated; // figure, stored difficulty
    for (const auto& e : fs::directory_iterator(datadir / "Puzzles")) {
        if (e.path().extension() != ".tsl") continue;
        std::string error;
        ASSERT_TRUE(loadpuzzlefile(*g, e.path().string(), &error)) << e.path() << ": " << error;
        const solver::Rating r = ratingof(g->realblock, g->xblocks, g->yblocks);
        EXPECT_EQ(g->info.difficulty, r.difficulty) << e.path() << " figure " << r.figure;
        EXPECT_FALSE(g->info.comment.empty()) << e.path();
        rated.emplace_back(r.figure, g->info.difficulty);
    }
    // A harder figure never has a lower difficulty, and the library spans the scale.
    std::sort(rated.begin(), rated.end());
    for (size_t i = 1; i < rated.size(); i++)
        EXPECT_GE(rated[i].second, rated[i - 1].second) << "figure " << rated[i].first;
    ASSERT_FALSE(rated.empty());
    EXPECT_LE(rated.front().second, 2);
    EXPECT_GE(rated.back().second, 9);
}

// The stages rise in size and never drop in difficulty figure; each time limit is fair for its
// difficulty d: half a minute to read the clues, then at least 1 + d / 10 seconds a cell (at most ten
// seconds more), so a harder stage never gives less time a cell than an easier one.
TEST(ShippedDataSolver, ChallengeLevelsAreUniqueAndRiseWithFairTimes) {
    auto g = makegame();
    struct Stage { int cells, figure, difficulty; double percell; };
    std::vector<Stage> stages;
    auto picture = std::make_unique<StagePicture>();
    for (int stage = 0; stage < 16; stage++) {
        PLEVEL rec;
        std::string error;
        fs::path path = datadir / "Challenge" / ("Puzzle" + std::to_string(stage + 1) + ".nch");
        ASSERT_EQ(readlevelfile(path.string(), stage, rec, &picture->cells, &error), LevelStatus::Valid)
            << path << ": " << error;
        SCOPED_TRACE(path.string());
        expectuniqueandfair(picture->cells, rec.width, rec.height, path.string());
        const solver::Rating r = ratingof(picture->cells, rec.width, rec.height);
        const int cells = rec.width * rec.height;
        const double fair = 30 + cells * (1 + r.difficulty / 10.0), seconds = rec.time / 1000.0;
        EXPECT_GE(seconds, fair - 1e-9);
        EXPECT_LT(seconds, fair + 10);
        if (!stages.empty()) {
            EXPECT_GT(cells, stages.back().cells);
            EXPECT_GE(r.figure, stages.back().figure);
            EXPECT_GE(r.difficulty, stages.back().difficulty);
        }
        stages.push_back({cells, r.figure, r.difficulty, (seconds - 30) / cells});
    }
    for (const Stage& a : stages)
        for (const Stage& b : stages)
            if (a.difficulty < b.difficulty) {
                EXPECT_LE(a.percell, b.percell) << a.cells << " and " << b.cells;
            }
    EXPECT_GE(stages.back().difficulty - stages.front().difficulty, 5);
}

// No Challenge picture is also a library puzzle.
TEST(ShippedDataSolver, ChallengePicturesAreNotInTheLibrary) {
    auto g = makegame();
    FakeShell shell;
    g->shell = &shell;
    std::set<std::pair<int, std::vector<uint8_t>>> library; // width, picture
    for (const auto& e : fs::directory_iterator(datadir / "Puzzles")) {
        if (e.path().extension() != ".tsl") continue;
        std::string error;
        ASSERT_TRUE(loadpuzzlefile(*g, e.path().string(), &error)) << e.path() << ": " << error;
        library.emplace(g->xblocks, cellsof(g->realblock, g->xblocks, g->yblocks));
    }
    auto picture = std::make_unique<StagePicture>();
    for (int stage = 0; stage < 16; stage++) {
        PLEVEL rec;
        std::string error;
        fs::path path = datadir / "Challenge" / ("Puzzle" + std::to_string(stage + 1) + ".nch");
        ASSERT_EQ(readlevelfile(path.string(), stage, rec, &picture->cells, &error), LevelStatus::Valid) << path;
        EXPECT_FALSE(library.count({rec.width, cellsof(picture->cells, rec.width, rec.height)})) << path;
    }
}

} // namespace
} // namespace tessels
