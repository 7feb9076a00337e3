// The level's clips that are not locks: the three targets of the drop rules,
// the TV and the roller that take an item and then a click, the cabinet, the
// bulb board, the places of both boards, the door and the way out.
//
//   class              instance   where   takes             gives
//   Symbol6copy6_211   smc        zoom6   Symbol (4)        Key (5)
//   Wegcopy2_61        kmc        zoom7   Key (5)           Button (6)
//   vh7copy_216        mirrorMc   zoom9   Hammer (7)        - (the mirror lock's gate and code)
//   wta_246            tvMc       zoom13  Remote (9), click - (open2: the first number of the board's dial)
//   ydkdty_187         rollMc     zoom23  Lever (13), click Bulb (14)
//   arhcopy_171        cabinet    zoom5   click             Button (2)
//   a4qh5e_175         bulbMc     zoom25  four bulbs        - (the key lock's gate and code)
//   YUY_300            doorMc     zoom27  Key (16), click   - (open4: on to main1)
//   dgrryry4y5_87      exitMc     main1   -                 plays once open4, and the level ends

#include "levels/level27/level.h"

namespace level27 {

using namespace engine;
using plat::Clip;

namespace {

// A drop area of its owner, with what it waits for written under it.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name,
                     const std::string& caption, int from, int to, double x, double y, double w = 150,
                     double h = 100) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, w, h}, .caption = caption}, x, y, from, to);
}

// A place of a board: empty until its piece goes in, then the piece settles.
void definePlace(plat::Library& lib, const std::string& className, const std::string& flag, int frames,
                 const std::string& emoji) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = frames};
    s.look = {.w = 80, .h = 80, .caption = "", .emoji = "", .openEmoji = emoji};
    defineReactClip(lib, className, s);
}

void defineTargets(plat::Library& lib) {
    struct Row {
        const char* cls;
        const char* flag;
        const char* hit;
        const char* wants;
        int frames;
        int item;
        const char* caption;
        const char* closed;
        const char* open;
        const char* note;
    };
    const Row rows[] = {
        {"Symbol6copy6_211", "star_hitted", "shit", "a star", 32, 5, "A star-shaped hollow", "🪨", "✨", ""},
        {"Wegcopy2_61", "key_hitted1", "khit", "a key", 44, 6, "A locked little box", "🧰", "📭", ""},
        {"vh7copy_216", "hammer_hitted", "hhit", "a hammer", 32, 0, "A mirror: something behind it?", "🪞",
         "", "MirrorNote"},
    };
    for (const Row& r : rows) {
        ReactClipSpec s{.flag = r.flag};
        s.opening = {.frames = r.frames};
        if (r.item) s.opening.rewards = {Reward::of(r.item, 130, 60)};
        s.look = {.w = 360, .h = 240, .caption = r.caption, .emoji = r.closed, .openEmoji = r.open};
        s.children = {area(lib, r.cls, r.hit, r.wants, 1, 1, 200, 70)};
        if (*r.note) s.children.push_back({r.note, "note", r.frames, r.frames, 20, 30});
        defineReactClip(lib, r.cls, s);
    }

    // The TV: the remote turns it on, a click shows the board dial's first number.
    StagedClipSpec tv;
    tv.stages = {{.frame = 1,
                  .flag = "remote_hitted",
                  .trigger = Trigger::Drop,
                  .caption = "off",
                  .emoji = "📺",
                  .accepts = 9,
                  .hitPart = "rhit"},
                 {.frame = 11,
                  .label = "a2",
                  .flag = "open2",
                  .trigger = Trigger::Click,
                  .handler = "movefun2",
                  .caption = "on: pick a channel",
                  .emoji = "📺"}};
    tv.opening = {.frames = 37};
    tv.look = {.w = 380, .h = 240, .caption = "TV", .emoji = "📺", .openEmoji = ""};
    tv.children = {area(lib, "wta_246", "rhit", "a remote", 1, 1, 210, 90),
                   {"TvNote", "note", 37, 37, 30, 30}};
    defineStagedClip(lib, "wta_246", tv);

    // The roller: the lever goes in, a pull rolls it open on a bulb.
    StagedClipSpec roll;
    roll.stages = {{.frame = 1,
                    .flag = "lever_hitted",
                    .trigger = Trigger::Drop,
                    .caption = "no lever",
                    .emoji = "🛢️",
                    .accepts = 13,
                    .hitPart = "lhit"},
                   {.frame = 18,
                    .label = "a2",
                    .flag = "open3",
                    .trigger = Trigger::Click,
                    .handler = "movefun3",
                    .caption = "pull the lever",
                    .emoji = "🛢️"}};
    roll.opening = {.frames = 40, .rewards = {Reward::of(14, 140, 70)}};
    roll.look = {.w = 380, .h = 240, .caption = "Roller", .emoji = "🛢️", .openEmoji = "📭"};
    roll.children = {area(lib, "ydkdty_187", "lhit", "a lever", 1, 1, 210, 90)};
    defineStagedClip(lib, "ydkdty_187", roll);

    // The cabinet opens with a click on a button.
    OpenerSpec cabinet = OpenerSpec::movefun(1, 14);
    cabinet.opening.rewards = {Reward::of(2, 160, 70)};
    cabinet.look = {.w = 360, .h = 220, .caption = "Cabinet", .emoji = "🗄️", .openEmoji = "📭"};
    defineOpener(lib, "arhcopy_171", cabinet);
}

void defineBoardPlaces(plat::Library& lib) {
    const char* buttons[] = {"GHFK_205", "HFU_207", "JEF_208", "UED_209"};
    for (int k = 0; k < 4; ++k)
        definePlace(lib, buttons[k], "button_hitted" + std::to_string(k + 1), k == 0 ? 16 : 15, "🔘");
    defineDropArea(lib, "ButtonHole", {.area = {0, 0, 390, 100}, .caption = "put the buttons here"});

    const char* bulbs[] = {"DDFS_177", "GJH_180", "HFJC_182", "Symbol3_184"};
    for (int k = 0; k < 4; ++k)
        definePlace(lib, bulbs[k], "bulb_hitted" + std::to_string(k + 1), 25, "💡");
}

void defineWayOut(plat::Library& lib) {
    // The door in front of the way out: the key unlocks it, a click opens it and
    // the game goes on to the hall, where the way out is; a door already open
    // sends the game on at once.
    StagedClipSpec door;
    door.stages = {{.frame = 1,
                    .flag = "key_hitted2",
                    .trigger = Trigger::Drop,
                    .caption = "locked",
                    .emoji = "🚪",
                    .accepts = 16,
                    .hitPart = "khit"},
                   {.frame = 16,
                    .label = "a2",
                    .flag = "open4",
                    .trigger = Trigger::Click,
                    .handler = "movefun4",
                    .caption = "unlocked: open it",
                    .emoji = "🚪"}};
    door.opening = {.frames = 17, .lock = false, .goScene = "main1"};
    door.look = {.w = 300, .h = 360, .caption = "The door", .emoji = "🚪", .openEmoji = "🚪"};
    door.children = {area(lib, "YUY_300", "khit", "a key", 1, 1, 75, 110)};
    defineStagedClip(lib, "YUY_300", door);

    // The way out in the hall plays from "a2" whenever it is shown with the door
    // open; input goes off at frame 17 and the level ends 500 ms after frame 35.
    StagedClipSpec exit;
    exit.stages = {{.frame = 1, .flag = "open4", .caption = "behind the door", .emoji = "🚪"}};
    exit.opening = {.frames = 35,
                    .lockFrame = 17,
                    .holdLock = true,
                    .ending = Ending::Exit,
                    .exitDelayMs = 500,
                    .replayOnEntry = true};
    exit.look = {.w = 180, .h = 280, .caption = "The way out", .emoji = "🚪", .openEmoji = "🌅"};
    defineStagedClip(lib, "dgrryry4y5_87", exit);
    lib.extend("dgrryry4y5_87").labels[2] = "a2";
}

} // namespace

void defineProps(plat::Library& lib) {
    defineTargets(lib);
    defineBoardPlaces(lib);
    defineWayOut(lib);
}

} // namespace level27
