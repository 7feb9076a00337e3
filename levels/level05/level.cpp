// The lever-panel house, put together: a study, a living room, a kitchen and the rooms off it.
// Four levers open the Study's wall panel; four symbols fill the pedestal's board;
// the clock dials give a phone, the phone a pouch, the pouch a bottle and the
// bottle the key of the kitchen's back door.

#include "levels/level05/level.h"

namespace level05 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    defineState(c);
    defineClues(lib);
    defineLeverPanel(lib);
    defineBoards(lib);
    defineLocks(lib);
    defineOpeners(lib);
    defineReactions(lib);
    defineScenes(c);
    defineDrops(c);
}

} // namespace level05
