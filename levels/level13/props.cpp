// The level's clips other than the dial locks: the staged targets (the dotted
// pumpkin, the cup, the book, the ants), the skull holder with its four skulls,
// the reactions, the three openers, the button pumpkin, and the exit over the
// door and the hall.

#include "levels/level13/level.h"

#include "engine/game_mc.h"
#include "engine/scenery.h"

#include <algorithm>
#include <cmath>

namespace level13 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kW = 480, kH = 300;
constexpr plat::Rect kHit = {280, 60, 170, 150};
constexpr int kCamphor = 21;

struct Shown {
    std::string emoji, text;
};
using StateFn = std::function<Shown(const GameMc&, const FamilyClip&)>;

// A target's look: the state's picture standing large in the close-up with
// its shadow, what it is now written under it. The size is the clip's, so
// the family's click tags stand beneath it.
Look targetLook(StateFn state, double w = kW, double h = kH) {
    Look lk{.w = w, .h = h};
    lk.draw = [state, w, h](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (!g) return;
        Shown s = state(*g, fc);
        look::Decor d(p);
        double size = std::min(w * 0.6, h - 70);
        plat::Rect pic{(w - size) / 2, 8, size, size};
        d.shadow(plat::Painter::ellipsePoints(
                     {pic.x + size * 0.12, pic.bottom() - size * 0.1, size * 0.76, size * 0.16}),
                 Color::rgb(0x000000, 90), 10);
        p.picture(pic, s.emoji);
        look::caption(p, w, h, s.text);
        if (fc.stageIndex() < 0 && !fc.atEnd()) {
            double f = double(c.currentFrame()) / fc.def().opening.frames;
            d.rect({10, h - 8, (w - 20) * f, 5}, look::kGold);
        }
    };
    return lk;
}

// A drop area of a target: the thing itself, or the fitting it has there.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, int from, int to,
                     plat::Rect at = kHit, DropAreaKind kind = DropAreaKind::Bare) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind}, at.x, at.y, from,
                           to);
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
    // The pumpkin stands in the close-up through its stages: dotted and hard,
    // cut open, the camphor in its hollow, burning under its lid, its lid off.
    constexpr plat::Rect kPumpkin = {0, 0, kW + 40, kH + 40};
    plat::Rect hollow = scenery::inside("pumpkin", kPumpkin);
    plat::Rect top{hollow.x - 20, hollow.y - 40, hollow.w + 40, hollow.h + 60};
    pmc2.children = {area(lib, "hnghk_372", "khit", 1, 32, top), area(lib, "hnghk_372", "chit", 33, 39, top),
                     area(lib, "hnghk_372", "mhit", 40, 43, top)};
    pmc2.look = {.w = kW + 40, .h = kH + 60};
    pmc2.look.draw = [kPumpkin, hollow](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        int f = c.currentFrame();
        bool lit = fc.atEnd() || f >= 44, open = fc.atEnd() || (f >= 33 && f < 44) || f >= 78;
        scenery::drawPiece(p, "pumpkin", kPumpkin, {.open = open, .lit = lit, .full = true});
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        // The camphor lies in the hollow until it burns.
        if (f >= 40 && f < 44 && g)
            look::itemPicture(p, g->config(), kCamphor,
                              {hollow.x + hollow.w / 2 - 36, hollow.y - 40, 72, 72});
    };
    defineStagedClip(lib, "hnghk_372", pmc2);

    // ---- the cup: the right sugar, then the spoon; it gives the sweet milk
    StagedClipSpec cup;
    cup.stages = {drop(1, "", "orgsugar_hitted"), drop(4, "a2", "spoon_hitted")};
    cup.opening = {.frames = 88, .label = "a3", .rewards = {reward(26)}};
    cup.children = {area(lib, "vbbght_355", "shit", 1, 87)};
    cup.look = targetLook([](const GameMc&, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (c.atEnd()) return {"🍼", "Sweet milk, stirred"};
        if (f == 1) return {"🥛", "Plain milk"};
        if (f == 4) return {"🥛", "Sugar in, not stirred"};
        return {"🥄", "Stirring..."};
    });
    defineStagedClip(lib, "vbbght_355", cup);

    // ---- the book: three clicks, then the inked feather
    StagedClipSpec book;
    book.stages = {click(1, "", "open6", "movefun6", "Open"), click(8, "a2", "open7", "movefun7", "Turn"),
                   click(13, "a3", "open8", "movefun8", "Turn"), drop(21, "a4", "readyfeather_hitted")};
    book.opening = {.frames = 72};
    book.children = {area(lib, "sprite9copy2_379", "fhit", 21, 21)};
    book.look = targetLook([](const GameMc&, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (c.atEnd()) return {"📖", "Signed"};
        if (f == 1) return {"📕", "A closed book"};
        if (f == 8) return {"📖", "Page one is blank"};
        if (f == 13) return {"📖", "Page two is blank"};
        if (f == 21) return {"✍️", "\"Sign here\""};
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
    ants.children = {area(lib, "rh_324", "shit", 1, 4), {"rh_324.cc", "cc", 76, 76, 150, 200}};
    ants.look = targetLook([](const GameMc&, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (c.atEnd()) return {"🐜", "They left a sweeter sugar"};
        if (f == 1) return {"🐜", "Hungry ants"};
        if (f == 5) return {"🐜", "Busy with the sugar"};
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
        // The skull as it looks in the strip; smashed, a heap of bone-white shards.
        s.look.draw = [emoji](const Clip& c, plat::Painter& p) {
            int f = c.currentFrame();
            look::Decor d(p);
            if (f == 1) {
                d.shadow(plat::Painter::ellipsePoints({18, 80, 64, 14}), Color::rgb(0x000000, 100), 6);
                d.picture({10, 6, 80, 80}, emoji);
            } else if (f < 21) {
                d.picture({10, 10, 80, 80}, "💥");
            } else {
                d.shadow(plat::Painter::ellipsePoints({14, 78, 72, 14}), Color::rgb(0x000000, 90), 6);
                const Color bone = Color::rgb(0xE8E0CC), edge = Color::rgb(0x8A8270);
                d.polygon({{20, 84}, {34, 64}, {46, 84}}, bone, edge, 1.5);
                d.polygon({{40, 86}, {52, 58}, {66, 70}, {62, 86}}, bone, edge, 1.5);
                d.polygon({{60, 86}, {74, 72}, {84, 86}}, bone, edge, 1.5);
                d.polygon({{30, 88}, {38, 78}, {48, 88}}, Color::rgb(0xD4CCB6), edge, 1);
            }
        };
        defineStagedClip(lib, skulls[k], s);
        classes.push_back(skulls[k]);
    }
    // The hammer is dropped onto the row of skulls.
    defineDropArea(lib, "gbggfhg_360.hhit", {.area = {0, 0, 450, 120}, .kind = DropAreaKind::Bare});
    definePieceDisplay(lib, "gbggfhg_360",
                       {.pieceFlags = {"skull_taken1", "skull_taken2", "skull_taken3", "skull_taken4"},
                        .partPrefix = "s",
                        .pieceClasses = classes,
                        .children = {{"gbggfhg_360.hhit", "hhit", 1, 1, 0, 0}},
                        .pieceSize = 100});
}

void defineReactions(plat::Library& lib) {
    ReactClipSpec blood{.flag = "feather_hitted"};
    blood.opening = {.frames = 40, .rewards = {reward(28)}};
    blood.children = {area(lib, "bfgghy_351", "fhit", 1, 1)};
    blood.look = targetLook([](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🩸", "The quill is inked"};
        if (c.currentFrame() > 1) return {"🪶", "Dipping..."};
        return {"🩸", "Fresh red ink"};
    });
    defineReactClip(lib, "bfgghy_351", blood);

    ReactClipSpec cat{.flag = "readycup_hitted"};
    cat.opening = {.frames = 58};
    // An empty saucer before the cat.
    cat.children = {area(lib, "bgbgjh_253", "chit", 1, 1, {300, 190, 130, 60}, DropAreaKind::Plate)};
    cat.look = targetLook(
        [](const GameMc&, const FamilyClip& c) -> Shown {
            if (c.atEnd()) return {"😸", "Fed and purring"};
            if (c.currentFrame() > 1) return {"🐈", "Lapping..."};
            return {"😾", "A grumpy cat"};
        },
        460, 300);
    defineReactClip(lib, "bgbgjh_253", cat);

    ReactClipSpec box{.flag = "crowbar_hitted"};
    box.opening = {.frames = 26, .rewards = {reward(7)}};
    // The box near, nailed shut: the crowbar goes in the gap under its lid.
    plat::Rect crate = nearOf("woodbox");
    box.look = {.w = crate.w, .h = crate.h, .piece = "woodbox"};
    box.children = {area(lib, "fgrg_334", "chit", 1, 1, {crate.w * 0.3, crate.h * 0.22, crate.w * 0.4, 44},
                         DropAreaKind::Slot)};
    defineReactClip(lib, "fgrg_334", box);

    ReactClipSpec rod{.flag = "cuttingplier_hitted"};
    rod.opening = {.frames = 19, .rewards = {reward(27)}};
    rod.children = {area(lib, "hnjhjhk_358", "chit", 1, 1)};
    rod.look = targetLook([](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🪛", "Cut into a crowbar"};
        if (c.currentFrame() > 1) return {"✂️", "Cutting..."};
        return {"🦯", "A long iron rod"};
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
    pumpkin.children.push_back(area(lib, "ButtonPumpkin", "bhit", 1, 1, {40, 90, 380, 100}));
    pumpkin.scripts[1] = [](Clip& c) { c.stop(); };
    // A big pumpkin, its four button holes along its face.
    pumpkin.draw = [](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "pumpkin", {-10, -40, 540, 360});
    };
}

void defineOpeners(plat::Library& lib) {
    // Each drawn near as the piece it is; opened, its item lies inside.
    struct Row {
        const char* cls;
        int n;
        int item;
        const char* piece;
    };
    const Row rows[] = {{"ggbfgghghk_339", 1, 10, "chest"},
                        {"gybfvbgg_283", 2, 20, "drawers"},
                        {"htytyhf_297", 5, 24, "cabinet"}};
    for (const Row& r : rows) {
        OpenerSpec s = OpenerSpec::movefun(r.n, 8);
        s.opening.rewards = {reward(r.item)};
        plat::Rect near = nearOf(r.piece);
        s.look = {.w = near.w, .h = near.h, .caption = "", .piece = r.piece};
        defineOpener(lib, r.cls, s);
    }
}

void defineExit(plat::Library& lib) {
    // The door takes the key and sends the scene to the hall with input kept off.
    ReactClipSpec door{.flag = "finalkey_hitted"};
    door.opening = {.frames = 23, .lockFrame = 2, .holdLock = true, .goScene = "main1", .keepLock = true};
    // The cellar's door near, its keyhole under the handle.
    plat::Rect near = nearOf("door");
    door.look = {.w = near.w, .h = near.h, .piece = "door"};
    door.children = {
        area(lib, "bfbcopy_353", "khit", 1, 1, {near.w * 0.66, near.h * 0.5, 48, 64}, DropAreaKind::Keyhole)};
    defineReactClip(lib, "bfbcopy_353", door);

    // In the hall the way out opens from "aa" and the level ends 500 ms after its last frame.
    ExitClipSpec exit;
    exit.finalFlag = "finalkey_hitted";
    exit.trigger = Trigger::Code;
    exit.frames = 73;
    exit.delayMs = 500;
    exit.replayOnEntry = true;
    exit.look = {.w = kExitBox.w, .h = kExitBox.h, .piece = "door"};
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
