#include "levels/level13/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>
