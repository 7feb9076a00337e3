// Level 8, the three-board room: five rooms, six dial locks, the gem, knife
// and star boards, and a chain of trades that ends at the main diary.

#include "levels/level08/level.h"

namespace level08 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLocks(lib);
    defineProps(lib);
    defineLook(lib);
    addScenes(c);
    addDrops(c);
    defineBoards(c, lib);
}

} // namespace level08
