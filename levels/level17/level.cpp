// Level 17, the ball-board room: its tables and its clip classes.

#include "levels/level17/level.h"

namespace level17 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    defineLocks(lib);
    defineBoards(c, lib);
    defineProps(lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level17
