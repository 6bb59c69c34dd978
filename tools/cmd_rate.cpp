// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool rate FILE...: the difficulty of each puzzle (.tsl, .nch or .non) from its clues,
// one line per file in order:
//   difficulty=D figure=F rounds=R linesolvable=yes|no FILE
// R is the rounds of line solving from the empty grid, F = R x sqrt(width x height) and D its
// difficulty 1 to 10 (10 when line solving does not finish). Clues that contradict themselves get
// "contradiction FILE", a file that cannot be read "unreadable FILE: reason"; both exit with 1.
#include "command.h"
#include "puzzlesource.h"
#include "solver/solver.h"

#include <cstdio>

namespace tessels::tool {

static const char* const rateusage = "rate FILE...";

static int cmdrate(const Args& a) {
    if (a.empty()) return usage(rateusage);
    for (const std::string& f : a)
        if (f.empty() || f.rfind("--", 0) == 0) return usage(rateusage);
    int status = 0;
    for (const std::string& f : a) {
        solver::NonPuzzle p;
        std::string error;
        if (!readanypuzzle(f, p, error)) {
            std::printf("unreadable %s: %s\n", f.c_str(), printable(error).c_str());
            status = EXIT_INPUT;
            continue;
        }
        const solver::Rating r = solver::rate(p.clues);
        if (!r.consistent) {
            std::printf("contradiction %s\n", f.c_str());
            status = EXIT_INPUT;
            continue;
        }
        std::printf("difficulty=%d figure=%d rounds=%d linesolvable=%s %s\n", r.difficulty, r.figure, r.rounds,
                    r.linesolvable ? "yes" : "no", f.c_str());
    }
    return status;
}

static Registration reg("rate", rateusage, cmdrate);

} // namespace tessels::tool
