// The module entry of level 11.

#include "levels/level11/level.h"

ESCAPE_LEVEL_MODULE(level11::makeLevel)
