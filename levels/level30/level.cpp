// Level 30, the eight rooms: its tables and its clip classes.

#include "levels/level30/level.h"

namespace level30 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    // The single rules first, in their order, then the holders' rules (no two
    // rules of one scene take the same item).
    addDrops(c);
    definePuzzles(lib);
    defineProps(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level30
