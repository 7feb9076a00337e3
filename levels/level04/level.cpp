// The chess room: eight chess pieces hidden in a bar lounge, a kitchen and a
// study; set on the chess board they open the exit door.

#include "levels/level04/level.h"

namespace level04 {

void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    declareState(c);
    defineArt(lib);
    defineOpeners(lib);
    defineLocks(lib);
    defineBoards(lib);
    buildScenes(c);
    addDrops(c);
}

} // namespace level04
