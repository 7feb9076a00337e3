// Level 11's own mechanics on the real level.

#include "levels/level11/level.h"
#include "tests/engine/level_harness.h"

#include <gtest/gtest.h>

namespace {

struct Garage : enginetest::LevelGame {
    Garage() : enginetest::LevelGame(level11::makeLevel) {
        wait(3200);
        newGame();
    }
};

TEST(Garage, Starts) {
    Garage t;
    EXPECT_EQ(t.label(), "main1");
}

} // namespace
