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
#include <utility>
#include <vector>

namespace tessels {
namespace {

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
        EXPECT_EQ(g->nonodiff, r.difficulty) << e.path() << " figure " << r.figure;
        EXPECT_FALSE(g->nonocomment.empty()) << e.path();
        rated.emplace_back(r.figure, g->nonodiff);
    }
    // A harder figure never has a lower difficulty, and the library spans the scale.
    std::sort(rated.begin(), rated.end());
    for (size_t i = 1; i < rated.size(); i++)
        EXPECT_GE(rated[i].second, rated[i - 1].second) << "figure " << rated[i].first;
    ASSERT_FALSE(rated.empty());
    EXPECT_LE(rated.front().second, 2);
    EXPECT_GE(rated.back().second, 9);
}

TEST(ShippedDataSolver, ChallengeLevelsAreUniqueAndGrow) {
    auto g = makegame();
    int lastarea = 0;
    for (int stage = 0; stage < 16; stage++) {
        PLEVEL rec;
        std::string error;
        fs::path path = datadir / "Challenge" / ("Puzzle" + std::to_string(stage + 1) + ".nch");
        ASSERT_EQ(readlevelfile(path.string(), stage, rec, &g->tempbl, &error), LevelStatus::Valid)
            << path << ": " << error;
        expectuniqueandfair(g->tempbl, rec.width, rec.height, path.string());
        EXPECT_GE(rec.width * rec.height, lastarea) << path;
        lastarea = rec.width * rec.height;
    }
}

} // namespace
} // namespace tessels
