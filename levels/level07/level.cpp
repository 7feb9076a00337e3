// Level 7, the kitchen: four rooms, five dial locks, two socket panels, and the
// stove, cutting pad and burger board played in item close-ups.

#include "levels/level07/level.h"

namespace level07 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineNotes(lib);
    defineLocks(lib);
    defineOpeners(lib);
    defineTargets(lib);
    defineRecipes(lib);
    addScenes(c);
    addDrops(c);
    definePanels(c, lib);
}

} // namespace level07
