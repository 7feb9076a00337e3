// The module entry of level 7.

#include "levels/level07/level.h"

ESCAPE_LEVEL_MODULE(level07::makeLevel)
