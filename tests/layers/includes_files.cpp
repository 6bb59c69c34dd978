// Compiled only by the layer checks: a layer below files must not see this header.
#include "files/files.h"
