// Level 24, the dress-board room: its tables and its clip classes.

#include "levels/level24/level.h"

namespace level24 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    defineLocks(lib);
    defineProps(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level24
