// Placeholder until the Challenge starts land.
#include "modes/modes.h"
