// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only by the layer checks: the top layer of the core sees every layer below it.
#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "modes/modes.h"
