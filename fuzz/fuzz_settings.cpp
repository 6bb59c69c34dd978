// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the settings reader; every value it sets stays inside its range.
#include "files/files.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    using fuzz::require;
    using fuzz::within;
    static Game* g = new Game;
    require(loadsettings(*g, fuzz::inputfile(data, size, "WTessels.ini")) == 1);
    require(within(g->xblocks, 2, 99) && within(g->yblocks, 2, 99) && within(g->blackpct, 0, 100));
    require(within(g->tolerance, 0, 100) && within(g->blocksize, 7, 99) && within(g->fontsize, 5, 99));
    for (int32_t flag : {g->fixambigs, g->fixtwidth, g->autofontsize, g->highlight, g->swapbuttons, g->autosize,
                         g->showtimer, g->proveunique})
        require(within(flag, 0, 1));
    require(within(g->lineselpos, 0, 3) && within(g->fixbyadd, 0, 3) && within(g->randomtype, 0, 5));
    require(within(g->rules, 0, 4) && within(g->rdiff, 0, 4));
    require(within(g->rchallenge, 0, 16) && within(g->pchallenge, 0, 16));
    for (int k = 1; k <= 2; k++) require(within(g->blocktype[k], 1, 3) && within(g->blocktypeinfo[k], 0, 5));
    for (uint32_t c : g->colour) require(c <= 0xFFFFFFu);
    return 0;
}
