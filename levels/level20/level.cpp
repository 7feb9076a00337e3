// Level 20, the diamond room: its tables and its clip classes.

#include "levels/level20/level.h"

namespace level20 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    addDrops(c);
    definePuzzles(c, lib);
    defineBoards(c, lib);
    defineLook(lib);
    addScenes(c);
}

} // namespace level20
