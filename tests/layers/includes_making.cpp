// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only by the layer checks: a layer below making must not see this header.
#include "making/making.h"
