// Level 8's props besides the dial locks and the boards: the eleven targets a
// drop plays, the chair that lends a knife back, the two-stage cage, the six
// openers and the main diary's lock that ends the level.
//
// clang-format off
// | clip             | instance (scene) | hit  | takes           | flag               | unlock | last | gives                          |
// |------------------|------------------|------|-----------------|--------------------|--------|------|--------------------------------|
// | Symbol1copy8_9   | cageMc (main1)   | khit | 11 at "a2"      | open1, key_hitted1 | 3, 79  | 80   | 12 Lighter                     |
// | rej_231          | chairMc (zoom1)  | khit | 6-9, given back | knife_hitted       | 34     | 35   | 5 Gem                          |
// | tjdm_188         | vmc (main4)      | lhit | 12              | lighter_hitted     | 56     | 57   | 13 Metal Plate                 |
// | door3_211        | wmc (main5)      | chit | 14              | cutter_hitted      | 111    | 112  | 15 Clue Paper                  |
// | raaerj_38        | hmc (main1)      | chit | 16              | cheese_hitted      | 40     | 41   | 17 Rat                         |
// | rwahrae_241      | smc (zoom1)      | rhit | 17              | rat_hitted         | 21     | 22   | 18 Statue Head                 |
// | rhst_176         | smc (main3)      | shit | 18              | statue_hitted      | 33     | 34   | 19 Key                         |
// | tsjcopy2_245     | kmc (zoom1)      | khit | 19              | key_hitted2        | 29     | 30   | 20 Shovel                      |
// | drtyku_194       | baseMc (main4)   | shit | 20              | shovel_hitted      | 23     | 24   | 21 Metal Ball                  |
// | resj_224         | mmc (main5)      | mhit | 21              | mball_hitted       | 53     | 54   | -                              |
// | ht_156           | bmc (main3)      | bhit | 10              | bulb_hitted        | 28     | 29   | - (lights the lamp lock's code) |
// | rgfg_304         | anchorMc (iner2) | rhit | 23              | rope_hitted        | 17     | 18   | 24 Tied Anchor                 |
// | Symbol26_285     | lightMc (zoom3)  | rhit | 24              | readyanchor_hitted | 44     | 45   | 26 Diary                       |
// | Symbol29copy_307 | bookMc (iner5)   | khit | 22              | key_hitted3        | none   | 66   | ends the level 500 ms later    |
//
// | opener | class         | instance (scene) | flag  | handler  | unlock | last | gives    |
// |--------|---------------|------------------|-------|----------|--------|------|----------|
// | 2      | thtj_145      | opMc2 (zoom6)    | open2 | movefun2 | 10     | 11   | 2 Gem    |
// | 3      | rae_36        | opMc3 (zoom5)    | open3 | movefun3 | 8      | 9    | 6 Knife  |
// | 4      | sdfkcopy_280  | opMc4 (zoom14)   | open4 | movefun4 | 8      | 9    | 9 Knife  |
// | 5      | jstserhre_282 | opMc5 (zoom26)   | open5 | movefun5 | 5      | 6    | 8 Knife  |
// | 6      | ykdy_147      | opMc6 (zoom25)   | open6 | movefun6 | 6      | 7    | 30 Star  |
// | 7      | ghghnghhj_154 | opMc7 (zoom24)   | open7 | movefun7 | 9      | 10   | 29 Star  |
// clang-format on

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kW = 230, kH = 230;
// The drop area along the foot of a prop.
constexpr double kAreaX = 14, kAreaY = kH - 66, kAreaW = kW - 28, kAreaH = 54;
// Where a prop's reward lies: its top right corner.
constexpr double kRewardX = kW - 84, kRewardY = 10;

Reward reward(int item) {
    return Reward::of(item, kRewardX, kRewardY);
}

// A drop area along the foot of a prop, with what it is for written on it.
void defineArea(plat::Library& lib, const std::string& className, std::string caption) {
    defineDropArea(lib, className,
                   {.area = {0, 0, kAreaW, kAreaH}, .caption = std::move(caption), .ink = look::kInk});
}

plat::Placement area(const std::string& cls, const char* name, int frames, int from = 1) {
    return {cls, name, from, frames, kAreaX, kAreaY};
}

struct Target {
    const char* className;
    const char* flag;
    int frames;
    int item; // 0: gives nothing
    const char* hit;
    const char* caption;
    const char* closed;
    const char* open;
    const char* areaCaption;
    const char* done;
};

const Target kTargets[] = {
    {"tjdm_188", "lighter_hitted", 57, 13, "lhit", "Candle stand", "🕯️", "🏮", "wick",
     "The candle burns"},
    {"door3_211", "cutter_hitted", 112, 15, "chit", "Chained door", "⛓️", "🚪", "chain",
     "The door is open"},
    {"raaerj_38", "cheese_hitted", 41, 17, "chit", "Rat hole", "🕳️", "🐾", "bait dish",
     "The rat came out"},
    {"rwahrae_241", "rat_hitted", 22, 18, "rhit", "Sleeping cat", "🐈", "😺", "food bowl",
     "The cat left something"},
    {"rhst_176", "statue_hitted", 34, 19, "shit", "Headless statue", "🧍", "🗿", "neck",
     "The statue is whole"},
    {"tsjcopy2_245", "key_hitted2", 30, 20, "khit", "Tool box", "🧰", "📂", "keyhole", "Tool box: open"},
    {"drtyku_194", "shovel_hitted", 24, 21, "shit", "Heap of earth", "⛰️", "🕳️", "dig here",
     "Dug up"},
    {"resj_224", "mball_hitted", 54, 0, "mhit", "Ball track", "🎳", "🎱", "empty cup", "The ball rolled home"},
    {"ht_156", "bulb_hitted", 29, 0, "bhit", "Lamp socket", "🔌", "💡", "socket", "The lamp is lit"},
    {"rgfg_304", "rope_hitted", 18, 24, "rhit", "Anchor", "⚓", "🪝", "ring", "The rope is tied"},
    {"Symbol26_285", "readyanchor_hitted", 45, 26, "rhit", "Hanging lamp", "🪔", "🕯️", "hook",
     "The lamp came down"},
};

struct OpenerRow {
    const char* className;
    int n;
    int frames;
    int item;
    const char* caption;
    const char* closed;
    const char* open;
    const char* button;
};

const OpenerRow kOpeners[] = {
    {"thtj_145", 2, 11, 2, "Jewel box", "🎁", "📭", "Lift lid"},
    {"rae_36", 3, 9, 6, "Kitchen drawer", "🗄️", "📂", "Pull"},
    {"sdfkcopy_280", 4, 9, 9, "Weapon rack", "🛡️", "🪵", "Unhook"},
    {"jstserhre_282", 5, 6, 8, "Shaving case", "💼", "📂", "Unclasp"},
    {"ykdy_147", 6, 7, 30, "Shutters", "🪟", "🌃", "Open"},
    {"ghghnghhj_154", 7, 10, 29, "Night chest", "🧳", "📂", "Unlatch"},
};

// A prop's look: its panel and pictogram, and a caption that follows its state
// (what the stop it waits at asks for, "..." while it moves, `done` at its end).
Look propLook(std::string caption, std::string closed, std::string open, std::string done = {}) {
    if (done.empty()) done = caption + ": open";
    Look lk{.w = kW, .h = kH, .caption = caption, .emoji = closed, .openEmoji = open};
    lk.draw = [caption, closed, open, done](const Clip& c, plat::Painter& p) {
        const FamilyClip* fc = familyClip(const_cast<Clip*>(&c));
        if (!fc) return;
        bool end = fc->atEnd();
        engine::look::panel(p, kW, kH, end);
        std::string emoji = end ? open : closed;
        std::string text = end ? done : caption;
        int i = fc->stageIndex();
        if (!end && i >= 0) {
            const StageSpec& st = fc->def().stages[static_cast<size_t>(i)];
            if (!st.emoji.empty()) emoji = st.emoji;
            if (!st.caption.empty()) text += ": " + st.caption;
        } else if (!end) {
            text += " ...";
            look::progress(p, 10, kH - 14, kW - 20, c.currentFrame(), 1, fc->def().opening.frames);
        }
        look::Decor(p).picture({kW / 2 - 55, 28, 110, 110}, emoji);
        look::caption(p, kW, kH, text);
    };
    return lk;
}

void defineTargets(plat::Library& lib) {
    for (const Target& t : kTargets) {
        std::string areaClass = std::string(t.className) + ".area";
        defineArea(lib, areaClass, t.areaCaption);
        ReactClipSpec s{.flag = t.flag};
        s.opening.frames = t.frames;
        if (t.item) s.opening.rewards = {reward(t.item)};
        s.look = propLook(t.caption, t.closed, t.open, t.done);
        s.children = {area(areaClass, t.hit, 1)};
        // The lit lamp shows the code of the lock it powers.
        if (std::string(t.className) == "ht_156") s.children.push_back({"BulbCode", "code", 29, 29, 14, 108});
        defineReactClip(lib, t.className, std::move(s));
    }
}

// The cage: a click lifts its lid (open1), then key 11 turns its inner lock.
void defineCage(plat::Library& lib) {
    defineArea(lib, "cageKeyhole", "inner lock");
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1,
                          .flag = "open1",
                          .trigger = Trigger::Click,
                          .handler = "movefun1",
                          .caption = "Lift the lid",
                          .emoji = "🧺"},
                StageSpec{.frame = 4,
                          .label = "a2",
                          .flag = "key_hitted1",
                          .trigger = Trigger::Drop,
                          .caption = "an inner lock",
                          .emoji = "🔒"}};
    s.opening = {.frames = 80, .rewards = {reward(12)}};
    s.look = propLook("Cage", "🧺", "🔓", "The cage is open");
    s.children = {area("cageKeyhole", "khit", 80, 4)};
    defineStagedClip(lib, "Symbol1copy8_9", std::move(s));
}

// The chair takes any one knife and gives it back when its run ends (frame 34),
// with gem 5 on its last frame.
void defineChair(plat::Library& lib) {
    defineArea(lib, "chairSlot", "knife slot");
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = "knife_hitted", .trigger = Trigger::Drop}};
    s.opening = {.frames = 35, .unlockFrame = 34, .rewards = {reward(5)}};
    s.look = propLook("Carved chair", "🪑", "🪑", "The chair gave back the knife");
    s.children = {area("chairSlot", "khit", 35)};
    s.onFrame = [](GameMc& g, Clip&, int frame) {
        if (frame == 34) giveToolBack(g, g.data().counter(kChairKnife));
    };
    defineStagedClip(lib, "rej_231", std::move(s));
}

void defineOpeners(plat::Library& lib) {
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s = OpenerSpec::movefun(r.n, r.frames);
        s.caption = r.button;
        s.opening.rewards = {reward(r.item)};
        s.look = propLook(r.caption, r.closed, r.open);
        defineOpener(lib, r.className, std::move(s));
    }
}

// The main diary's lock: key 22 plays it, input stays locked, and 500 ms after
// its last frame the level ends.
void defineExit(plat::Library& lib) {
    defineArea(lib, "diaryKeyhole", "keyhole");
    ExitClipSpec s{.finalFlag = "key_hitted3", .trigger = Trigger::Drop, .frames = 66, .delayMs = 500};
    s.look = propLook("The diary's lock", "📕", "🌅", "The way out opens");
    s.children = {area("diaryKeyhole", "khit", 66)};
    defineExitClip(lib, "Symbol29copy_307", std::move(s));
}

// The pick-ups of the scene frames: gem 1 in the hall itself; gem 3, gem 4 and
// the anchor in close-ups, each with its copy in the room; the shelf behind the
// hanging lamp with key 22 and the rope, both on offer on its one frame.
void definePickUps(plat::Library& lib) {
    definePickUp(lib, "Gem1Pick", {.item = 1, .size = 90});
    for (const kit::ScenePickUp* pu : {&vaseGem(), &trunkGem(), &trunkAnchor()})
        kit::defineScenePickUp(lib, *pu);
    definePickUp(lib, "KeyOnShelf", {.item = 22, .size = 100});
    definePickUp(lib, "RopeOnShelf", {.item = 23, .size = 100});
    plat::ClipClass& shelf = lib.define("rsrtj_228");
    shelf.scripts[1] = [](Clip& c) { c.stop(); };
    shelf.children = {{"KeyOnShelf", "key", 1, 1, 130, 125}, {"RopeOnShelf", "rope", 1, 1, 290, 125}};
    shelf.draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 420, 240}, look::kWood, look::kWoodEdge, 4, 8);
        d.rect({10, 190, 400, 16}, Color::rgb(0x3B2210), {}, 0, 4);
        d.text({0, 8, 420, 36}, "Dusty shelf", 22, look::kInk, plat::Align::Center, true);
    };
}

} // namespace

const kit::ScenePickUp& vaseGem() {
    static const kit::ScenePickUp pu{.item = 3, .holderClass = "Gem3Pick", .copyClass = "Gem3Copy"};
    return pu;
}

const kit::ScenePickUp& trunkGem() {
    static const kit::ScenePickUp pu{.item = 4, .holderClass = "Gem4Pick", .copyClass = "Gem4Copy"};
    return pu;
}

const kit::ScenePickUp& trunkAnchor() {
    static const kit::ScenePickUp pu{.item = 25, .holderClass = "AnchorPick", .copyClass = "AnchorCopy"};
    return pu;
}

void defineProps(plat::Library& lib) {
    defineTargets(lib);
    defineCage(lib);
    defineChair(lib);
    defineOpeners(lib);
    defineExit(lib);
    definePickUps(lib);
}

} // namespace level08
