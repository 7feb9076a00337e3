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
    const char* taken;
    const char* caption;
    const char* closed;
    const char* open;
    const char* button;
};

const OpenerRow kOpeners[] = {
    {"Symbol26_24", "open1", "movefun1", 8, 9, "ball_taken", "Toy chest", "🧸", "📦", "Lift lid"},
    {"Symbol2copy12_317", "open4", "movefun1", 8, 0, "", "Cabinet power", "🔴", "🟢", "Lever up"},
    {"Symbol2copy13_324", "open7", "movefun1", 10, 0, "", "Chest power", "🔴", "🟢", "Lever up"},
    {"Symbol51_306", "open8", "movefun8", 16, 28, "meat_taken", "Freezer", "❄️", "🧊", "Open lid"},
    {"Symbol5copy11_247", "open6", "movefun6", 12, 21, "blade_taken3", "Toolbox", "🧰", "📂", "Undo clasp"},
    {"Symbol80_235", "open5", "movefun1", 10, 15, "pan_taken", "Cupboard", "🚪", "🗄️", "Turn knob"},
};

// Pick-ups lying on a close-up: part "pt" + item, handler "takeFun" + item.
struct ScenePick {
    const char* className;
    int item;
    const char* flag;
};

const ScenePick kScenePicks[] = {
    {"ScissorPick", 1, "scissor_taken"}, {"OnionPick", 7, "onion_taken"},
    {"ClothPick", 8, "cloth_taken"},     {"ScalePick", 10, "obj_taken"},
    {"BladePick", 16, "blade_taken1"},   {"PadPick", 19, "pad_taken"},
    {"SheetPick", 23, "scroll_taken2"},  {"SpatulaPick", 29, "spatula_taken"},
};

} // namespace

void defineOpeners(plat::Library& lib) {
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s;
        s.flag = r.flag;
        s.handler = r.handler;
        s.caption = r.button;
        s.opening.frames = r.frames;
        if (r.item) s.opening.rewards = {{.pickUp = {.item = r.item, .flag = r.taken}, .x = 300, .y = 200}};
        s.look = {.w = 380, .h = 280, .caption = r.caption, .emoji = r.closed, .openEmoji = r.open};
        defineOpener(lib, r.className, s);
    }
    for (const ScenePick& s : kScenePicks)
        definePickUp(lib, s.className, {.item = s.item, .flag = s.flag, .size = 110});
}

} // namespace level07
