// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture of the layer check: the print layout reaching into the windows.
#include "print/layout.h"
  #  include "ui/utils.h"
