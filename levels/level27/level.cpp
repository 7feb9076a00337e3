// Level 27, the button-board room: three rooms, six dial locks, a button board
// whose dial comes up once its four buttons are in, a bulb board, a panel of
// ten buttons and a door in front of the way out.

#include "levels/level27/level.h"

namespace level27 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLook(lib);
    definePuzzles(lib);
    defineProps(lib);
    addScenes(c);
    addDrops(c, lib);
}

} // namespace level27
