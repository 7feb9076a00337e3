// Level 13, the skull-and-pumpkin room: three rooms, six dial locks, four staged
// targets, four skulls for one hammer, three diamond boards and a door.

#include "levels/level13/level.h"

namespace level13 {

bool all(const engine::Data& d, std::initializer_list<const char*> flags) {
    for (const char* f : flags)
        if (!d.flag(f)) return false;
    return true;
}

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineLook(lib);
    defineProps(lib);
    defineLocks(lib);
    addScenes(c);
    addDrops(c);
}

} // namespace level13
