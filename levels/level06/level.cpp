// Level 6, the painted-walls room: its tables and its clip classes.

#include "levels/level06/level.h"

namespace level06 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLocks(lib);
    defineOpeners(lib);
    defineTargets(lib);
    definePanels(lib);
    defineGuitar(lib);
    definePairs(lib);
    defineSceneArt(lib);
    addScenes(c);
    addDrops(c);
}

} // namespace level06
