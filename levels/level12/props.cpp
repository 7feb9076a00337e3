// The level's clips that are not puzzles: four openers, the plant (opened,
// then brushed), the drawer with its handle, the reactions of the drop rules
// (wall, pillow, the paper in the last clue paper's close-up, the two doors),
// the dog that takes the last key and the exit behind it. The two boards are
// with the drop rules.

#include "levels/level12/level.h"

namespace level12 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A drop area of its owner, with what it waits for written under it.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name,
                     const std::string& caption, int from, int to, double x, double y, double w = 150,
                     double h = 110) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, w, h}, .caption = caption}, x, y, from, to);
}

// A way through a door: its instance name is the scene it leads to.
void defineWayIn(plat::Library& lib, const std::string& className, std::string caption) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.buttonMode = true; };
    cls.draw = [caption](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 150, 70}, Color::rgb(0x140F0A), look::kGold, 4, 8);
        p.text({0, 0, 150, 70}, caption, 20, look::kInk, plat::Align::Center, true).hit = false;
    };
}

Reward reward(int item, double x = 130, double y = 60) {
    return Reward::of(item, x, y);
}

struct OpenerRow {
    const char* className;
    int n; // movefun + n, open + n
    int frames;
    int item; // its reward, 0: none
    const char* caption;
    const char* closed;
    const char* open;
};

const OpenerRow kOpeners[] = {
    {"box_81", 1, 8, 1, "Small box", "📦", "📭"},
    {"Symbol2_283", 2, 8, 0, "Sun lock's cover", "🟨", "🔆"},
    {"Symbol6_90", 3, 9, 6, "Cupboard", "🚪", "🗄️"},
    {"Symbol2copy2_286", 5, 8, 0, "Spade lock's cover", "🟦", "🔷"},
};

} // namespace

void defineProps(plat::Library& lib) {
    // ---- openers
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s = OpenerSpec::movefun(r.n, r.frames);
        if (r.item) s.opening.rewards = {reward(r.item)};
        s.look = {.w = 320, .h = 200, .caption = r.caption, .emoji = r.closed, .openEmoji = r.open};
        defineOpener(lib, r.className, s);
    }

    // ---- reactions of the drop rules
    ReactClipSpec wall{.flag = "stick_hitted"};
    wall.opening = {.frames = 10, .rewards = {reward(5, 70, 70)}};
    wall.look = {.w = 360,
                 .h = 220,
                 .caption = "A loose brick: prise it with a stick",
                 .emoji = "🧱",
                 .openEmoji = "🕳️",
                 .openCaption = "The brick is out: a hole behind it"};
    wall.children = {area(lib, "bgvb_76", "shit", "a stick", 1, 1, 190, 50)};
    defineReactClip(lib, "bgvb_76", wall);

    ReactClipSpec pillow{.flag = "mirror_hitted"};
    pillow.opening = {.frames = 12, .rewards = {reward(12, 70, 70)}};
    pillow.look = {.w = 360,
                   .h = 220,
                   .caption = "A sewn pillow: cut it open",
                   .emoji = "🛏️",
                   .openEmoji = "🪶",
                   .openCaption = "The pillow is cut open"};
    pillow.children = {area(lib, "Symbol13_264", "mhit", "something sharp", 1, 1, 190, 50)};
    defineReactClip(lib, "Symbol13_264", pillow);

    // The paper of the last clue paper: the other paper laid on it shows the order of the signs.
    ReactClipSpec scroll{.flag = "part_hitted"};
    scroll.opening = {.frames = 9};
    scroll.look = {.w = 440,
                   .h = 240,
                   .caption = "Half a paper: its other half is missing",
                   .emoji = "🗞️",
                   .openEmoji = "",
                   .openCaption = "The two halves laid together"};
    scroll.children = {area(lib, "TRTRY_288", "phit", "the other half", 1, 1, 260, 60),
                       {"TileOrder", "order", 9, 9, 20, 40}};
    defineReactClip(lib, "TRTRY_288", scroll);

    // The door to the study: the key opens it, and it holds the way through.
    defineWayIn(lib, "ToStudy", "Study ▶");
    defineWayIn(lib, "ToDoor", "The door");
    StagedClipSpec door;
    door.stages = {{.frame = 1, .flag = "key_hitted1"}};
    door.opening = {.frames = 18};
    door.onFrame = [](GameMc& g, Clip&, int frame) {
        if (frame == 12) g.playsound("dooropen");
    };
    door.look = {.w = 300,
                 .h = 320,
                 .caption = "The study door: locked",
                 .emoji = "🚪",
                 .openEmoji = "🚪",
                 .openCaption = "The study door: open"};
    door.children = {area(lib, "dooj_280", "khit", "a key", 1, 1, 75, 90),
                     {"ToStudy", "main2", 18, 18, 75, 236}};
    defineStagedClip(lib, "dooj_280", door);

    // The same door seen from the hall: nothing plays it, it shows what the key did.
    StagedClipSpec hallDoor;
    hallDoor.stages = {{.frame = 1, .flag = "key_hitted1"}};
    hallDoor.opening = {.frames = 18};
    // Its ways stand above and below the door's picture, never on it.
    hallDoor.look = {.w = 180, .h = 300, .caption = "Study door", .emoji = "🚪", .openEmoji = "🚪"};
    hallDoor.children = {area(lib, "doojcopy_84", "khit", "", 1, 1, 300, 0, 1, 1),
                         {"ToDoor", "zoom9", 1, 18, 15, 15},
                         {"ToStudy", "main2", 18, 18, 15, 205}};
    defineStagedClip(lib, "doojcopy_84", hallDoor);

    // ---- the plant: a click opens its pot, the brush paints it, and it shows a code
    StagedClipSpec plant;
    plant.stages = {{.frame = 1,
                     .flag = "open4",
                     .trigger = Trigger::Click,
                     .handler = "movefun4",
                     .caption = "Open pot",
                     .emoji = "🪴"},
                    {.frame = 9,
                     .label = "a1",
                     .flag = "brush_hitted",
                     .trigger = Trigger::Drop,
                     .caption = "Faded flowers: paint them",
                     .emoji = "🥀"}};
    plant.opening = {.frames = 35};
    // The painted plant's code stands beside its flowers.
    plant.look = {.w = 500,
                  .h = 240,
                  .caption = "Plant",
                  .emoji = "🪴",
                  .openEmoji = "🌺",
                  .openCaption = "Plant: painted, a code beside its flowers"};
    plant.children = {area(lib, "Symbol9_187", "bhit", "a brush", 9, 9, 280, 60),
                      {"PlantCode", "code", 35, 35, 312, 50}};
    defineStagedClip(lib, "Symbol9_187", plant);

    // ---- the drawer: the handle goes in, then a pull opens it
    ReactClipSpec handle{.flag = "handle_hitted"};
    handle.opening = {.frames = 9};
    handle.opening.onLast = [](GameMc&, Clip& c) {
        Clip* drawer = c.parent();
        if (drawer && drawer->currentFrame() == 1) drawer->gotoAndStop(2);
    };
    handle.look = {.w = 100, .h = 80, .caption = "", .emoji = "⭕", .openEmoji = "🪝"};
    defineReactClip(lib, "gfghj_274", handle);

    StagedClipSpec drawer;
    drawer.stages = {{.frame = 1, .flag = "handle_hitted", .caption = "No handle", .emoji = "🗄️"},
                     {.frame = 2,
                      .flag = "open6",
                      .trigger = Trigger::Click,
                      .handler = "movefun6",
                      .caption = "Pull",
                      .emoji = "🗄️"}};
    drawer.opening = {.frames = 10, .rewards = {reward(15, 320, 110)}};
    drawer.look = {.w = 380,
                   .h = 220,
                   .caption = "Drawer",
                   .emoji = "🗄️",
                   .openEmoji = "🗃️",
                   .openCaption = "Drawer: pulled open"};
    drawer.children = {{"gfghj_274", "hmc", 1, 2, 250, 30},
                       area(lib, "Symbol25_273", "hhit", "a handle", 1, 1, 220, 110, 150, 90)};
    defineStagedClip(lib, "Symbol25_273", drawer);

    // ---- the dog takes the last key and leads to the study, where the way out opens
    ReactClipSpec dog{.flag = "finalkey_hitted"};
    dog.opening = {
        .frames = 33, .label = "a2", .lockFrame = 2, .unlockFrame = 0, .goScene = "main2", .keepLock = true};
    dog.look = {
        .w = 380, .h = 240, .caption = "A guard dog: it wants its key", .emoji = "🐕", .openEmoji = "🐕"};
    dog.children = {area(lib, "GAJGcopy_281", "khit", "its key", 1, 1, 210, 60)};
    defineReactClip(lib, "GAJGcopy_281", dog);

    ExitClipSpec exit;
    exit.finalFlag = "finalkey_hitted";
    exit.trigger = Trigger::Code;
    exit.frames = 56;
    exit.delayMs = 500;
    exit.replayOnEntry = true;
    exit.look = {
        .w = 300, .h = 220, .caption = "The way out: the dog lets you by", .emoji = "🚪", .openEmoji = "🌅"};
    defineExitClip(lib, "GAJG_247", exit);
}

} // namespace level12
