// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only by the layer checks: a layer below ui must not see this header.
#include "ui/qtshell.h"
