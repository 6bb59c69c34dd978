// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only by the layer checks: a layer below modes must not see this header.
#include "modes/modes.h"
