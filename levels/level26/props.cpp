// The level's clips that are not locks or boards: the six targets the drop
// rules play (four of them give an item), the drawer that takes a handle and
// then opens with a pull, five openers, the two doors of the way out and the
// link to the developer's page.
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

// A drop area of its owner, with what it waits for written under it.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name,
                     const std::string& caption, int from, int to, double x, double y, double w = 150,
                     double h = 100) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, w, h}, .caption = caption}, x, y, from, to);
}

// A way through a door: its instance name is the scene it leads to.
void defineWayIn(plat::Library& lib, const std::string& className, std::string caption) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.buttonMode = true; };
    cls.draw = [caption](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 150, 60}, Color::rgb(0x140F0A), look::kGold, 4, 8);
        p.text({0, 0, 150, 60}, caption, 20, look::kInk, plat::Align::Center, true).hit = false;
    };
}

struct TargetRow {
    const char* className;
    const char* flag;
    const char* hit;
    const char* wants; // under the hit area
    int frames;
    int item; // its reward, 0: none
    const char* caption;
    const char* closed;
    const char* open;
};

const TargetRow kTargets[] = {
    {"Symbol8_56", "hammer_hitted", "hhit", "a hammer", 38, 5, "A cracked wall: knock it open", "🧱",
     "🕳️"},
    {"Symbol39_163", "key_hitted1", "khit", "a key", 18, 18, "The suitcase: locked", "🧳", "💼"},
    {"balloon_221", "needle_hitted", "nhit", "something sharp", 40, 20, "A balloon with a paper inside", "🎈",
     "💥"},
};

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
    {"ikbl_286", 3, 16, 0, "Cabinet door: the lock is inside", "🚪", "🗄️"},
    {"yuv_172", 4, 18, 11, "A box on the high shelf", "📦", "📭"},
    {"Symbol5copy12_228", 6, 30, 22, "The pot's lid", "🏺", "🫙"},
    {"Symbol1copy18_186", 7, 22, 19, "The badge's pin: a little catch", "🎖️", "📌"},
};

void defineTargets(plat::Library& lib) {
    for (const TargetRow& r : kTargets) {
        ReactClipSpec s{.flag = r.flag};
        s.opening = {.frames = r.frames};
        if (r.item) s.opening.rewards = {Reward::of(r.item, 130, 60)};
        s.look = {.w = 360, .h = 240, .caption = r.caption, .emoji = r.closed, .openEmoji = r.open};
        s.children = {area(lib, r.className, r.hit, r.wants, 1, 1, 200, 70)};
        defineReactClip(lib, r.className, s);
    }

    // The hungry dog eats and pushes its dirty plate over: it flies into the strip with no click.
    ReactClipSpec dog{.flag = "noodles_hitted"};
    dog.opening = {.frames = 34, .gives = {{2, "plate_taken"}}};
    dog.look = {.w = 360, .h = 240, .caption = "A hungry dog", .emoji = "🐕", .openEmoji = "🐶"};
    dog.children = {area(lib, "Symbol26_211", "nhit", "some food", 1, 1, 200, 70)};
    defineReactClip(lib, "Symbol26_211", dog);

    // The dirty plate: the cloth wipes it, and the tool box's code shows through.
    ReactClipSpec plate{.flag = "cloth_hitted"};
    plate.opening = {.frames = 40};
    plate.look = {
        .w = 420, .h = 260, .caption = "A dirty plate: wipe it clean", .emoji = "🍽️", .openEmoji = ""};
    plate.children = {area(lib, "vhdk_283", "chit", "a cloth", 1, 1, 250, 80),
                      {"PlateCode", "code", 40, 40, 30, 40}};
    defineReactClip(lib, "vhdk_283", plate);

    // Half a clue paper: the other half laid on it gives the attic chest's code.
    ReactClipSpec paper{.flag = "clue_hitted"};
    paper.opening = {.frames = 14};
    paper.look = {.w = 440,
                  .h = 260,
                  .caption = "Half a clue paper: its other half is missing",
                  .emoji = "📃",
                  .openEmoji = ""};
    paper.children = {area(lib, "gdjg_289", "chit", "the other half", 1, 1, 270, 80),
                      {"ChestCode", "code", 14, 14, 20, 40}};
    defineReactClip(lib, "gdjg_289", paper);

    // The drawer: the handle goes in, then a pull opens it.
    StagedClipSpec drawer;
    drawer.stages = {{.frame = 1,
                      .flag = "handle_hitted",
                      .trigger = Trigger::Drop,
                      .caption = "no handle",
                      .emoji = "🗄️",
                      .accepts = 5,
                      .hitPart = "hhit"},
                     {.frame = 11,
                      .label = "a2",
                      .flag = "open2",
                      .trigger = Trigger::Click,
                      .handler = "movefun2",
                      .caption = "pull the handle",
                      .emoji = "🗄️"}};
    drawer.opening = {.frames = 25, .rewards = {Reward::of(6, 140, 70)}};
    drawer.look = {.w = 380, .h = 240, .caption = "Drawer", .emoji = "🗄️", .openEmoji = "🗃️"};
    drawer.children = {area(lib, "hjdhj_194", "hhit", "a handle", 1, 1, 210, 90)};
    defineStagedClip(lib, "hjdhj_194", drawer);
}

void defineOpeners(plat::Library& lib) {
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s = OpenerSpec::movefun(r.n, r.frames);
        if (r.item) s.opening.rewards = {Reward::of(r.item, 160, 70)};
        s.look = {.w = 360, .h = 220, .caption = r.caption, .emoji = r.closed, .openEmoji = r.open};
        defineOpener(lib, r.className, s);
    }

    // The kitchen door of the hall: open, it holds the way into the kitchen.
    defineWayIn(lib, "ToKitchen", "Kitchen ▶");
    OpenerSpec door = OpenerSpec::movefun(1, 10);
    door.look = {.w = 200, .h = 300, .caption = "Kitchen door", .emoji = "🚪", .openEmoji = "🚪"};
    door.children = {{"ToKitchen", "main2", 10, 10, 25, 120}};
    defineOpener(lib, "Symbol29copy4_27", door);
}

void defineWayOut(plat::Library& lib) {
    // The door's close-up takes either key first and the other one second; then
    // it sends the game to the attic, input still off, where the door opens.
    StagedClipSpec door;
    door.stages = {{.frame = 1,
                    .flag = "key_hitted2",
                    .trigger = Trigger::Drop,
                    .caption = "two keyholes, both empty",
                    .emoji = "🚪"},
                   {.frame = 33,
                    .label = "a2",
                    .flag = "key_hitted3",
                    .trigger = Trigger::Drop,
                    .caption = "one key in, one keyhole left",
                    .emoji = "🚪"}};
    door.opening = {.frames = 55,
                    .label = "a3",
                    .holdLock = true,
                    .goScene = "main3",
                    .keepLock = true,
                    .goSceneUnless = "anim_over1"};
    door.look = {.w = 300, .h = 360, .caption = "The door", .emoji = "🚪", .openEmoji = "🔓"};
    door.children = {area(lib, "YUYcopy3_280", "khit", "a key", 1, 33, 75, 110)};
    defineStagedClip(lib, "YUYcopy3_280", door);

    // The attic's door: its doorway leads to the close-up until both keys are
    // in; then it opens from "a3", remembers that it did, and the level ends
    // 500 ms after its last frame.
    defineWayIn(lib, "ToDoor", "The door");
    StagedClipSpec exit;
    exit.stages = {
        {.frame = 1, .flag = "key_hitted2", .caption = "locked, two keyholes", .emoji = "🚪"},
        {.frame = 31, .label = "a2", .flag = "key_hitted3", .caption = "one key in", .emoji = "🚪"}};
    exit.opening = {.frames = 112,
                    .lockFrame = 53,
                    .holdLock = true,
                    .ending = Ending::Exit,
                    .exitDelayMs = 500,
                    .animOverFlag = "anim_over1"};
    exit.look = {.w = 220, .h = 320, .caption = "The way out", .emoji = "🚪", .openEmoji = "🌅"};
    exit.children = {{"ToDoor", "zoom24", 1, 31, 35, 130}};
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
