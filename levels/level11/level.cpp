// Level 11, the garage: a hall, a workshop and a garage; five dial locks, a
// clock, a press panel, a car board, matchsticks and a nut holder; four buttons
// open the way out.

#include "levels/level11/level.h"

namespace level11 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLook(lib);
    defineProps(lib);
    defineLocks(lib);
    defineBoards(lib);
    addScenes(c, lib);
    addDrops(c);
}

} // namespace level11
