// Level 9: eight rooms in a row joined by seven doors and an exit, eleven dial
// locks, a lever box, ten openers and a remote that needs two batteries.

#include "levels/level09/level.h"

namespace level09 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLocks(lib);
    defineOpeners(lib);
    defineTargets(lib);
    defineDoors(lib);
    defineLook(lib);
    addScenes(c);
    addDrops(c);
}

} // namespace level09
