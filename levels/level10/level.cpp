// Level 10, the puzzle-box room: four rooms, a shell game, a grid walk with
// blades, ring rows and rotating groups, five dial locks, three camera probes
// and a door that leads out.

#include "levels/level10/level.h"

namespace level10 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    addState(c);
    defineNotes(lib);
    defineShell(c, lib);
    defineGrid(c, lib);
    defineRings(c, lib);
    defineLocks(c, lib);
    defineProps(lib);
    defineShare(lib);
    addScenes(c);
    addDrops(c);
}

} // namespace level10
