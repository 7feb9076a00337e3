// Level 16, the symbol-board room: its tables and its clip classes.

#include "levels/level16/level.h"

namespace level16 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    definePuzzles(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level16
