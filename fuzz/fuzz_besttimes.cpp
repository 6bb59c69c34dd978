// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the Minegram best-times reader.
#include "files/files.h"
#include "fuzzfile.h"

// Static, so each input is read over the names that the inputs before it left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    static NONOHISCORE table[3];
    fuzz::require(loadnonohiscores(table, fuzz::inputfile(data, size, "mgtimes.dat")));
    // Each name must come out at most 31 characters long, whatever the file held.
    for (const NONOHISCORE& r : table) fuzz::require(r.name.str().size() <= 31);
    return 0;
}
