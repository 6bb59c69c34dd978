// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the settings reader; every value it sets stays inside its range.
#include "files/files.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    using fuzz::require;
    using fuzz::within;
    // Static: each input is read over the settings the previous input left, and the checks below
    // must hold whatever the file held.
    static Game* g = new Game;
    // The reader must report 1 for any file content, however broken.
    require(loadsettings(*g, fuzz::inputfile(data, size, "WTessels.ini")) == 1);
    require(within(g->xblocks, 2, 99) && within(g->yblocks, 2, 99) && within(g->settings.blackpct, 0, 100));
    require(within(g->settings.tolerance, 0, 100) && within(g->settings.blocksize, 7, 99) && within(g->settings.fontsize, 5, 99));
    // These eight settings are on/off flags and must each be 0 or 1.
    for (int32_t flag : {g->settings.fixambigs, g->settings.fixtwidth, g->settings.autofontsize, g->settings.highlight, g->settings.swapbuttons, g->settings.autosize,
                         g->settings.showtimer, g->settings.proveunique})
        require(within(flag, 0, 1));
    require(within(g->settings.lineselpos, 0, 3) && within(g->settings.fixbyadd, 0, 3) && within(g->settings.randomtype, 0, 5));
    require(within(g->settings.rules, 0, 4) && within(g->settings.rdiff, 0, 4));
    require(within(g->records.rchallenge, 0, 16) && within(g->records.pchallenge, 0, 16));
    // Entries 1 and 2 of the block-type tables: type 1 to 3, info 0 to 5.
    for (int k = 1; k <= 2; k++) require(within(g->settings.blocktype[k], 1, 3) && within(g->settings.blocktypeinfo[k], 0, 5));
    // Each colour must fit in 24 bits, so no value above 0xFFFFFF may get past the reader.
    for (uint32_t c : g->settings.colour) require(c <= 0xFFFFFFu);
    return 0;
}
