// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture of the layer check: the engine reaching up into the windows.
#pragma once

#include "engine/model.h"
#include "ui/qtshell.h"
