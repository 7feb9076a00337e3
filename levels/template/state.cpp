// Level 00's state: its options, its flags and its items.

#include "levels/level00/level.h"

namespace level00 {

using namespace engine;

void addState(LevelConfig& c) {
    c.title = "The Template Room";
    c.goal = "Goal: open the door and walk out.";
    c.instructions = {"Tap doorways to look closer.", "Drag an item from the strip onto what it fits."};
    c.titleSlideIn = TitleSlideIn{500, {270, 450}, {500, 450}, {700.05, 450}};

    // Items by number from 1: name, picture, taken flag.
    c.items = {
        {"Key", "🔑", "key_taken"},
        {"Coin", "🪙", "coin_taken"},
    };
    // Every flag, reset by a new game and read back by a continued one, in this order.
    kit::addFlags(c, {"key_taken", "coin_taken", "puzzlesolved1", "door_hitted"});
}

} // namespace level00
