// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool solve, export, clues on .non files and generate --unique, run as a program.
#include "engine/engine.h"
#include "files/files.h"
#include "solver/nonfile.h"
#include "support/fixtures.h"
#include "support/solverfixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace tessels {
namespace {

struct Outcome { int status; std::string out, err; };

// Reads the whole file in binary, and a missing file gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Tool {
    QTemporaryDir dir;
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    Outcome run(const std::string& args) const {
        // Both streams are sent to files in the temporary folder and read back, and each run
        // overwrites them. The status is -1 when the tool did not exit normally.
        const std::string cmd = std::string(TESSELS_TOOL) + " " + args + " > '" + path("stdout") + "' 2> '" +
                                path("stderr") + "'";
        const int rc = std::system(cmd.c_str());
        return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(path("stdout")), slurp(path("stderr"))};
    }
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    // A puzzle file of the picture given as rows.
    std::string puzzle(const std::string& name, std::initializer_list<std::string> rows) const {
        auto g = makegame();
        setgrid(*g, g->realblock, rows);
        EXPECT_TRUE(autosavepattern(*g, path(name), g->xblocks, g->yblocks, g->realblock));
        return path(name);
    }
};

// The verdict lines with the time taken out.
std::string verdicts(const std::string& out) { return std::regex_replace(out, std::regex(" ms=[0-9]+ "), " ms=T "); }

TEST(SolveTool, OneLinePerFileInOrder) {
    Tool t;
    const std::string u = t.puzzle("u.tsl", {"#.#", "###", "#.#"});
    const std::string m = t.puzzle("m.tsl", {"#.", ".#"});
    // The clues have no solution. Row 0 and row 2 ("1,1" in width 3) can only be #.#, which puts
    // column 2's blacks in rows 0 and 2, apart. The column clue 2 needs them side by side.
    const std::string n = t.write("n.non", "width 3\nheight 3\nrows\n1,1\n1\n1,1\ncolumns\n3\n0\n2\n");
    const std::string bad = t.write("bad.non", "width 2\n");
    const Outcome o = t.run("solve '" + u + "' '" + m + "' '" + n + "' '" + bad + "'");
    // The mixed set exits 1. The --show run below, on one multiple-solution file alone, exits 0,
    // so a second solution alone does not fail the run.
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(verdicts(o.out), "unique linesolvable=yes ms=T " + u + "\nmultiple linesolvable=no ms=T " + m +
                                   "\nnone linesolvable=no ms=T " + n + "\nunreadable " + bad +
                                   ": the width or height is missing\n");
    const Outcome shown = t.run("solve --show '" + m + "'");
    EXPECT_EQ(shown.status, 0);
    // --show prints each solution of the diagonal 2 x 2, each followed by a blank line.
    EXPECT_NE(shown.out.find("\n#.\n.#\n\n.#\n#.\n\n"), std::string::npos) << shown.out;
}

TEST(SolveTool, UsageErrors) {
    Tool t;
    for (const char* args : {"solve", "solve --bogus x.tsl", "solve --max-ms", "solve --max-ms -3 x.tsl"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(t.run(args).status, 2);
    }
}

TEST(RateTool, OneLinePerFileInOrder) {
    Tool t;
    const std::string u = t.puzzle("u.tsl", {"#.#", "###", "#.#"});
    const std::string deep = t.puzzle("deep.tsl", {".#..#", ".##..", "##.#.", "..###", "...#."});
    const std::string m = t.puzzle("m.tsl", {"#.", ".#"});
    // A contradiction: column 0 needs 3 blacks, but row 1 has a clue of 0.
    const std::string n = t.write("n.non", "width 3\nheight 3\nrows\n1,1\n0\n1\ncolumns\n3\n0\n0\n");
    const std::string bad = t.write("bad.non", "width 2\n");
    const Outcome o = t.run("rate '" + u + "' '" + deep + "' '" + m + "' '" + n + "' '" + bad + "'");
    EXPECT_EQ(o.status, 1);
    // The multiple-solution puzzle rates difficulty 10 with no rounds and is not line-solvable.
    EXPECT_EQ(o.out, "difficulty=1 figure=3 rounds=1 linesolvable=yes " + u +
                         "\ndifficulty=5 figure=65 rounds=13 linesolvable=yes " + deep +
                         "\ndifficulty=10 figure=0 rounds=0 linesolvable=no " + m + "\ncontradiction " + n +
                         "\nunreadable " + bad + ": the width or height is missing\n");
    for (const char* args : {"rate", "rate --bogus x.tsl"}) {
        SCOPED_TRACE(args);
        EXPECT_EQ(t.run(args).status, 2);
    }
}

TEST(SolveTool, ExportAndCluesReadNon) {
    Tool t;
    const std::string p = t.puzzle("p.tsl", {"##..", "#..#", "...."});
    const std::string out = t.path("p.non");
    ASSERT_EQ(t.run("export '" + p + "' '" + out + "'").status, 0);
    solver::NonPuzzle back;
    std::string error;
    ASSERT_TRUE(solver::readnonfile(out, back, &error)) << error;
    EXPECT_EQ(solver::rowsof(back.goal, 4), (std::vector<std::string>{"##..", "#..#", "...."}));
    const Outcome fromtsl = t.run("clues '" + p + "'"), fromnon = t.run("clues '" + out + "'");
    EXPECT_EQ(fromnon.status, 0);
    EXPECT_EQ(fromnon.out, fromtsl.out);
    // Worked out from the grid. The rows "##..", "#..#" and "...." give 2, 1,1 and 0. The columns
    // give 2, 1, 0 and 1.
    EXPECT_EQ(fromnon.out, "width 4\nheight 3\nrows\n2\n1,1\n0\ncolumns\n2\n1\n0\n1\n");
    // A file that cannot be read leaves no output file behind.
    EXPECT_EQ(t.run("export '" + t.path("missing.tsl") + "' '" + t.path("x.non") + "'").status, 1);
    // An ifstream that cannot open shows that export created no x.non.
    EXPECT_FALSE(std::ifstream(t.path("x.non")).good());
}

// Every pattern type: the written picture is unique by the search without probing, and by
// brute force on small sizes.
TEST(SolveTool, GenerateUniqueIsUnique) {
    Tool t;
    for (int type = 0; type < 6; type++) {
        // Each of the six types is tried at 5 x 5 and at 30 x 24. Brute force runs only where w *
        // h <= 25, so only at 5 x 5.
        for (auto [w, h, black] : {std::tuple{5, 5, 50}, std::tuple{30, 24, 40}}) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(w));
            const std::string out = t.path("g.tsl");
            const Outcome o = t.run("generate --size " + std::to_string(w) + "x" + std::to_string(h) + " --black " +
                                    std::to_string(black) + " --type " + std::to_string(type) + " --seed 3 --unique '" +
                                    out + "'");
            ASSERT_EQ(o.status, 0) << o.err;
            auto g = makegame();
            ASSERT_TRUE(loadpuzzlefile(*g, out));
            std::vector<uint8_t> pic;
            for (int y = 0; y < h; y++)
                for (int x = 0; x < w; x++) pic.push_back(g->realblock[x][y] == CELL_BLACK);
            const solver::Clues c = solver::cluesof(pic, w, h);
            if (w * h <= 25) {
                EXPECT_EQ(solver::bruteforce(c), 1);
            }
            solver::Limits plain;
            plain.probing = false;
            const solver::Result r = solver::solve(c, plain);
            ASSERT_EQ(r.verdict, solver::Verdict::Unique);
            EXPECT_EQ(r.solutions[0], pic);
        }
    }
}

TEST(ToolManPage, ListsEveryCommand) {
    // The tool without arguments lists its commands, two spaces in, after "commands:".
    Tool t;
    const Outcome listing = t.run("");
    const std::string man = slurp(std::string(TESSELS_SOURCE_DIR) + "/desktop/tessels-tool.1.in");
    ASSERT_FALSE(man.empty());
    std::istringstream lines(listing.out + listing.err);
    int commands = 0;
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 tests whether the line starts with two spaces.
        if (line.rfind("  ", 0) != 0) continue;
        // When no space follows the name, find gives npos, and substr takes the rest of the line.
        const std::string name = line.substr(2, line.find(' ', 2) - 2);
        SCOPED_TRACE(name);
        std::string escaped;
        // The man page source writes each hyphen as "\-", so the name is escaped the same way
        // before it is searched for after ".B ".
        for (char c : name) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find("\n.B " + escaped + " "), std::string::npos);
        commands++;
    }
    EXPECT_GE(commands, 11); // at the time of writing
}

TEST(SolveTool, MaxMsIsDocumented) {
    Tool t;
    const Outcome o = t.run("solve");
    // Standard output and standard error are searched together, so the test does not depend on
    // which stream carries the usage text.
    EXPECT_NE((o.out + o.err).find("0 = no limit"), std::string::npos);
}

} // namespace
} // namespace tessels
