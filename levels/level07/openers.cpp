// The six openers (one click each: toy chest, two fuse boxes, freezer, toolbox,
// cupboard), each the piece it is seen near, and the pick-ups that lie in the
// pieces of their close-ups.

#include "levels/level07/level.h"

#include <cctype>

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

// A pick-up lying in its piece seen near: its holder class Name + "Pick"
// (instance name + "Pick"), its room copy Name + "Copy".
kit::ScenePickUp lyingIn(int item, const std::string& name) {
    std::string instance = name;
    instance[0] = char(std::tolower(instance[0]));
    return {.item = item,
            .holderClass = name + "Pick",
            .copyClass = name + "Copy",
            .size = 90,
            .name = instance + "Pick",
            .lying = true};
}

} // namespace

// Pick-ups lying in their pieces seen near (part "pt" + item, handler
// "takeFun" + item); each room shows a small copy of it on its piece.
const kit::ScenePickUp kScenePickUps[8] = {lyingIn(1, "Scissor"), lyingIn(7, "Onion"),   lyingIn(8, "Cloth"),
                                           lyingIn(10, "Scale"),  lyingIn(16, "Blade"),  lyingIn(19, "Pad"),
                                           lyingIn(23, "Sheet"),  lyingIn(29, "Spatula")};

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
