// Level 22, the star-holder room: its tables and its clip classes.

#include "levels/level22/level.h"

namespace level22 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    defineLocks(lib);
    definePanel(lib);
    defineProps(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level22
