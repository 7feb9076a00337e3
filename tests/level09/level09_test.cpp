// Level 9's own mechanics on the real level.

#include "levels/level09/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>
