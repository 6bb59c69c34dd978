// SPDX-License-Identifier: GPL-3.0-or-later
// Defaults of the colour and block appearance options.
#include "files/files.h"

namespace tessels {

void initcolours(Game& g) {
    g.settings.colour[0] = 0xFFFFFF; // white grid background
    g.settings.colour[1] = 0x1F1F1F; // blocks (31, 31, 31)
    g.settings.colour[2] = 0x9F9F9F; // blank markers (159, 159, 159)
    g.settings.colour[3] = 0x000000;
    g.settings.blocktype[0] = BLOCK_SOLID;
    g.settings.blocktype[1] = BLOCK_SOLID;
    g.settings.blocktype[2] = BLOCK_PATTERN;
    g.settings.blocktypeinfo[1] = 0;
    g.settings.blocktypeinfo[2] = 0;
}

} // namespace tessels
