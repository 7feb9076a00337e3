// The module entry of level 8.

#include "levels/level08/level.h"

ESCAPE_LEVEL_MODULE(level08::makeLevel)
