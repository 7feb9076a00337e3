// Level 15, the diamond room: seven rooms, eight dial locks, a press sequence,
// four holders and two tile puzzles; seven diamonds give the door piece.

#include "levels/level15/level.h"

namespace level15 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLook(lib);
    defineProps(lib);
    defineLocks(lib);
    defineHolders(lib);
    addScenes(c);
    addDrops(c);
}

} // namespace level15
