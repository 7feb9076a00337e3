// Level 19, the railway room: its tables and its clip classes.

#include "levels/level19/level.h"

namespace level19 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    definePuzzles(c, lib);
    defineEnding(lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level19
