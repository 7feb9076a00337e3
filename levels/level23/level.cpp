// Level 23, the ring-lock room: its tables and its clip classes.

#include "levels/level23/level.h"

namespace level23 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    defineLocks(lib);
    defineProps(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level23
