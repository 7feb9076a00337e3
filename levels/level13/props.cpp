// The level's clips other than the dial locks: the staged targets (the dotted
// pumpkin, the cup, the book, the ants), the skull holder with its four skulls,
// the reactions, the three openers, the button pumpkin, and the exit over the
// door and the hall.

#include "levels/level13/level.h"

#include "engine/game_mc.h"

namespace level13 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kW = 480, kH = 300;
constexpr plat::Rect kHit = {280, 60, 170, 150};

struct Shown {
    std::string emoji, text;
};
using StateFn = std::function<Shown(const GameMc&, const FamilyClip&)>;

// A target's look: a card of w by h with its title, the state's picture and words.
// The size is the card's, so the family's click tags stand beneath it.
Look targetLook(std::string title, StateFn state, double w = kW, double h = kH) {
    Look lk{.w = w, .h = h};
    lk.draw = [title, state, w, h](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (!g) return;
        Shown s = state(*g, fc);
        card(p, w, h, "", title, s.text, fc.atEnd());
        p.picture({30, 56, 190, 190}, s.emoji).hit = false;
        if (fc.stageIndex() < 0 && !fc.atEnd()) {
            double f = double(c.currentFrame()) / fc.def().opening.frames;
            p.rect({10, h - 8, (w - 20) * f, 5}, look::kGold).hit = false;
        }
    };
    return lk;
}

// A drop area of a target, with what it waits for written under it.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name,
                     const std::string& caption, int from, int to, plat::Rect at = kHit) {
    return kit::dropAreaOn(lib, owner, name,
                           {.area = {0, 0, at.w, at.h}, .caption = caption, .ink = look::kInk}, at.x, at.y,
                           from, to);
}

Reward reward(int item, double x = 300, double y = 110) {
    return {.pickUp = {.item = item, .size = 90}, .x = x, .y = y};
}

StageSpec click(int frame, const char* label, const char* flag, const char* handler, const char* caption) {
    return {.frame = frame,
            .label = label,
            .flag = flag,
            .trigger = Trigger::Click,
            .handler = handler,
            .caption = caption};
}

StageSpec drop(int frame, const char* label, const char* flag) {
    return {.frame = frame, .label = label, .flag = flag, .trigger = Trigger::Drop};
}

void defineStagedTargets(plat::Library& lib) {
    // ---- the dotted pumpkin: knife, camphor, match box, then two clicks
    StagedClipSpec pmc2;
    pmc2.stages = {drop(1, "", "knife_hitted"), drop(33, "a2", "camphor_hitted"),
                   drop(40, "a3", "matchbox_hitted"), click(44, "a4", "open3", "movefun3", "Lift lid"),
                   click(78, "a5", "open4", "movefun4", "Reach in")};
    pmc2.opening = {.frames = 98, .label = "a6"};
    pmc2.children = {area(lib, "hnghk_372", "khit", "a knife", 1, 32),
                     area(lib, "hnghk_372", "chit", "camphor", 33, 39),
                     area(lib, "hnghk_372", "mhit", "a match", 40, 43)};
    pmc2.look = targetLook(
        "Dotted pumpkin",
        [](const GameMc&, const FamilyClip& c) -> Shown {
            int f = c.currentFrame();
            if (c.atEnd()) return {"🏮", "Glowing: the dots light the lock beside it"};
            if (f == 1) return {"🟠", "A hard dotted pumpkin. Cut it open."};
            if (f == 33) return {"🔪", "Cut open and hollow. Something to burn inside?"};
            if (f == 40) return {"🧊", "Camphor inside. Light it."};
            if (f == 44) return {"🕯️", "It burns under the lid."};
            if (f == 78) return {"🎃", "The lid is off. Reach inside."};
            return {"🎃", "..."};
        },
        kW + 40, kH + 60);
    defineStagedClip(lib, "hnghk_372", pmc2);

    // ---- the cup: the right sugar, then the spoon; it gives the sweet milk
    StagedClipSpec cup;
    cup.stages = {drop(1, "", "orgsugar_hitted"), drop(4, "a2", "spoon_hitted")};
    cup.opening = {.frames = 88, .label = "a3", .rewards = {reward(26)}};
    cup.children = {area(lib, "vbbght_355", "shit", "sugar, then a spoon", 1, 87)};
    cup.look = targetLook("Cup of milk", [](const GameMc&, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (c.atEnd()) return {"🍼", "Sweet milk, stirred"};
        if (f == 1) return {"🥛", "Plain milk. The ants carried off the sweet sugar."};
        if (f == 4) return {"🥛", "Sugar in. Stir it."};
        return {"🥄", "Stirring..."};
    });
    defineStagedClip(lib, "vbbght_355", cup);

    // ---- the book: three clicks, then the inked feather
    StagedClipSpec book;
    book.stages = {click(1, "", "open6", "movefun6", "Open"), click(8, "a2", "open7", "movefun7", "Turn"),
                   click(13, "a3", "open8", "movefun8", "Turn"), drop(21, "a4", "readyfeather_hitted")};
    book.opening = {.frames = 72};
    book.children = {area(lib, "sprite9copy2_379", "fhit", "a pen", 21, 21)};
    book.look = targetLook("Book", [](const GameMc&, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (c.atEnd()) return {"📖", "Signed: the lock beside it is free"};
        if (f == 1) return {"📕", "A closed book."};
        if (f == 8) return {"📖", "Page one is blank. Turn on."};
        if (f == 13) return {"📖", "Page two is blank. Turn on."};
        if (f == 21) return {"✍️", "\"Sign here\". Something to write with?"};
        return {"📖", "..."};
    });
    defineStagedClip(lib, "sprite9copy2_379", book);

    // ---- the ants: the plain sugar, a click, then the sweet sugar they leave
    StagedClipSpec ants;
    ants.stages = {drop(1, "", "sugar_hitted"), click(5, "a2", "open9", "movefun9", "Shoo")};
    // Taking the sugar takes its trail too.
    Reward sugar = reward(4);
    sugar.pickUp.onTaken = [](GameMc& g) {
        if (plat::ClipPtr cc = g.find("antMc.cc")) cc->visible = false;
    };
    ants.opening = {.frames = 76, .rewards = {sugar}};
    // The trail of crumbs shows with the sugar and goes with it.
    plat::ClipClass& crumbs = lib.define("rh_324.cc");
    crumbs.draw = [](const Clip& c, plat::Painter& p) {
        Clip* parent = c.parent();
        plat::ClipPtr pt4 = parent ? parent->child("pt4") : nullptr;
        if (!pt4 || !pt4->visible) return;
        p.text({0, 0, 140, 30}, "· · · · ·", 24, look::kGold).hit = false;
    };
    crumbs.init = [](Clip& k) { k.mouseEnabled = false; };
    ants.children = {area(lib, "rh_324", "shit", "sugar", 1, 4), {"rh_324.cc", "cc", 76, 76, 150, 200}};
    ants.look = targetLook("Ant hill", [](const GameMc&, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (c.atEnd()) return {"🐜", "The ants left a sweeter sugar behind"};
        if (f == 1) return {"🐜", "Hungry ants. They would love some sugar."};
        if (f == 5) return {"🐜", "Busy with the sugar. Shoo them off."};
        return {"🐜", "..."};
    });
    ants.onFrame = [](GameMc& g, Clip& c, int frame) {
        if (frame != 76) return;
        if (plat::ClipPtr cc = c.child("cc")) cc->visible = !g.flag("orgsugar_taken");
    };
    defineStagedClip(lib, "rh_324", ants);
}

// The skulls in their holder: each plays its smash and hands the hammer on.
void defineSkulls(plat::Library& lib) {
    const char* const skulls[] = {"jkl_361", "ewede_362", "t65ry6_363", "nkmj__364"};
    const char* const looks[] = {"💀", "☠️", "🦴", "👽"};
    std::vector<std::string> classes;
    for (int k = 0; k < 4; ++k) {
        StagedClipSpec s;
        s.stages = {{.frame = 1, .flag = "hammer_hitted" + std::to_string(k + 1)}};
        s.opening = {.frames = 21};
        s.onFrame = [](GameMc& g, Clip&, int frame) {
            if (frame == 20) hammercheck(g);
        };
        std::string emoji = looks[k];
        s.look.draw = [emoji](const Clip& c, plat::Painter& p) {
            int f = c.currentFrame();
            p.rect({0, 0, 100, 100}, Color::rgb(0x1E140A), look::kGold, 2, 10).hit = false;
            if (f == 1)
                p.picture({10, 10, 80, 80}, emoji).hit = false;
            else if (f < 21)
                p.picture({10, 10, 80, 80}, "💥").hit = false;
            else
                p.text({0, 30, 100, 40}, "smashed", 18, look::kInk).hit = false;
        };
        defineStagedClip(lib, skulls[k], s);
        classes.push_back(skulls[k]);
    }
    defineDropArea(lib, "gbggfhg_360.hhit",
                   {.area = {0, 0, 460, 40}, .caption = "the hammer", .ink = look::kInk});
    definePieceDisplay(lib, "gbggfhg_360",
                       {.pieceFlags = {"skull_taken1", "skull_taken2", "skull_taken3", "skull_taken4"},
                        .partPrefix = "s",
                        .pieceClasses = classes,
                        .children = {{"gbggfhg_360.hhit", "hhit", 1, 1, 10, 165}},
                        .pieceSize = 100,
                        .caption = "Skulls: smash them"});
}

void defineReactions(plat::Library& lib) {
    ReactClipSpec blood{.flag = "feather_hitted"};
    blood.opening = {.frames = 40, .rewards = {reward(28)}};
    blood.children = {area(lib, "bfgghy_351", "fhit", "a feather", 1, 1)};
    blood.look = targetLook("Red stain", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🩸", "The quill is inked"};
        if (c.currentFrame() > 1) return {"🪶", "Dipping..."};
        return {"🩸", "Fresh red ink. A feather could soak it up."};
    });
    defineReactClip(lib, "bfgghy_351", blood);

    ReactClipSpec cat{.flag = "readycup_hitted"};
    cat.opening = {.frames = 58};
    cat.children = {area(lib, "bgbgjh_253", "chit", "sweet milk", 1, 1, {230, 60, 200, 150})};
    cat.look = targetLook(
        "Cat",
        [](const GameMc&, const FamilyClip& c) -> Shown {
            if (c.atEnd()) return {"😸", "Fed and purring: it lets you reach its collar"};
            if (c.currentFrame() > 1) return {"🐈", "Lapping..."};
            return {"😾", "A grumpy cat guards the collar lock. It wants sweet milk."};
        },
        460, 300);
    defineReactClip(lib, "bgbgjh_253", cat);

    ReactClipSpec box{.flag = "crowbar_hitted"};
    box.opening = {.frames = 26, .rewards = {reward(7)}};
    box.children = {area(lib, "fgrg_334", "chit", "a crowbar", 1, 1)};
    box.look = targetLook("Nailed box", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"📦", "Prised open: a hammer inside"};
        if (c.currentFrame() > 1) return {"🪛", "Prising..."};
        return {"📦", "Nailed shut. Prise it with something."};
    });
    defineReactClip(lib, "fgrg_334", box);

    ReactClipSpec rod{.flag = "cuttingplier_hitted"};
    rod.opening = {.frames = 19, .rewards = {reward(27)}};
    rod.children = {area(lib, "hnjhjhk_358", "chit", "a plier", 1, 1)};
    rod.look = targetLook("Iron rod", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🪛", "Bent and cut: a crowbar"};
        if (c.currentFrame() > 1) return {"✂️", "Cutting..."};
        return {"🦯", "A long rod. Cut it to a crowbar."};
    });
    defineReactClip(lib, "hnjhjhk_358", rod);

    // ---- the button pumpkin: four places, one for each button
    const char* const places[] = {"bgng_367", "ht_368", "vfg_370", "fv_369"};
    const char* const buttons[] = {"🔴", "🟢", "🔵", "🟡"};
    plat::ClipClass& pumpkin = lib.define("ButtonPumpkin");
    for (int k = 0; k < 4; ++k) {
        ReactClipSpec place{.flag = "button_hitted" + std::to_string(k + 1)};
        place.opening = {.frames = 10};
        std::string emoji = buttons[k];
        place.look.draw = [emoji](const Clip& c, plat::Painter& p) {
            p.circle(35, 35, 35, Color::rgb(0x1E140A), look::kGold, 3).hit = false;
            int f = c.currentFrame();
            if (f == 1) {
                p.circle(35, 35, 14, Color::rgb(0x000000, 0), Color::rgb(0xFFFFFF, 120), 2).hit = false;
                return;
            }
            double s = 20 + 30 * std::min(1.0, f / 9.0);
            p.picture({35 - s / 2, 35 - s / 2, s, s}, emoji).hit = false;
        };
        defineReactClip(lib, places[k], place);
        pumpkin.children.push_back({places[k], "b" + std::to_string(k + 1), 1, 1, 60 + k * 90.0, 110});
    }
    pumpkin.children.push_back(area(lib, "ButtonPumpkin", "bhit", "the buttons", 1, 1, {40, 200, 380, 60}));
    pumpkin.scripts[1] = [](Clip& c) { c.stop(); };
    pumpkin.draw = [](const Clip&, plat::Painter& p) {
        card(p, 460, 300, "", "Pumpkin: a hole for each button", "", false);
        p.picture({180, 36, 90, 70}, "🎃").hit = false;
    };
}

void defineOpeners(plat::Library& lib) {
    struct Row {
        const char* cls;
        int n;
        int item;
        const char* caption;
        const char* closed;
        const char* open;
    };
    const Row rows[] = {{"ggbfgghghk_339", 1, 10, "Chest", "🧰", "📭"},
                        {"gybfvbgg_283", 2, 20, "Drawer", "🗃️", "📂"},
                        {"htytyhf_297", 5, 24, "Cupboard", "🗄️", "🚪"}};
    for (const Row& r : rows) {
        OpenerSpec s = OpenerSpec::movefun(r.n, 8);
        s.opening.rewards = {reward(r.item, 120, 80)};
        s.look = {.w = 320, .h = 220, .caption = r.caption, .emoji = r.closed, .openEmoji = r.open};
        defineOpener(lib, r.cls, s);
    }
}

void defineExit(plat::Library& lib) {
    // The door takes the key and sends the scene to the hall with input kept off.
    ReactClipSpec door{.flag = "finalkey_hitted"};
    door.opening = {.frames = 23, .lockFrame = 2, .holdLock = true, .goScene = "main1", .keepLock = true};
    door.children = {area(lib, "bfbcopy_353", "khit", "a key", 1, 1)};
    door.look = targetLook(
        "Door",
        [](const GameMc&, const FamilyClip& c) -> Shown {
            if (c.atEnd()) return {"🚪", "Unlocked"};
            if (c.currentFrame() > 1) return {"🗝️", "The key turns..."};
            return {"🚪", "Locked. Its keyhole wants a key."};
        },
        kW, 360);
    defineReactClip(lib, "bfbcopy_353", door);

    // In the hall the way out opens from "aa" and the level ends 500 ms after its last frame.
    ExitClipSpec exit;
    exit.finalFlag = "finalkey_hitted";
    exit.trigger = Trigger::Code;
    exit.frames = 73;
    exit.delayMs = 500;
    exit.replayOnEntry = true;
    exit.look = {.w = 180, .h = 160, .caption = "The way out", .emoji = "🚪", .openEmoji = "🌅"};
    defineExitClip(lib, "bfb_92", exit);
    lib.extend("bfb_92").labels[2] = "aa";
}

} // namespace

void hammercheck(GameMc& g) {
    checkTool(
        g, {.item = 7, .useFlags = {"hammer_hitted1", "hammer_hitted2", "hammer_hitted3", "hammer_hitted4"}});
}

void defineProps(plat::Library& lib) {
    defineStagedTargets(lib);
    defineSkulls(lib);
    defineReactions(lib);
    defineOpeners(lib);
    defineExit(lib);
}

} // namespace level13
