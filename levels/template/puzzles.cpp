// Level 00's puzzles and props: the Key on the shelf, the dial box, the door.

#include "levels/level00/level.h"

namespace level00 {

using namespace engine;

const CycleDialSpec& boxLock() {
    static const CycleDialSpec lock{
        .solvedFlag = "puzzlesolved1",
        .symbols = countingSymbols(9),
        .answer = {3, 1, 4},
        .opening = {.frames = 10, .rewards = {Reward::of(2, 140, 80)}},
        .look = {.caption = "Dial box", .emoji = "🧰", .openEmoji = "📭"},
    };
    return lock;
}

const kit::ScenePickUp& shelfKey() {
    static const kit::ScenePickUp key{.item = 1, .holderClass = "shelfKey", .copyClass = "shelfKeyCopy"};
    return key;
}

void definePuzzles(plat::Library& lib) {
    kit::defineScenePickUp(lib, shelfKey());
    defineCycleDial(lib, "lockBox", boxLock());

    defineDropArea(lib, "keyhole", {.area = {0, 0, 100, 100}, .caption = "Keyhole"});
    defineExitClip(lib, "door",
                   {.finalFlag = "door_hitted",
                    .frames = 24,
                    .look = {.w = 260, .h = 360, .caption = "The door", .emoji = "🚪", .openEmoji = "🌅"},
                    .children = {{"keyhole", "khit", 1, 1, 80, 130}}});
}

} // namespace level00
