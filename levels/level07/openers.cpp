// The six openers (one click each: toy chest, two fuse boxes, freezer, toolbox,
// cupboard), each the piece it is seen near, and the pick-ups that lie in the
// pieces of their close-ups.

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;

namespace {

struct OpenerRow {
    const char* className;
    const char* flag;
    const char* handler;
    int frames;       // the last frame; the run locks input from frame 2 to the one before it
    int item;         // its reward, 0 for none
    const char* kind; // the piece it is, drawn near: shut, then open (a fuse box lit)
};

const OpenerRow kOpeners[] = {
    {"Symbol26_24", "open1", "movefun1", 8, 9, "toychest"},
    {"Symbol2copy12_317", "open4", "movefun1", 8, 0, "lightpanel"},
    {"Symbol2copy13_324", "open7", "movefun1", 10, 0, "lightpanel"},
    {"Symbol51_306", "open8", "movefun8", 16, 28, "freezer"},
    {"Symbol5copy11_247", "open6", "movefun6", 12, 21, "toolbox"},
    {"Symbol80_235", "open5", "movefun1", 10, 15, "cupboard"},
};

} // namespace

// Pick-ups lying in their pieces seen near (part "pt" + item, handler
// "takeFun" + item); each room shows a small copy of it on its piece.
const kit::ScenePickUp kScenePickUps[8] = {
    {.item = 1,
     .holderClass = "ScissorPick",
     .copyClass = "ScissorCopy",
     .size = 90,
     .name = "scissorPick",
     .lying = true},
    {.item = 7,
     .holderClass = "OnionPick",
     .copyClass = "OnionCopy",
     .size = 90,
     .name = "onionPick",
     .lying = true},
    {.item = 8,
     .holderClass = "ClothPick",
     .copyClass = "ClothCopy",
     .size = 90,
     .name = "clothPick",
     .lying = true},
    {.item = 10,
     .holderClass = "ScalePick",
     .copyClass = "ScaleCopy",
     .size = 90,
     .name = "scalePick",
     .lying = true},
    {.item = 16,
     .holderClass = "BladePick",
     .copyClass = "BladeCopy",
     .size = 90,
     .name = "bladePick",
     .lying = true},
    {.item = 19,
     .holderClass = "PadPick",
     .copyClass = "PadCopy",
     .size = 90,
     .name = "padPick",
     .lying = true},
    {.item = 23,
     .holderClass = "SheetPick",
     .copyClass = "SheetCopy",
     .size = 90,
     .name = "sheetPick",
     .lying = true},
    {.item = 29,
     .holderClass = "SpatulaPick",
     .copyClass = "SpatulaCopy",
     .size = 90,
     .name = "spatulaPick",
     .lying = true},
};

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

void defineOpeners(plat::Library& lib) {
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s;
        s.flag = r.flag;
        s.handler = r.handler;
        s.caption = "";
        s.opening.frames = r.frames;
        if (r.item) s.opening.rewards = {Reward::of(r.item, 0, 0, 90)};
        plat::Rect near = kit::nearBox({.kind = r.kind});
        s.look = {.w = near.w, .h = near.h, .caption = "", .piece = r.kind};
        defineOpener(lib, r.className, s);
    }
    for (const kit::ScenePickUp& pu : kScenePickUps)
        kit::defineScenePickUp(lib, pu);
}

} // namespace level07
