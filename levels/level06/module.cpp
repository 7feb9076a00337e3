// The module entry of level 6.

#include "levels/level06/level.h"

ESCAPE_LEVEL_MODULE(level06::makeLevel)
