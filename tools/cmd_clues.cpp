// tessels-tool clues PUZZLE.tsl: the size and clue numbers of a puzzle file.
#include "command.h"
#include "files/files.h"

#include <cstdio>
#include <memory>

namespace tessels::tool {

// One line of clues joined by commas, "0" for a line without any.
static void printline(const CLUELINE& line) {
    if (line.count == 0) std::printf("0");
    for (int i = 0; i < line.count; i++) std::printf(i ? ",%d" : "%d", line.clue[i].num);
    std::printf("\n");
}

static int cmdclues(const Args& a) {
    if (a.size() != 1 || a[0].empty() || a[0][0] == '-') return usage("clues PUZZLE.tsl");
    auto g = std::make_unique<Game>();
    std::string error;
    if (!loadpuzzlefile(*g, a[0], &error)) return badfile("clues", a[0], error);
    initclues(*g, g->realblock, g->vclues, g->hclues, true);
    std::printf("width %d\nheight %d\nrows\n", g->xblocks, g->yblocks);
    for (int y = 0; y < g->yblocks; y++) printline(g->hclues.line[y]);
    std::printf("columns\n");
    for (int x = 0; x < g->xblocks; x++) printline(g->vclues.line[x]);
    return 0;
}

static Registration reg("clues", "clues PUZZLE.tsl", cmdclues);

} // namespace tessels::tool
