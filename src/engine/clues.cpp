// Grids and clue derivation.
#include "engine/engine.h"

namespace tessels {

void cleargrid(Grid& grid) { std::memset(grid, 0, sizeof(Grid)); }

// Walks one line of n cells and writes its runs into `line`.
template <typename CellAt>
static void deriveline(CLUELINE& line, int n, CellAt cell) {
    int k = 0;
    for (int i = 0; i < n; i++) {
        if (cell(i) == CELL_BLACK) {
            line.clue[k].num++;
        } else if (i > 0 && cell(i - 1) == CELL_BLACK) {
            k++;
        }
    }
    if (n > 0 && cell(n - 1) == CELL_BLACK) k++;
    line.count = k;
}

void initclues(const Game& g, const Grid& grid, CLUEPANEL& vpanel, CLUEPANEL& hpanel, bool resetticks) {
    assert(g.xblocks >= 0 && g.xblocks <= MAXGRID && g.yblocks >= 0 && g.yblocks <= MAXGRID);
    for (CLUEPANEL* p : {&vpanel, &hpanel}) {
        for (CLUELINE& line : p->line) {
            line.count = 0;
            for (CLUE& c : line.clue) {
                c.num = 0;
                if (resetticks) c.ticked = 0;
            }
        }
    }
    for (int x = 0; x < g.xblocks; x++) deriveline(vpanel.line[x], g.yblocks, [&](int y) { return grid[x][y]; });
    for (int y = 0; y < g.yblocks; y++) deriveline(hpanel.line[y], g.xblocks, [&](int x) { return grid[x][y]; });
}

void initlineclues(const Game& g, const Grid& grid, bool column, int index, CLUELINE& line) {
    assert(index >= 0 && index < MAXGRID);
    for (CLUE& c : line.clue) c.num = 0;
    if (column)
        deriveline(line, index < g.xblocks ? g.yblocks : 0, [&](int y) { return grid[index][y]; });
    else
        deriveline(line, index < g.yblocks ? g.xblocks : 0, [&](int x) { return grid[x][index]; });
}

} // namespace tessels
