// The module entry of level 9.

#include "levels/level09/level.h"

ESCAPE_LEVEL_MODULE(level09::makeLevel)
