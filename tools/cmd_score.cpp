// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool score W H BLACK TYPE RULES
#include "command.h"
#include "engine/engine.h"

#include <cstdio>
#include <string>

namespace tessels::tool {

static int cmdscore(const Args& a) {
    const char* use = "score W H BLACK TYPE RULES";
    // What a grid holds, a share in percent, the six pattern types and the five rules settings.
    const struct { const char* name; int lo, hi; } ranges[5] = {
        {"W", 1, 100}, {"H", 1, 100}, {"BLACK", 0, 100}, {"TYPE", 0, 5}, {"RULES", 0, 4}};
    int v[5];
    if (a.size() != 5) return usage(use);
    for (int i = 0; i < 5; i++)
        if (!parseint(a[i], v[i])) return usage(use);
    for (int i = 0; i < 5; i++)
        if (v[i] < ranges[i].lo || v[i] > ranges[i].hi)
            return badargument("score", std::string(ranges[i].name) + " " + a[i] + " is outside " +
                                            std::to_string(ranges[i].lo) + ".." + std::to_string(ranges[i].hi));
    std::printf("%d\n", score(v[0], v[1], v[2], v[3], v[4]));
    return 0;
}

static Registration reg("score", "score W H BLACK TYPE RULES", cmdscore);

} // namespace tessels::tool
