// Level 28, the dress-up room: its tables and its clip classes.

#include "levels/level28/level.h"

namespace level28 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    // The magnifier and the blade first, then the cup's and the man's rules.
    addDrops(c);
    definePuzzles(lib);
    defineProps(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level28
