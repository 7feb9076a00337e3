// Level 21, the demolition room: its tables and its clip classes.

#include "levels/level21/level.h"

namespace level21 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLook(lib);
    addDrops(c);
    definePuzzles(c, lib);
    addScenes(c);
}

} // namespace level21
