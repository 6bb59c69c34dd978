// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool fix, run as a program: the fixed puzzle against the step-by-step
// oracle, and bad input.
#include "engine/engine.h"
#include "files/files.h"
#include "solver/solver.h"
#include "support/ambiguities_oracle.h"
#include "support/fixtures.h"
#include "support/toolrun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tessels {
namespace {

namespace fs = std::filesystem;

using Outcome = ToolOutcome;

// A scratch folder for one test, removed afterwards.
struct Folder {
    // The name joins the process id with a std::rand() value, so separate test processes get
    // separate folders, and each Folder made in one process draws a new number.
    fs::path dir = fs::temp_directory_path() / ("tessels-fix-" + std::to_string(getpid()) + "-" +
                                                std::to_string(std::rand()));
    // The destructor removes the folder and everything in it, so a Folder declared inside a case
    // loop gives each case an empty folder with no files left by the case before.
    Folder() { fs::create_directories(dir); }
    ~Folder() { fs::remove_all(dir); }
    std::string path(const std::string& name) const { return (dir / name).string(); }
    Outcome run(const std::string& args) const {
        return runtool(dir.string(), args);
    }
};

// Draws the generator made between two states (it only moves forward).
int drawsbetween(uint32_t from, uint32_t to) {
    // Counts the calls to rand(*g) that take randstate from `from` to `to`. For example, equal
    // states give 0. The count is capped at 1000000, so a state that is never reached ends the
    // loop instead of hanging.
    auto g = makegame();
    g->randstate = from;
    int n = 0;
    while (g->randstate != to && n < 1000000) {
        rand(*g);
        n++;
    }
    return n;
}

// A puzzle with information lines and a grid holding several ambiguities.
void makepuzzle(Game& g) {
    // Nine rows of twelve cells. The information lines below use values other than the defaults,
    // so the tests can check that they come through the tool unchanged.
    setgrid(g, g.realblock,
            {"#..#......#.", ".#...#.#....", "..#.#...##..", "#....#......", ".##......#.#", "...#.#.#....",
             "#.....#...#.", "..##.....#..", ".#...#.#...#"});
    g.info.name = "Crossings";
    g.info.author = "A. Maker";
    g.info.comment = "";
    g.info.difficulty = 7;
    g.info.completed = 65432;
}

TEST(FixTool, WritesTheOraclesGridWithTheSameInformation) {
    struct Case {
        const char* method;
        int fixbyadd;
        uint32_t seed;
        int drawsperfix;
    };
    // Each case pairs the tool's method name with the matching setting, a seed and the number of
    // generator draws one fix uses (4 for move, 3 otherwise). The last seed is the largest 32-bit
    // value, so the tool must accept the whole range.
    const Case cases[] = {{"remove", FIX_REMOVE, 1, 3}, {"add", FIX_ADD, 99, 3}, {"move", FIX_MOVE, 4294967295u, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Folder f;
        auto g = makegame();
        Shell shell;
        g->shell = &shell;
        makepuzzle(*g);
        // The input is saved before the oracle changes realblock, so in.tsl holds the puzzle with
        // its ambiguities.
        ASSERT_TRUE(autosavepattern(*g, f.path("in.tsl"), g->xblocks, g->yblocks, g->realblock));
        srand(*g, c.seed);
        g->settings.fixbyadd = c.fixbyadd;
        ASSERT_TRUE(oracle::fixambiguities(*g, g->xblocks, g->yblocks, g->realblock));
        // The expected count comes from how far the oracle moved the generator. For example, 12
        // draws under "remove" give 12 / 3 = 4 fixes in the "fixes:" line.
        int fixes = drawsbetween(c.seed, g->randstate) / c.drawsperfix;
        ASSERT_TRUE(autosavepattern(*g, f.path("want.tsl"), g->xblocks, g->yblocks, g->realblock));

        // Paths are wrapped in single quotes because the arguments pass through a shell.
        Outcome r = f.run(std::string("fix --method ") + c.method + " --seed " + std::to_string(c.seed) + " '" +
                          f.path("in.tsl") + "' '" + f.path("out.tsl") + "'");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "fixes: " + std::to_string(fixes) + "\n");
        // A positive count and an output that differs from the input show that the puzzle really
        // had ambiguities to fix.
        EXPECT_GT(fixes, 0);
        EXPECT_EQ(wholefile(f.path("out.tsl")), wholefile(f.path("want.tsl")));
        EXPECT_NE(wholefile(f.path("out.tsl")), wholefile(f.path("in.tsl")));
    }
}

// The method "prove": the written picture is its clues' only solution (the search without
// probing), its information unchanged, and the count is the cells changed.
TEST(FixTool, ProveWritesAUniquePicture) {
    Folder f;
    auto g = makegame();
    makepuzzle(*g);
    ASSERT_TRUE(autosavepattern(*g, f.path("in.tsl"), g->xblocks, g->yblocks, g->realblock));
    Outcome r = f.run("fix --method prove --seed 1 '" + f.path("in.tsl") + "' '" + f.path("out.tsl") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    auto out = makegame();
    ASSERT_TRUE(loadpuzzlefile(*out, f.path("out.tsl")));
    EXPECT_EQ(out->info.name, "Crossings");
    EXPECT_EQ(out->info.completed, 65432);
    std::vector<uint8_t> p;
    int flipped = 0;
    for (int y = 0; y < g->yblocks; y++)
        for (int x = 0; x < g->xblocks; x++) {
            // The picture is built row by row, with 1 for a black cell, in the order
            // solver::cluesof is given it with width then height.
            p.push_back(out->realblock[x][y] == CELL_BLACK);
            flipped += out->realblock[x][y] != g->realblock[x][y];
        }
    EXPECT_GT(flipped, 0);
    EXPECT_EQ(r.out, "fixes: " + std::to_string(flipped) + "\n");
    // Probing is turned off, so uniqueness is judged by the plain search.
    solver::Limits plain;
    plain.probing = false;
    const solver::Result v = solver::solve(solver::cluesof(p, g->xblocks, g->yblocks), plain);
    ASSERT_EQ(v.verdict, solver::Verdict::Unique);
    EXPECT_EQ(v.solutions[0], p);
}

TEST(FixTool, NoAmbiguityGivesTheSameFile) {
    Folder f;
    auto g = makegame();
    // A 3 x 3 corner shape. The expected "fixes: 0" and the byte-identical output show that no
    // cell was changed.
    setgrid(*g, g->realblock, {"###", "#..", "#.."});
    g->info.name = "Corner";
    ASSERT_TRUE(autosavepattern(*g, f.path("in.tsl"), 3, 3, g->realblock));
    Outcome r = f.run("fix --seed 3 --method add '" + f.path("in.tsl") + "' '" + f.path("out.tsl") + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "fixes: 0\n");
    EXPECT_EQ(wholefile(f.path("out.tsl")), wholefile(f.path("in.tsl")));
}

// Bad input: a one-line message, exit 1 (2 for usage), and no output file.
TEST(FixTool, RefusesBadInput) {
    struct Case {
        std::string args; // IN and OUT stand for the two files
        int status;
    };
    // Exit 2 covers a missing OUT, an extra argument, an unknown method, a missing seed or method,
    // a negative seed, trailing characters, a seed of 2^32 (one past the 32-bit range), a repeated
    // option and an unknown option. Exit 1 covers a missing file, a width of 101, a short grid and
    // a folder that does not exist.
    const Case cases[] = {
        {"--method remove --seed 1 IN", 2},
        {"--method remove --seed 1 IN OUT extra", 2},
        {"--method swap --seed 1 IN OUT", 2},
        {"--method remove IN OUT", 2},
        {"--seed 1 IN OUT", 2},
        {"--method remove --seed -1 IN OUT", 2},
        {"--method remove --seed 12x IN OUT", 2},
        {"--method remove --seed 4294967296 IN OUT", 2},
        {"--method remove --method add --seed 1 IN OUT", 2},
        {"--method remove --seed 1 --fast IN OUT", 2},
        {"--method remove --seed 1 MISSING OUT", 1},
        {"--method remove --seed 1 BAD OUT", 1},
        {"--method remove --seed 1 SHORT OUT", 1},
        {"--method remove --seed 1 IN NOFOLDER", 1},
    };
    Folder f;
    auto g = makegame();
    setgrid(*g, g->realblock, {"#.", ".#"});
    ASSERT_TRUE(autosavepattern(*g, f.path("in.tsl"), 2, 2, g->realblock));
    std::ofstream(f.path("bad.tsl"), std::ios::binary) << "X\r\nGRIDSIZE= 101 x 3\r\nDIFFICULTY= 1\r\n\r\n\r\nCOMPLETED= 0\r\n";
    // The header declares 4 x 4, but only three grid bytes follow.
    std::ofstream(f.path("short.tsl"), std::ios::binary)
        << "X\r\nGRIDSIZE= 4 x 4\r\nDIFFICULTY= 1\r\n\r\n\r\nCOMPLETED= 0\r\n" + std::string("\1\0\1", 3);
    for (const Case& c : cases) {
        std::string args = c.args;
        // Only the first occurrence of the key is replaced. MISSING contains "IN", so it has to be
        // replaced before IN is.
        auto put = [&](const std::string& key, const std::string& value) {
            size_t at = args.find(key);
            if (at != std::string::npos) args.replace(at, key.size(), "'" + value + "'");
        };
        put("NOFOLDER", f.path("none/out.tsl"));
        put("MISSING", f.path("missing.tsl"));
        put("SHORT", f.path("short.tsl"));
        put("BAD", f.path("bad.tsl"));
        put("IN", f.path("in.tsl"));
        put("OUT", f.path("out.tsl"));
        Outcome r = f.run("fix " + args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_FALSE(r.err.empty()) << c.args;
        if (c.status == 1) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
        }
        // No case may leave out.tsl or the none folder behind, so every iteration checks from the
        // same clean state.
        EXPECT_FALSE(fs::exists(f.path("out.tsl"))) << c.args;
        EXPECT_FALSE(fs::exists(f.path("none"))) << c.args;
    }
}

} // namespace
} // namespace tessels
