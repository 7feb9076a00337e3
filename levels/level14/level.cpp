// Level 14, the sliding-tile house: its tables and its clip classes.

#include "levels/level14/level.h"

namespace level14 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineProps(lib);
    defineLocks(lib);
    defineLook(lib);
    addScenes(c);
    addDrops(c);
}

} // namespace level14
