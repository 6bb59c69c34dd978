// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only by the layer checks: a layer below engine must not see this header.
#include "engine/engine.h"
