// Level 25, the doll-board room: its tables and its clip classes.

#include "levels/level25/level.h"

namespace level25 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    defineLocks(lib);
    defineProps(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level25
