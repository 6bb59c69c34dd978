// tessels-tool score W H BLACK TYPE RULES
#include "command.h"
#include "engine/engine.h"

#include <cstdio>

namespace tessels::tool {

static int cmdscore(const Args& a) {
    const char* use = "score W H BLACK TYPE RULES";
    int v[5];
    if (a.size() != 5) return usage(use);
    for (int i = 0; i < 5; i++)
        if (!parseint(a[i], v[i])) return usage(use);
    std::printf("%d\n", score(v[0], v[1], v[2], v[3], v[4]));
    return 0;
}

static Registration reg("score", "score W H BLACK TYPE RULES", cmdscore);

} // namespace tessels::tool
