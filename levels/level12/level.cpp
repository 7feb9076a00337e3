// Level 12, the sign-and-symbol room: three rooms, five dial locks, a tile
// swap, two boards of signs and symbols, and a dog that guards the way out.

#include "levels/level12/level.h"

namespace level12 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLook(lib);
    definePuzzles(lib);
    defineProps(lib);
    addScenes(c);
    addDrops(c, lib);
}

} // namespace level12
