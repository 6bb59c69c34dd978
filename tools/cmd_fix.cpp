// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool fix --method remove|add|move|prove --seed N IN.tsl OUT.tsl
// Checks a puzzle file's picture for ambiguities and fixes them as the game does,
// the generator seeded with N, and writes the puzzle with its information
// unchanged and the fixed grid.
#include "command.h"
#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"

#include <charconv>
#include <cstdio>
#include <memory>

namespace tessels::tool {

static const char* const fixusage = "fix --method remove|add|move|prove --seed N IN.tsl OUT.tsl";

static int cmdfix(const Args& a) {
    std::string method, seed;
    std::vector<std::string> files;
    for (size_t i = 0; i < a.size(); i++) {
        const std::string& o = a[i];
        std::string* value = o == "--method" ? &method : o == "--seed" ? &seed : nullptr;
        if (value) {
            if (i + 1 >= a.size() || !value->empty()) return usage(fixusage);
            *value = a[++i];
        } else if (o.rfind("--", 0) == 0 || o.empty()) {
            return usage(fixusage);
        } else {
            files.push_back(o);
        }
    }
    int how = method == "remove" ? FIX_REMOVE : method == "add" ? FIX_ADD : method == "move" ? FIX_MOVE
            : method == "prove"  ? FIX_PROVE : -1;
    uint32_t n = 0;
    auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), n);
    if (how < 0 || seed.empty() || ec != std::errc() || end != seed.data() + seed.size() || files.size() != 2)
        return usage(fixusage);

    Shell shell;
    auto g = std::make_unique<Game>();
    g->shell = &shell;
    std::string error;
    if (!loadpuzzlefile(*g, files[0], &error)) return badfile("fix", files[0], error);
    srand(*g, n);
    g->settings.fixbyadd = how;
    int fixes = 0;
    fixambiguities(*g, g->xblocks, g->yblocks, g->realblock, fixes);
    if (!autosavepattern(*g, files[1], g->xblocks, g->yblocks, g->realblock, &error))
        return badfile("fix", files[1], error);
    std::printf("fixes: %d\n", fixes);
    return 0;
}

static Registration reg("fix", fixusage, cmdfix);

} // namespace tessels::tool
