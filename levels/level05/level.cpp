// The module entry of the lever-panel house.

#include "levels/level05/level.h"

ESCAPE_LEVEL_MODULE(level05::makeLevel)
