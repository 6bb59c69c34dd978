// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only by the layer checks: a layer below print must not see this header.
#include "print/layout.h"
