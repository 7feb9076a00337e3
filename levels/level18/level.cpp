// Level 18, the statue room: its tables and its clip classes.

#include "levels/level18/level.h"

namespace level18 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    defineLook(lib);
    definePuzzles(c, lib);
    defineTargets(lib);
    defineProps(lib);
    addScenes(c);
}

} // namespace level18
