// Level 16's single drop rules, in the order the release handler tries them
// (the four boards add their own rules, tried after these).
//
// | # | scene  | item        | guard   | target (frame)          | then                           |
// |---|--------|-------------|---------|-------------------------|--------------------------------|
// | 1 | zoom2  | i1 Stick    | i1_hit  | sanim Symbol2_106 (1)   | plays; Bird face 2 on its mc   |
// | 3 | zoom17 | i15 Key     | i15_hit | kanim xfg_108 (1)       | plays; clue piece 16           |
// | 5 | zoom34 | i29 Axe     | i29_hit | aanim Symbol22copy_93 (1) | plays; symbol 30             |
// | 6 | zoom41 | i33 Key     | i33_hit | kanim FGSymbol56_71 (1) | plays; symbol 34               |
//
// Boards (next free slot, whatever the item of the set; the full set plays at once):
// | 2 | zoom16 | Bird face 2-5 | bird_hit1..4 | banim Symbol17_59 | puzzlesolved4 |
// | 4 | zoom26 | Brush 17-22 | arrow_hit1..6 | aanim Symbol19_85 | puzzlesolved6 |
// | 7 | zoom48 | Star 35-40 | star_hit1..6 | sanim Symbol15copy4_148 | puzzlesolved18 |
// | 8 | zoom49 | symbol 26-28, 30-32, 34, 41 | dsymbol_hit1..8 | danim Symbol15copy_120 | puzzlesolved19, the end |
//
// No two rules share a scene, so the order between boards and single rules
// never decides anything.

#include "levels/level16/level.h"

namespace level16 {

using namespace engine;

void addDrops(LevelConfig& c) {
    kit::addSingleDrops(c, {{"zoom2", "i1", "i1_hit", "sanim"},
                            {"zoom17", "i15", "i15_hit", "kanim"},
                            {"zoom34", "i29", "i29_hit", "aanim"},
                            {"zoom41", "i33", "i33_hit", "kanim"}});
}

} // namespace level16
