// Placeholder until the random generator lands.
#include "making/making.h"

namespace tessels {
bool startrandom(Game&) { return false; }
} // namespace tessels
