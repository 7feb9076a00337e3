// Level 26, the jigsaw room: three rooms, five dial locks, a press panel of
// three buttons, a jigsaw board of four pieces, a board for two dice and a
// door that takes two keys.

#include "levels/level26/level.h"

namespace level26 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLook(lib);
    definePuzzles(lib);
    defineProps(lib);
    addScenes(c);
    addDrops(c, lib);
}

} // namespace level26
