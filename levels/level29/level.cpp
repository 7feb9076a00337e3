// Level 29, the thermometer room: its tables and its clip classes.

#include "levels/level29/level.h"

namespace level29 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    // Rules 1 to 7 first, then the holders' rules (no two rules share a scene).
    addDrops(c);
    definePuzzles(lib);
    defineProps(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level29
