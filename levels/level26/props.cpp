// The level's clips that are not locks or boards: the six targets the drop
// rules play (four of them give an item), the drawer that takes a handle and
// then opens with a pull, five openers, the two doors of the way out and the
// link to the developer's page. Each is drawn as the thing it is: a piece of
// the scenery library, or a picture of the level's own (the dog, the wall,
// the balloon, the plate, the torn paper).
//
//   class              instance    where   takes            gives
//   Symbol26_211       dmc         zoom2   Food (1)         Dirty Plate (2), with no click
//   Symbol8_56         hmc         zoom5   Hammer (4)       Handle (5)
//   Symbol39_163       boxMc       iner3   Key (9)          Puzzle (18)
//   balloon_221        balloonMc   iner5   Needle (19)      Clue Paper (20)
//   vhdk_283           plateMc     iner1   Cloth (3)        - (the tool box's code)
//   gdjg_289           cmc         iner6   Clue Paper (15)  - (the attic chest's code)
//   hjdhj_194          dmc         zoom6   Handle (5), pull Crushed Paper (6)
//   Symbol29copy4_27   roomDoor    main1   click            - (its doorway main2 once open)
//   ikbl_286           coverMc     zoom4   click            - (the cabinet lock's gate)
//   yuv_172            highBox     zoom10  click            Puzzle (11)
//   Symbol5copy12_228  potMc       iner8   click            Key (22)
//   Symbol1copy18_186  badgeMc     iner4   click            Needle (19)
//   YUYcopy3_280       doorMc      zoom24  Key 21 / 22 twice, then to main3
//   YUYcopy2_209       exitMc      main3   - (its doorway zoom24; opens after both keys and ends the level)

#include "levels/level26/level.h"

namespace level26 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A drop area of its owner: drawn as the fitting it is, or bare where the
// owner draws the place itself (a plate's dirt, a balloon, a torn edge).
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, int from, int to,
                     plat::Rect at, DropAreaKind kind = DropAreaKind::Bare, int count = 1) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind, .count = count}, at.x,
                           at.y, from, to);
}

// The light inside an open door: a way through it, named for the scene it leads to.
void defineWayIn(plat::Library& lib, const std::string& className, plat::Rect way) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.buttonMode = true; };
    cls.draw = [way](const Clip&, plat::Painter& p) {
        p.rect({0, 0, way.w, way.h}, Color::rgb(0xFFF3C4, 40), {}, 0, 4);
        look::Decor(p).linear(plat::Painter::rounded({0, 0, way.w, way.h}, 4), {0, 0},
                              Color::rgb(0xFFF3C4, 150), {0, way.h}, Color::rgb(0xC9A66B, 60));
    };
}

// What a target is: a piece of the library, or a picture of the level's own
// (`draw`, given whether it stands finished).
struct TargetRow {
    const char* className;
    const char* flag;
    const char* hit;
    plat::Rect at; // its drop area
    DropAreaKind kind;
    int frames;
    int item; // its reward, 0: none
    const char* piece;
    std::function<void(plat::Painter&, bool done)> draw;
};

// A wall patch seen near, with its cracks; knocked open, a hole in it.
void drawCrackedWall(plat::Painter& p, bool done) {
    look::Decor d(p);
    d.rect({6, 10, 360, 240}, Color::rgb(0x000000, 50), {}, 0, 16);
    d.rect({0, 0, 360, 240}, Color::rgb(0xD8CCB8), Color::rgb(0x6A5A48), 3, 16);
    if (done) {
        scenery::drawFitting(p, scenery::Fitting::Hole, {90, 40, 180, 160});
        return;
    }
    const Color crack = Color::rgb(0x4A3E30);
    d.line({180, 30}, {160, 90}, crack, 3);
    d.line({160, 90}, {200, 130}, crack, 3);
    d.line({200, 130}, {170, 200}, crack, 3);
    d.line({160, 90}, {110, 110}, crack, 2);
    d.line({200, 130}, {260, 120}, crack, 2);
}

// A balloon tied by its string, a paper showing inside it; popped, its scraps.
void drawBalloon(plat::Painter& p, bool done) {
    look::Decor d(p);
    if (done) {
        for (int k = 0; k < 5; ++k)
            d.polygon({{80.0 + 50 * k, 200}, {110.0 + 50 * k, 190}, {100.0 + 50 * k, 220}},
                      Color::rgb(0xD84040), Color::rgb(0x8A2020), 2);
        return;
    }
    d.line({180, 230}, {170, 300}, Color::rgb(0x6A6A6A), 2);
    p.radial(plat::Painter::ellipsePoints({100, 10, 160, 210}), {150, 60}, 170, Color::rgb(0xFF8A8A),
             Color::rgb(0xC83030))
        .hit = false;
    d.ellipse({100, 10, 160, 210}, {}, Color::rgb(0x8A2020), 2);
    d.polygon({{172, 218}, {188, 218}, {180, 232}}, Color::rgb(0xC83030));
    d.rect({150, 90, 60, 40}, Color::rgb(0xF2EEE4, 120), {}, 0, 4);
}

// The dirty plate lying near; wiped, it shows the tool box's code.
void drawPlate(plat::Painter& p, bool done) {
    scenery::drawPiece(p, "plate", {0, 40, 420, 200});
    if (done) return;
    look::Decor d(p);
    for (int k = 0; k < 7; ++k)
        d.ellipse({70 + 42.0 * k, 150 + (k % 2) * 16.0, 54, 26}, Color::rgb(0x7A6040, 190));
}

// Half a clue paper, its torn edge on the right; the other half laid on it, whole.
void drawHalfPaper(plat::Painter& p, bool done) {
    if (done) return;
    look::Decor d(p);
    d.polygon({{10, 20}, {230, 20}, {210, 80}, {240, 140}, {215, 200}, {235, 240}, {10, 240}}, look::kPaper,
              look::kPaperEdge, 3);
}

void defineTargets(plat::Library& lib) {
    const TargetRow rows[] = {
        {"Symbol8_56",
         "hammer_hitted",
         "hhit",
         {90, 30, 180, 180},
         DropAreaKind::Bare,
         38,
         5,
         "",
         drawCrackedWall},
        {"Symbol39_163",
         "key_hitted1",
         "khit",
         {0, 0, 60, 80},
         DropAreaKind::Keyhole,
         18,
         18,
         "suitcase",
         nullptr},
        {"balloon_221",
         "needle_hitted",
         "nhit",
         {100, 10, 160, 210},
         DropAreaKind::Bare,
         40,
         20,
         "",
         drawBalloon},
    };
    for (const TargetRow& r : rows) {
        ReactClipSpec s{.flag = r.flag};
        s.opening = {.frames = r.frames};
        if (r.item) s.opening.rewards = {Reward::of(r.item, 180, 120)};
        plat::Rect at = r.at;
        if (*r.piece) {
            s.look = {.w = 360, .h = 240, .piece = r.piece};
            // The keyhole on the suitcase's front.
            at.x = 180 - at.w / 2, at.y = 120;
        } else {
            auto draw = r.draw;
            s.look = {.w = 360, .h = 240, .draw = [draw](const Clip& c, plat::Painter& p) {
                          draw(p, static_cast<const FamilyClip&>(c).atEnd());
                      }};
        }
        s.children = {area(lib, r.className, r.hit, 1, 1, at, r.kind)};
        defineReactClip(lib, r.className, s);
    }

    // The hungry dog eats from its bowl and pushes its dirty plate over: it flies into the strip with no click.
    ReactClipSpec dog{.flag = "noodles_hitted"};
    dog.opening = {.frames = 34, .gives = {{2, "plate_taken"}}};
    dog.look = {.w = 360, .h = 240, .draw = [](const Clip& c, plat::Painter& p) {
                    bool fed = static_cast<const FamilyClip&>(c).atEnd();
                    look::Decor d(p);
                    d.ellipse({30, 214, 200, 24}, Color::rgb(0x000000, 60));
                    d.picture({20, 20, 210, 210}, fed ? "🐶" : "🐕");
                }};
    dog.children = {area(lib, "Symbol26_211", "nhit", 1, 1, {230, 150, 120, 80}, DropAreaKind::Plate)};
    defineReactClip(lib, "Symbol26_211", dog);

    // The dirty plate: the cloth wipes it, and the tool box's code shows through.
    ReactClipSpec plate{.flag = "cloth_hitted"};
    plate.opening = {.frames = 40};
    plate.look = {.w = 420, .h = 260, .draw = [](const Clip& c, plat::Painter& p) {
                      drawPlate(p, static_cast<const FamilyClip&>(c).atEnd());
                  }};
    plate.children = {area(lib, "vhdk_283", "chit", 1, 1, {60, 140, 300, 70}),
                      {"PlateCode", "code", 40, 40, 30, 40}};
    defineReactClip(lib, "vhdk_283", plate);

    // Half a clue paper: the other half laid on it gives the attic chest's code.
    ReactClipSpec paper{.flag = "clue_hitted"};
    paper.opening = {.frames = 14};
    paper.look = {.w = 440, .h = 260, .draw = [](const Clip& c, plat::Painter& p) {
                      drawHalfPaper(p, static_cast<const FamilyClip&>(c).atEnd());
                  }};
    paper.children = {area(lib, "gdjg_289", "chit", 1, 1, {20, 20, 300, 220}),
                      {"ChestCode", "code", 14, 14, 20, 40}};
    defineReactClip(lib, "gdjg_289", paper);

    // The drawer: the handle goes in its socket, then a pull on the drawer opens it.
    const plat::Rect near = kit::nearBox({.kind = "drawers"});
    StagedClipSpec drawer;
    drawer.stages = {
        {.frame = 1, .flag = "handle_hitted", .trigger = Trigger::Drop, .accepts = 5, .hitPart = "hhit"},
        {.frame = 11, .label = "a2", .flag = "open2", .trigger = Trigger::Click, .handler = "movefun2"}};
    drawer.opening = {.frames = 25, .rewards = {Reward::of(6, 0, 0)}};
    drawer.look = {.w = near.w, .h = near.h, .piece = "drawers"};
    drawer.children = {
        area(lib, "hjdhj_194", "hhit", 1, 1, {near.w / 2 - 40, near.h * 0.12, 80, 50}, DropAreaKind::Hole)};
    defineStagedClip(lib, "hjdhj_194", drawer);
}

void defineOpeners(plat::Library& lib) {
    // Each is the thing it opens, drawn as its piece (the pot and the badge,
    // which the library lacks, as their pictures, shut and open).
    struct OpenerRow {
        const char* className;
        int n; // movefun + n, open + n
        int frames;
        int item; // its reward, 0: none
        const char* piece;
        plat::Rect box;
        const char* shut;
        const char* open;
    };
    const plat::Rect box = kit::nearBox({.kind = "box"});
    const OpenerRow rows[] = {
        {"ikbl_286", 3, 16, 0, "cabinet", {0, 0, 420, 440}, "", ""},
        {"yuv_172", 4, 18, 11, "box", {0, 0, box.w, box.h}, "", ""},
        {"Symbol5copy12_228", 6, 30, 22, "pot", {0, 0, 300, 300}, "🏺", "🫙"},
        {"Symbol1copy18_186", 7, 22, 19, "badge", {0, 0, 300, 300}, "🎖️", "📌"},
    };
    for (const OpenerRow& r : rows) {
        OpenerSpec s = OpenerSpec::movefun(r.n, r.frames);
        if (r.item) s.opening.rewards = {Reward::of(r.item, 0, 0)};
        s.look = {.w = r.box.w, .h = r.box.h, .emoji = r.shut, .openEmoji = r.open, .piece = r.piece};
        defineOpener(lib, r.className, s);
    }

    // The kitchen door of the hall: open, it holds the way into the kitchen.
    const plat::Rect way = scenery::inside("door", {0, 0, kKitchenDoor.w, kKitchenDoor.h});
    defineWayIn(lib, "ToKitchen", way);
    OpenerSpec door = OpenerSpec::movefun(1, 10);
    door.look = {.w = kKitchenDoor.w, .h = kKitchenDoor.h, .piece = "door"};
    door.children = {{"ToKitchen", "main2", 10, 10, way.x, way.y}};
    defineOpener(lib, "Symbol29copy4_27", door);
}

void defineWayOut(plat::Library& lib) {
    // The door's close-up takes either key first and the other one second; then
    // it sends the game to the attic, input still off, where the door opens.
    const plat::Rect near = kit::nearBox({.kind = "door"});
    StagedClipSpec door;
    door.stages = {{.frame = 1, .flag = "key_hitted2", .trigger = Trigger::Drop},
                   {.frame = 33, .label = "a2", .flag = "key_hitted3", .trigger = Trigger::Drop}};
    door.opening = {.frames = 55,
                    .label = "a3",
                    .holdLock = true,
                    .goScene = "main3",
                    .keepLock = true,
                    .goSceneUnless = "anim_over1"};
    door.look = {.w = near.w, .h = near.h, .piece = "door"};
    door.children = {area(lib, "YUYcopy3_280", "khit", 1, 33, {near.w * 0.36, near.h * 0.3, 70, 150},
                          DropAreaKind::Keyhole, 2)};
    defineStagedClip(lib, "YUYcopy3_280", door);

    // The attic's door: the way to its close-up lies over it until both keys are
    // in; then it opens from "a3", remembers that it did, and the level ends
    // 500 ms after its last frame.
    plat::ClipClass& front = lib.define("ToDoor");
    front.init = [](Clip& k) { k.buttonMode = true; };
    front.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, kExitDoor.w, kExitDoor.h}, Color::rgb(0x000000, 1));
    };
    StagedClipSpec exit;
    exit.stages = {{.frame = 1, .flag = "key_hitted2"}, {.frame = 31, .label = "a2", .flag = "key_hitted3"}};
    exit.opening = {.frames = 112,
                    .lockFrame = 53,
                    .holdLock = true,
                    .ending = Ending::Exit,
                    .exitDelayMs = 500,
                    .animOverFlag = "anim_over1"};
    exit.look = {
        .w = kExitDoor.w, .h = kExitDoor.h, .draw = [](const Clip& c, plat::Painter& p) {
            scenery::drawPiece(p, "door", {0, 0, kExitDoor.w, kExitDoor.h}, {.open = c.currentFrame() > 60});
        }};
    exit.children = {{"ToDoor", "zoom24", 1, 31, 0, 0}};
    defineStagedClip(lib, "YUYcopy2_209", exit);
    lib.extend("YUYcopy2_209").labels[32] = "a3";

    defineLinkButton(
        lib, "rtjcopy3_9",
        {.address = "https://example.com/developer", .caption = "More games", .emoji = "🕹️"});
}

} // namespace

void defineProps(plat::Library& lib) {
    defineTargets(lib);
    defineOpeners(lib);
    defineWayOut(lib);
}

} // namespace level26
