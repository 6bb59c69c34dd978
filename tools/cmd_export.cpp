// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool export PUZZLE OUT.non: writes a puzzle (.tsl, .nch or .non) as a .non clue
// file with its title, author and picture as the goal.
#include "command.h"
#include "files/files.h"
#include "puzzlesource.h"

#include <cstdio>

namespace tessels::tool {

static const char* const exportusage = "export PUZZLE OUT.non";

static int cmdexport(const Args& a) {
    if (a.size() != 2 || a[0].empty() || a[0][0] == '-' || a[1].empty() || a[1][0] == '-') return usage(exportusage);
    if (samefile(a[0], a[1])) return badargument("export", "OUT must not be the puzzle itself");
    solver::NonPuzzle p;
    std::string error;
    if (!readanypuzzle(a[0], p, error)) return badfile("export", a[0], error);
    const std::string text = solver::nontext(p);
    if (!writefile(a[1], [&](std::FILE* f) { std::fwrite(text.data(), 1, text.size(), f); }, &error))
        return badfile("export", a[1], error);
    return 0;
}

static Registration reg("export", exportusage, cmdexport);

} // namespace tessels::tool
