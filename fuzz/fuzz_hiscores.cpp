// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the high-score reader; names fit and indices stay inside their name tables.
#include "files/files.h"
#include "fuzzfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    static HISCORE table[20];
    fuzz::require(loadhiscores(table, fuzz::inputfile(data, size, "hiscores.dat")) == 1);
    for (const HISCORE& e : table)
        fuzz::require(fuzz::within(e.pattern, 0, 5) && fuzz::within(e.rules, 0, 4) && e.name.str().size() <= 31);
    return 0;
}
