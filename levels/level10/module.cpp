// The module entry of level 10.

#include "levels/level10/level.h"

ESCAPE_LEVEL_MODULE(level10::makeLevel)
