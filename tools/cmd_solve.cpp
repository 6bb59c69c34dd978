// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool solve [--show] [--max-ms N] FILE...: the solver's verdict on each puzzle
// (.tsl, .nch or .non), one line per file in order:
//   unique|multiple|none|undecided linesolvable=yes|no ms=T FILE
// --show prints the solution (or both solutions) as rows of '#' and '.' after its line.
// --max-ms bounds the time per puzzle (default 60000; 0 = no limit).
// A file that cannot be read gets "unreadable FILE: reason" and the exit status 1.
#include "command.h"
#include "puzzlesource.h"
#include "solver/solver.h"

#include <chrono>
#include <cstdio>

namespace tessels::tool {

static const char* const solveusage = "solve [--show] [--max-ms N (0 = no limit, default 60000)] FILE...";

static void showpicture(const std::vector<uint8_t>& p, int width) {
    for (size_t i = 0; i < p.size(); i += size_t(width)) {
        std::string row;
        for (int x = 0; x < width; x++) row += p[i + size_t(x)] ? '#' : '.';
        std::printf("%s\n", row.c_str());
    }
}

static int cmdsolve(const Args& a) {
    bool show = false;
    int maxms = 60000;
    std::vector<std::string> files;
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i] == "--show") {
            show = true;
        } else if (a[i] == "--max-ms") {
            if (i + 1 >= a.size() || !parseint(a[++i], maxms) || maxms < 0) return usage(solveusage);
        } else if (a[i].empty() || a[i].rfind("--", 0) == 0) {
            return usage(solveusage);
        } else {
            files.push_back(a[i]);
        }
    }
    if (files.empty()) return usage(solveusage);
    int status = 0;
    for (const std::string& f : files) {
        solver::NonPuzzle p;
        std::string error;
        if (!readanypuzzle(f, p, error)) {
            std::printf("unreadable %s: %s\n", f.c_str(), printable(error).c_str());
            std::fflush(stdout);
            status = EXIT_INPUT;
            continue;
        }
        solver::Limits limits;
        limits.maxms = maxms;
        const auto start = std::chrono::steady_clock::now();
        const solver::Result r = solver::solve(p.clues, limits);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::printf("%s linesolvable=%s ms=%lld %s\n", solver::verdictname(r.verdict), r.linesolvable ? "yes" : "no",
                    static_cast<long long>(ms.count()), f.c_str());
        if (show)
            for (const auto& s : r.solutions) {
                showpicture(s, p.clues.width);
                std::printf("\n");
            }
        std::fflush(stdout);
    }
    return status;
}

static Registration reg("solve", solveusage, cmdsolve);

} // namespace tessels::tool
