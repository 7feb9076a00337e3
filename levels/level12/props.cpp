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

// A drop area of its owner, drawn as what it is (a keyhole, a slot, a plate)
// with nothing written on it.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, DropAreaKind kind,
                     int from, int to, double x, double y, double w = 100, double h = 100) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, w, h}, .kind = kind}, x, y, from, to);
}

// The study door seen near in its close-up, and the same door in the hall's back wall.
const plat::Rect kNearDoor{0, 0, 300, 320}, kHallDoor{0, 0, kDoorBox.w, kDoorBox.h};

// A door drawn as the room's door: shut until its last frame, open then.
plat::DrawFn drawDoor(plat::Rect box) {
    return [box](const Clip& c, plat::Painter& p) {
        const auto* fc = dynamic_cast<const FamilyClip*>(&c);
        scenery::drawPiece(p, "door", box, {.open = fc && fc->atEnd()});
    };
}

// The hall door itself, the way into its close-up: the whole door while it is
// shut, its open leaf once the key has opened it (the doorway takes the rest).
void defineDoorLeaf(plat::Library& lib, const std::string& className) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.buttonMode = true; };
    cls.draw = [](const Clip& c, plat::Painter& p) {
        const auto* door = familyClip(c.parent());
        const plat::Rect way = scenery::inside("door", kHallDoor);
        plat::Rect at = door && door->atEnd() ? plat::Rect{0, 0, way.x, kHallDoor.h} : kHallDoor;
        p.rect(at, Color::rgb(0x000000, 1), {}, 0, 0);
    };
}

Reward reward(int item, double x = 130, double y = 60) {
    return Reward::of(item, x, y);
}

struct OpenerRow {
    const char* className;
    int n; // movefun + n, open + n
    int frames;
    int item;          // its reward, 0: none
    const char* piece; // drawn as this piece, opened by a tap on it
    double w, h;
};

const OpenerRow kOpeners[] = {
    {"box_81", 1, 8, 1, "woodbox", kBoxW, kBoxH},
    {"Symbol2_283", 2, 8, 0, "flap:yellow", kCoverW, kCoverH},
    {"Symbol6_90", 3, 9, 6, "cupboard", kBoxW, kBoxH},
    {"Symbol2copy2_286", 5, 8, 0, "flap:blue", kCoverW, kCoverH},
};

} // namespace

void defineProps(plat::Library& lib) {
    // ---- openers
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s = OpenerSpec::movefun(r.n, r.frames);
        if (r.item) s.opening.rewards = {reward(r.item)};
        s.look = {.w = r.w, .h = r.h, .piece = r.piece};
        defineOpener(lib, r.className, s);
    }

    // ---- reactions of the drop rules
    ReactClipSpec wall{.flag = "stick_hitted"};
    wall.opening = {.frames = 10, .rewards = {reward(5, 70, 70)}};
    // The cracked plaster with its bricks showing; the gap beside the loose brick takes the stick.
    wall.look = {.w = kWallNear.w, .h = kWallNear.h, .piece = "plaster"};
    wall.children = {area(lib, "bgvb_76", "shit", DropAreaKind::Slot, 1, 1, kWallNear.w * 0.66,
                          kWallNear.h * 0.56, 90, 50)};
    defineReactClip(lib, "bgvb_76", wall);

    ReactClipSpec pillow{.flag = "mirror_hitted"};
    pillow.opening = {.frames = 12, .rewards = {reward(12, 70, 70)}};
    // The bed near, the seam of its sewn pillow where something sharp cuts it open.
    pillow.look = {.w = kBedNear.w, .h = kBedNear.h, .piece = "bed"};
    pillow.children = {area(lib, "Symbol13_264", "mhit", DropAreaKind::Slot, 1, 1, kBedNear.w * 0.06,
                            kBedNear.h * 0.3, 90, 40)};
    defineReactClip(lib, "Symbol13_264", pillow);

    // The paper of the last clue paper: the other paper laid on it shows the order of the signs.
    ReactClipSpec scroll{.flag = "part_hitted"};
    scroll.opening = {.frames = 9};
    scroll.look = {.w = 440,
                   .h = 240,
                   .caption = "Half a paper",
                   .emoji = "🗞️",
                   .openEmoji = "",
                   .openCaption = "The two halves laid together"};
    scroll.children = {area(lib, "TRTRY_288", "phit", DropAreaKind::Plate, 1, 1, 290, 60),
                       {"TileOrder", "order", 9, 9, 20, 40}};
    defineReactClip(lib, "TRTRY_288", scroll);

    // The door to the study: the key opens it, and it holds the way through.
    kit::defineDoorway(lib, "ToStudy", kNearDoor);
    kit::defineDoorway(lib, "HallToStudy", kHallDoor);
    defineDoorLeaf(lib, "ToDoor");
    StagedClipSpec door;
    door.stages = {{.frame = 1, .flag = "key_hitted1"}};
    door.opening = {.frames = 18};
    door.onFrame = [](GameMc& g, Clip&, int frame) {
        if (frame == 12) g.playsound("dooropen");
    };
    door.look = {.w = kNearDoor.w, .h = kNearDoor.h, .draw = drawDoor(kNearDoor)};
    const plat::Rect nearWay = scenery::inside("door", kNearDoor);
    // The keyhole under the door's handle.
    door.children = {
        area(lib, "dooj_280", "khit", DropAreaKind::Keyhole, 1, 1, nearWay.right() - 70, 150, 56, 80),
        {"ToStudy", "main2", 18, 18, nearWay.x, nearWay.y}};
    defineStagedClip(lib, "dooj_280", door);

    // The same door seen from the hall: nothing plays it, it shows what the key did.
    StagedClipSpec hallDoor;
    hallDoor.stages = {{.frame = 1, .flag = "key_hitted1"}};
    hallDoor.opening = {.frames = 18};
    // The door is the way into its close-up; once open, the doorway in it leads into the study.
    hallDoor.look = {.w = kHallDoor.w, .h = kHallDoor.h, .draw = drawDoor(kHallDoor)};
    const plat::Rect hallWay = scenery::inside("door", kHallDoor);
    hallDoor.children = {
        kit::dropAreaOn(lib, "doojcopy_84", "khit", {.area = {0, 0, 1, 1}, .kind = DropAreaKind::Bare}, 0, 0),
        {"ToDoor", "zoom9", 1, 18, 0, 0},
        {"HallToStudy", "main2", 18, 18, hallWay.x, hallWay.y}};
    defineStagedClip(lib, "doojcopy_84", hallDoor);

    // ---- the plant: a click opens its pot, the brush paints it, and it shows a code
    StagedClipSpec plant;
    plant.stages = {
        {.frame = 1, .flag = "open4", .trigger = Trigger::Click, .handler = "movefun4", .emoji = "🪴"},
        {.frame = 9, .label = "a1", .flag = "brush_hitted", .trigger = Trigger::Drop, .emoji = "🥀"}};
    plant.opening = {.frames = 35};
    // The painted plant's code stands beside its flowers. It carries no words
    // under it: the study's striped wall leaves a caption no plate to sit on.
    plant.look = {.w = 500, .h = 240, .emoji = "🪴", .openEmoji = "🌺"};
    plant.children = {area(lib, "Symbol9_187", "bhit", DropAreaKind::Plate, 9, 9, 310, 60),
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
    drawer.look = {.w = 380, .h = 220, .emoji = "🗄️", .openEmoji = "🗃️"};
    drawer.children = {{"gfghj_274", "hmc", 1, 2, 250, 30},
                       area(lib, "Symbol25_273", "hhit", DropAreaKind::Hole, 1, 1, 245, 110, 90, 90)};
    defineStagedClip(lib, "Symbol25_273", drawer);

    // ---- the dog takes the last key and leads to the study, where the way out opens
    ReactClipSpec dog{.flag = "finalkey_hitted"};
    dog.opening = {
        .frames = 33, .label = "a2", .lockFrame = 2, .unlockFrame = 0, .goScene = "main2", .keepLock = true};
    // The dog itself, standing, and its bowl before it, where something for it is put.
    dog.look = {.w = kDogNear.w, .h = kDogNear.h, .emoji = "🐕", .openEmoji = "🐕", .piece = "dog"};
    dog.children = {area(lib, "GAJGcopy_281", "khit", DropAreaKind::Plate, 1, 1, kDogNear.w - 120,
                         kDogNear.h - 50, 110, 46)};
    defineReactClip(lib, "GAJGcopy_281", dog);

    ExitClipSpec exit;
    exit.finalFlag = "finalkey_hitted";
    exit.trigger = Trigger::Code;
    exit.frames = 56;
    exit.delayMs = 500;
    exit.replayOnEntry = true;
    // The way out, a door in the study's back wall: it opens once the dog lets you by.
    exit.look = {.w = kHallDoor.w, .h = kHallDoor.h, .draw = drawDoor(kHallDoor)};
    defineExitClip(lib, "GAJG_247", exit);
}

} // namespace level12
