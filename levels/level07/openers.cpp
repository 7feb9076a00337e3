// The six openers (one click each: toy chest, two fuse boxes, freezer, toolbox,
// cupboard) and the pick-ups that lie on close-up frames.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;

namespace {

struct OpenerRow {
    const char* className;
    const char* flag;
    const char* handler;
    int frames; // the last frame; the run locks input from frame 2 to the one before it
    int item;   // its reward, 0 for none
    const char* caption;
    const char* closed;
    const char* open;
    const char* button;
};

const OpenerRow kOpeners[] = {
    {"Symbol26_24", "open1", "movefun1", 8, 9, "Toy chest", "🧸", "📦", "Lift lid"},
    {"Symbol2copy12_317", "open4", "movefun1", 8, 0, "Cabinet power", "🔴", "🟢", "Lever up"},
    {"Symbol2copy13_324", "open7", "movefun1", 10, 0, "Chest power", "🔴", "🟢", "Lever up"},
    {"Symbol51_306", "open8", "movefun8", 16, 28, "Freezer", "❄️", "🧊", "Open lid"},
    {"Symbol5copy11_247", "open6", "movefun6", 12, 21, "Toolbox", "🧰", "📂", "Undo clasp"},
    {"Symbol80_235", "open5", "movefun1", 10, 15, "Cupboard", "🚪", "🗄️", "Turn knob"},
};

} // namespace

// Pick-ups lying on a close-up (part "pt" + item, handler "takeFun" + item); the
// rooms show no copy of them.
const kit::ScenePickUp kScenePickUps[8] = {
    {.item = 1, .holderClass = "ScissorPick", .size = 110, .name = "scissorPick"},
    {.item = 7, .holderClass = "OnionPick", .size = 110, .name = "onionPick"},
    {.item = 8, .holderClass = "ClothPick", .size = 110, .name = "clothPick"},
    {.item = 10, .holderClass = "ScalePick", .size = 110, .name = "scalePick"},
    {.item = 16, .holderClass = "BladePick", .size = 110, .name = "bladePick"},
    {.item = 19, .holderClass = "PadPick", .size = 110, .name = "padPick"},
    {.item = 23, .holderClass = "SheetPick", .size = 110, .name = "sheetPick"},
    {.item = 29, .holderClass = "SpatulaPick", .size = 110, .name = "spatulaPick"},
};

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

void defineOpeners(plat::Library& lib) {
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s;
        s.flag = r.flag;
        s.handler = r.handler;
        s.caption = r.button;
        s.opening.frames = r.frames;
        if (r.item) s.opening.rewards = {Reward::of(r.item, 300, 200)};
        s.look = {.w = 380, .h = 280, .caption = r.caption, .emoji = r.closed, .openEmoji = r.open};
        defineOpener(lib, r.className, s);
    }
    for (const kit::ScenePickUp& pu : kScenePickUps)
        kit::defineScenePickUp(lib, pu);
}

} // namespace level07
