// Level 23's props: the eight pick-ups lying in close-ups, four one-click
// openers, the targets (the skull, the book, the fire), the box, the pot and
// the weight holder on the staged shell, the sword holder and the chest (slot
// sets), the sword display and the exit.
//
// | clip                 | instance | flag(s)                                  | last | gives / shows       |
// |----------------------|----------|------------------------------------------|------|---------------------|
// | Sprite268copy_169 .. copy4_203 | op1..op4 | open1..open4                 | 4    | -                   |
// | AEWA_177             | skullMc  | stone_hitted                             | 79   | the skull chest's code |
// | Symbol29copy_212     | bookMc   | key_hitted                               | 33   | Button 21           |
// | czxzz_49             | fireMc   | readyglass_hitted                        | 42   | Button 19           |
// | _8743594344copy_157  | chestMc  | button_hitted1..3 (w1..w3), allbutton_hitted | 18 | Crestwhin          |
// | rahe_154             | smc      | sword_hitted1, 2 (s1, s2)                | 15   | Weight 10           |
// | rhset_27             | rack     | puzzlesolved4                            | 15   | Sword 8             |
// | ghgfcopy_146         | boxMc    | tool_hitted, hammer_hitted ("a2" 11)     | 60   | Clue Paper 7        |
// | sjrt_159             | potMc    | open6, glass_hitted ("a2" 20)            | 56   | Tumbler 18          |
// | sr_189               | cmc      | open5, weight_hitted1..4 ("a2" 14, "a3" 28, "a4" 39, "a5" 51), "a6" 57 | 57 | the scale safe's code |
// | _ClipGroup__207      | exitMc   | open7, then a typed word at "a2" (6)     | 64   | the end             |

#include "levels/level23/level.h"

#include <map>

namespace level23 {

using namespace engine;
using plat::Clip;

namespace {

void hitArea(plat::Library& lib, const std::string& cls, double w, double h, std::string caption) {
    defineDropArea(lib, cls, {.area = {0, 0, w, h}, .caption = std::move(caption)});
}

// A lock's code written on a prop's last frame.
void defineCode(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    const CycleDialSpec& l = dialLock(lock);
    plat::ClipClass& k = lib.define(cls);
    k.init = [](Clip& c) { c.mouseEnabled = false; };
    k.draw = [&l, title](const Clip&, plat::Painter& p) {
        look::Decor(p).rect({0, 0, 300, 110}, look::kPaper, look::kPaperEdge, 3, 8);
        look::Decor(p).text({0, 6, 300, 30}, title, 20, look::kDark, plat::Align::Center, true);
        look::answerDials(p, l, 60, 70, 24, 60);
    };
}

void defineOpeners(plat::Library& lib) {
    const char* const classes[] = {"Sprite268copy_169", "Sprite268copy2_199", "Sprite268copy3_201",
                                   "Sprite268copy4_203"};
    for (int n = 1; n <= 4; ++n) {
        OpenerSpec s = OpenerSpec::movefun(n, 4);
        s.look = {
            .w = 240, .h = 240, .caption = "Latch " + std::to_string(n), .emoji = "🔒", .openEmoji = "🔓"};
        defineOpener(lib, classes[n - 1], s);
    }
}

void defineTargets(plat::Library& lib) {
    hitArea(lib, "skullHit", 140, 90, "Eye socket");
    defineCode(lib, "skullCode", "sacopy_185", "SKULL CHEST");
    defineReactClip(
        lib, "AEWA_177",
        {.flag = "stone_hitted",
         .opening = {.frames = 79},
         .look =
             {.w = 420, .h = 320, .caption = "A skull with one empty eye", .emoji = "💀", .openEmoji = "💀"},
         .children = {{"skullHit", "shit", 1, 1, 30, 200}, {"skullCode", "code", 79, 79, 100, 190}}});

    hitArea(lib, "bookHit", 140, 90, "Keyhole");
    defineReactClip(lib, "Symbol29copy_212",
                    {.flag = "key_hitted",
                     .opening = {.frames = 33, .rewards = {Reward::of(21, 300, 120)}},
                     .look = {.w = 420, .h = 320, .caption = "A locked book", .emoji = "📕", .openEmoji = "📖"},
                     .children = {{"bookHit", "khit", 1, 1, 30, 200}}});

    hitArea(lib, "fireHit", 140, 90, "Over the flame");
    defineReactClip(lib, "czxzz_49",
                    {.flag = "readyglass_hitted",
                     .opening = {.frames = 42, .rewards = {Reward::of(19, 300, 120)}},
                     .look = {.w = 420, .h = 320, .caption = "A fire", .emoji = "🔥", .openEmoji = "🔥"},
                     .children = {{"fireHit", "ghit", 1, 1, 30, 200}}});

    defineReactClip(lib, "rhset_27",
                    {.flag = "puzzlesolved4",
                     .opening = {.frames = 15, .rewards = {Reward::of(8, 160, 100)}},
                     .look = {.w = 260,
                              .h = 200,
                              .caption = "Sword rack: it opens with the ring lock",
                              .emoji = "🗄️",
                              .openEmoji = "🗄️"}});
}

void defineHolders(LevelConfig& c, plat::Library& lib) {
    hitArea(lib, "swordHit", 150, 100, "Sword slots");
    addSlotSet(c, lib, "rahe_154",
               {.scene = "zoom12",
                .holder = "smc",
                .hitPart = "shit",
                .flagPrefix = "sword_hitted",
                .count = 2,
                .choice = PlaceChoice::NextFree,
                .items = {"i8", "i9"},
                .completion = SetCompletion::PlayNow,
                .placeEmojis = {"🗡️", "🗡️"},
                .opening = {.frames = 15, .rewards = {Reward::of(10, 320, 100)}},
                .look = {.w = 440,
                         .h = 300,
                         .caption = "A holder for two swords",
                         .emoji = "🛡️",
                         .openEmoji = "🛡️"},
                .children = {{"swordHit", "shit", 1, 1, 270, 30}}});

    hitArea(lib, "chestHit", 150, 100, "Button holes");
    addSlotSet(c, lib, "_8743594344copy_157",
               {.scene = "zoom23",
                .holder = "chestMc",
                .hitPart = "whit",
                .flagPrefix = "button_hitted",
                .count = 3,
                .choice = PlaceChoice::NextFree,
                .items = {"i16", "i19", "i21"},
                .groupFlag = "allbutton_hitted",
                .completion = SetCompletion::PlayLater,
                .delayMs = 300,
                .partPrefix = "w",
                .placeEmojis = {"⚪", "⚪", "⚪"},
                .opening = {.frames = 18, .rewards = {Reward::of(20, 320, 100)}},
                .look = {.w = 440,
                         .h = 300,
                         .caption = "A chest with three button holes",
                         .emoji = "🧳",
                         .openEmoji = "🧳"},
                .children = {{"chestHit", "whit", 1, 1, 270, 30}}});
}

void defineStaged(plat::Library& lib) {
    hitArea(lib, "boxHit.tool", 140, 90, "Screws");
    hitArea(lib, "boxHit.hammer", 140, 90, "Lid");
    defineStagedClip(
        lib, "ghgfcopy_146",
        {.stages = {{.frame = 1,
                     .flag = "tool_hitted",
                     .trigger = Trigger::Drop,
                     .caption = "A box screwed shut",
                     .hitPart = "thit"},
                    {.frame = 11,
                     .label = "a2",
                     .flag = "hammer_hitted",
                     .trigger = Trigger::Drop,
                     .caption = "Unscrewed: the lid is stuck",
                     .hitPart = "hhit"}},
         .opening = {.frames = 60, .rewards = {Reward::of(7, 320, 110)}},
         .look = {.w = 420, .h = 320, .caption = "A box", .emoji = "📦", .openEmoji = "📭"},
         .children = {{"boxHit.tool", "thit", 1, 1, 30, 200}, {"boxHit.hammer", "hhit", 11, 11, 30, 200}}});

    hitArea(lib, "potHit", 140, 90, "Into the pot");
    defineStagedClip(lib, "sjrt_159",
                     {.stages = {{.frame = 1,
                                  .flag = "open6",
                                  .trigger = Trigger::Click,
                                  .handler = "movefun6",
                                  .caption = "Lift the lid"},
                                 {.frame = 20,
                                  .label = "a2",
                                  .flag = "glass_hitted",
                                  .trigger = Trigger::Drop,
                                  .caption = "A pot of hot syrup",
                                  .hitPart = "ghit"}},
                      .opening = {.frames = 56, .rewards = {Reward::of(18, 320, 110)}},
                      .look = {.w = 420, .h = 320, .caption = "A pot", .emoji = "🍲", .openEmoji = "🍲"},
                      .children = {{"potHit", "ghit", 20, 20, 30, 200}}});

    hitArea(lib, "scaleHit", 140, 90, "Weight pan");
    defineCode(lib, "scaleCode", "ewaaje_57", "SCALE SAFE");
    StagedClipSpec scale{.stages = {{.frame = 1,
                                     .flag = "open5",
                                     .trigger = Trigger::Click,
                                     .handler = "movefun5",
                                     .caption = "Unlatch"}},
                         .opening = {.frames = 57, .label = "a6"},
                         .look = {.w = 460,
                                  .h = 330,
                                  .caption = "A scale for four weights",
                                  .emoji = "⚖️",
                                  .openEmoji = "⚖️"},
                         .children = {{"scaleCode", "code", 57, 57, 150, 200}}};
    const int stops[] = {14, 28, 39, 51};
    for (int k = 0; k < 4; ++k) {
        scale.stages.push_back({.frame = stops[k],
                                .label = "a" + std::to_string(k + 2),
                                .flag = "weight_hitted" + std::to_string(k + 1),
                                .trigger = Trigger::Drop,
                                .caption = std::to_string(k) + " of 4 weights",
                                .hitPart = "whit"});
        scale.children.push_back({"scaleHit", "whit", stops[k], stops[k], 30, 220});
    }
    defineStagedClip(lib, "sr_189", scale);
}

void defineExit(plat::Library& lib) {
    defineEntryField(lib, "exitField", 320, 48, 24);
    plat::ClipClass& ok = lib.define("exitOk");
    ok.init = [](Clip& k) { k.buttonMode = true; };
    ok.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 110, 48}, plat::Color::rgb(0x4CAF50), look::kDialRim, 3, 10);
        look::Decor(p).text({0, 0, 110, 48}, "OK", 22, look::kInk, plat::Align::Center, true);
    };
    plat::ClipClass& prompt = lib.define("exitPrompt");
    prompt.init = [](Clip& k) { k.mouseEnabled = false; };
    prompt.draw = [](const Clip&, plat::Painter& p) {
        look::note(p, {0, 0, 460, 30}, "Write any word on the crest, then press OK", 20, look::kWood);
    };
    defineStagedClip(
        lib, "_ClipGroup__207",
        {.stages = {{.frame = 1,
                     .flag = "open7",
                     .trigger = Trigger::Click,
                     .handler = "movefun7",
                     .caption = "Open"},
                    {.frame = 6,
                     .label = "a2",
                     .trigger = Trigger::Text,
                     .part = "okBut",
                     .handler = "okfun",
                     .sound = false,
                     .caption = "The crest waits for a word",
                     .textField = "wtxt"}},
         .opening = {.frames = 64, .holdLock = true, .ending = Ending::Exit, .exitDelayMs = 500},
         .look = {.w = 520, .h = 320, .caption = "The crest door", .emoji = "🚪", .openEmoji = "🌅"},
         .children = {{"exitPrompt", "prompt", 6, 6, 30, 30},
                      {"exitField", "wtxt", 6, 6, 30, 250},
                      {"exitOk", "okBut", 6, 6, 380, 250}}});
}

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    static const std::map<int, kit::ScenePickUp> pickUps = [] {
        std::map<int, kit::ScenePickUp> m;
        for (int k : {3, 4, 6, 9, 11, 13, 14, 17})
            m[k] = {.item = k,
                    .holderClass = "pick" + std::to_string(k),
                    .copyClass = "pick" + std::to_string(k) + "copy",
                    .size = 110};
        return m;
    }();
    return pickUps.at(item);
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    for (int k : {3, 4, 6, 9, 11, 13, 14, 17})
        kit::defineScenePickUp(lib, scenePickUp(k));
    defineOpeners(lib);
    defineTargets(lib);
    defineHolders(c, lib);
    defineStaged(lib);
    defineExit(lib);
}

} // namespace level23
