// Level 00, the template room: its tables and its clip classes.

#include "levels/level00/level.h"

namespace level00 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    definePuzzles(lib);
    defineLook(lib);
    addScenes(c);
    addDrops(c);
}

} // namespace level00
