// Compiled only by the layer checks: a layer below modes must not see this header.
#include "modes/modes.h"
