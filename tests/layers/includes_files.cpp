// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled only by the layer checks: a layer below files must not see this header.
#include "files/files.h"
