// Level 23's props: the eight pick-ups lying in close-ups, four hatches that
// open with a click, the targets (the skull, the book, the fire), the crate, the
// syrup tin and the scale on the staged shell, the sword hooks and the chest
// (slot sets), the sword case and the exit. Each is drawn as the thing it is.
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

#include <algorithm>
#include <map>

namespace level23 {

using namespace engine;
using plat::Clip;
using plat::Color;
using plat::Rect;

namespace {

// A drop area over what its owner draws there itself (an eye socket, a
// crate's lid, the flames): it writes nothing and shows only the outline every
// drop area shows while an item is dragged.
plat::Placement over(plat::Library& lib, const std::string& owner, const std::string& name, Rect at,
                     int from = 1, int to = 1) {
    const Color clear = Color::rgb(0x000000, 1);
    return kit::dropAreaOn(
        lib, owner, name,
        {.area = {0, 0, at.w, at.h}, .fill = clear, .stroke = clear, .kind = DropAreaKind::Bare}, at.x, at.y,
        from, to);
}

// A lock's code on a card that shows on a prop's last frame.
void defineCode(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    const CycleDialSpec& l = dialLock(lock);
    plat::ClipClass& k = lib.define(cls);
    k.init = [](Clip& c) { c.mouseEnabled = false; };
    k.draw = [&l, title](const Clip&, plat::Painter& p) {
        look::paper(p, 300, 120, title,
                    {.headingY = 8, .headingH = 26, .headingSize = 18, .ground = look::ClueGround::Card});
        look::answerDials(p, l, 60, 78, 24, 60);
    };
}

// The part `part` of the staged clip `cls` drawn as the clip itself (the
// closed tin, the pinned scale, the shut crest) where the family stands
// its tag: the thing is what the player presses.
void pressTheThing(plat::Library& lib, const std::string& cls, const std::string& part, plat::DrawFn draw) {
    lib.extend(cls + "." + part + "1").draw = std::move(draw);
    for (plat::Placement& child : lib.extend(cls).children)
        if (child.name == part) child.x = child.y = 0;
}

// The places of slot set `cls` moved `dx` across (the family lines them up
// from its left edge), with the drop area over them.
void shiftPlaces(plat::Library& lib, const std::string& cls, const std::string& prefix, int count,
                 double dx) {
    for (plat::Placement& child : lib.extend(cls).children)
        for (int k = 1; k <= count; ++k)
            if (child.name == prefix + std::to_string(k)) child.x += dx;
}

void defineHatches(plat::Library& lib) {
    const char* const classes[] = {"Sprite268copy_169", "Sprite268copy2_199", "Sprite268copy3_201",
                                   "Sprite268copy4_203"};
    for (int n = 1; n <= 4; ++n) {
        OpenerSpec s = OpenerSpec::movefun(n, 4);
        s.look = {.w = kHatchW, .h = kHatchH, .piece = "flap"};
        defineOpener(lib, classes[n - 1], s);
    }
}

void defineTargets(plat::Library& lib) {
    // The skull on its side table: the stone set in its empty eye shows the
    // skull chest's code beside it.
    defineCode(lib, "skullCode", "sacopy_185", "SKULL CHEST");
    const SkullStand at = skullStand();
    // Its empty eye, where the skull's body puts it (as the library draws a skull).
    const double u = std::min(at.skull.w, at.skull.h) / 100;
    const Rect body{at.skull.x + 4 * u, at.skull.y + 2 * u, at.skull.w - 8 * u, at.skull.h - 8 * u};
    const Rect eye{body.x + body.w * 0.56, body.y + body.h * 0.38, body.w * 0.28, body.h * 0.22};
    defineReactClip(
        lib, "AEWA_177",
        {.flag = "stone_hitted",
         .opening = {.frames = 79},
         .look = {.w = at.w,
                  .h = at.h,
                  .draw =
                      [at](const Clip& c, plat::Painter& p) {
                          scenery::drawPiece(p, "sidetable", at.table);
                          scenery::drawPiece(p, "skull", at.skull, {.full = c.currentFrame() > 1});
                      }},
         .children = {over(lib, "AEWA_177", "shit", eye), {"skullCode", "code", 79, 79, at.w + 40, 40}}});

    // The locked book: the key turns in its clasp and it opens on the button inside.
    defineReactClip(
        lib, "Symbol29copy_212",
        {.flag = "key_hitted",
         .opening = {.frames = 33, .rewards = {Reward::of(21, 0, 0, 80)}},
         .look = {.w = kBookW, .h = kBookH, .piece = "booksafe"},
         .children = {kit::dropAreaOn(lib, "Symbol29copy_212", "khit",
                                      {.area = {0, 0, 60, 80}, .kind = DropAreaKind::Keyhole}, 108, 140)}});

    // The fire burns all along: the tumbler of syrup set in it melts down to the button.
    Reward button = Reward::of(19, kFireW / 2, kFireH - 70, 70);
    button.pickUp.lying = true;
    defineReactClip(
        lib, "czxzz_49",
        {.flag = "readyglass_hitted",
         .opening = {.frames = 42, .rewards = {button}},
         .look = {.w = kFireW,
                  .h = kFireH,
                  .draw =
                      [](const Clip&, plat::Painter& p) {
                          scenery::drawPiece(p, "fireplace", {0, 0, kFireW, kFireH}, {.lit = true});
                      }},
         .children = {
             over(lib, "czxzz_49", "ghit", {kFireW * 0.32, kFireH * 0.45, kFireW * 0.36, kFireH * 0.4})}});

    // The sword case: the ring lock opens it on the sword lying inside.
    const scenery::Kind& cab = scenery::kind("display");
    defineReactClip(lib, "rhset_27",
                    {.flag = "puzzlesolved4",
                     .opening = {.frames = 15, .rewards = {Reward::of(8, 0, 0, 110)}},
                     .look = {.w = kCaseH * cab.w / cab.h, .h = kCaseH, .piece = "display"}});
}

// The sword hooks: a wooden plaque with two hooks, a sword hanging from each
// once placed; the weight lies on its foot once both hang there.
constexpr double kSwordSize = 120, kHooksW = 300, kHooksH = 340;

void drawPlaque(plat::Painter& p, Rect r) {
    look::Decor d(p);
    d.rect({r.x + 8, r.y + 10, r.w, r.h}, Color::rgb(0x000000, 60), {}, 0, 14);
    p.linear(plat::Painter::corners(r), {r.x, r.y}, Color::rgb(0x9A6A40), {r.right(), r.bottom()},
             Color::rgb(0x6E4A30))
        .hit = false;
    d.rect(r, {}, Color::rgb(0x4A3020), 4, 14);
    d.rect({r.x + 14, r.y + 14, r.w - 28, r.h - 28}, {}, Color::rgb(0x8A5C36), 2, 10);
}

void defineHolders(LevelConfig& c, plat::Library& lib) {
    const double gap = 12, row = 2 * (kSwordSize + gap) + gap;
    const double dx = (kHooksW - row) / 2;
    addSlotSet(c, lib, "rahe_154",
               {.scene = "zoom12",
                .holder = "smc",
                .hitPart = "shit",
                .flagPrefix = "sword_hitted",
                .count = 2,
                .choice = PlaceChoice::NextFree,
                .items = {"i8", "i9"},
                .completion = SetCompletion::PlayNow,
                .opening = {.frames = 15, .rewards = {Reward::of(10, kHooksW / 2, kHooksH - 50, 72)}},
                .look = {.w = kHooksW, .h = kHooksH},
                .placeSize = kSwordSize,
                .children = {kit::dropAreaOn(
                    lib, "rahe_154", "shit",
                    {.area = {0, 0, row - 2 * gap, 60}, .kind = DropAreaKind::Hook, .count = 2}, dx + gap, 40,
                    1, 15)}});
    shiftPlaces(lib, "rahe_154", "s", 2, dx);
    // The places hang from the hooks, not along the foot.
    for (plat::Placement& child : lib.extend("rahe_154").children)
        if (child.name == "s1" || child.name == "s2") child.y = 96;
    lib.extend("rahe_154").draw = [](const Clip&, plat::Painter& p) {
        drawPlaque(p, {0, 0, kHooksW, kHooksH});
    };

    // The chest: three empty sockets along its front, each button placed showing in its socket.
    const double size = 84, row3 = 3 * (size + gap) + gap, cx = (kChestW - row3) / 2;
    const Rect in = scenery::inside("chest", {0, 0, kChestW, kChestH});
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
                .opening = {.frames = 18, .rewards = {Reward::of(20, in.x + in.w / 2, in.bottom() - 50, 80)}},
                .look = {.w = kChestW, .h = kChestH},
                .placeSize = size,
                .children = {over(lib, "_8743594344copy_157", "whit",
                                  {cx, kChestH - size - 42, row3, size + 24}, 1, 18)}});
    shiftPlaces(lib, "_8743594344copy_157", "w", 3, cx);
    lib.extend("_8743594344copy_157").draw = [cx, gap, size](const Clip& k, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(k);
        scenery::drawPiece(p, "chest", {0, 0, kChestW, kChestH}, {.open = fc.atEnd()});
        if (fc.atEnd()) return;
        for (int n = 0; n < 3; ++n)
            scenery::drawFitting(
                p, scenery::Fitting::Socket,
                {cx + gap + n * (size + gap) - 3, kChestH - 30 - size - 3, size + 6, size + 6});
    };
}

// The scale: a brass pin holds its beam until it is drawn out; then each
// weight stands on its left pan, and the fourth brings out the card of the
// scale safe's code.
Rect scaleBox() {
    return {0, 60, kScaleW, kScaleH - 60};
}

void drawWeights(plat::Painter& p, int n, const std::string& picture) {
    look::Decor d(p);
    const Rect box = scaleBox();
    const double panX = box.x + box.w * 0.2, panY = box.y + box.h * 0.52;
    // Each weight placed keeps its picture: two side by side on the pan, two more on them.
    for (int k = 0; k < n; ++k)
        d.picture({panX - 60 + (k % 2) * 60, panY - 58 - (k / 2) * 44, 60, 60}, picture);
}

void defineScale(plat::Library& lib) {
    defineCode(lib, "scaleCode", "ewaaje_57", "SCALE SAFE");
    StagedClipSpec scale{
        .stages = {{.frame = 1, .flag = "open5", .trigger = Trigger::Click, .handler = "movefun5"}},
        .opening = {.frames = 57, .label = "a6"},
        .children = {{"scaleCode", "code", 57, 57, 80, -150}}};
    const int stops[] = {14, 28, 39, 51};
    for (int k = 0; k < 4; ++k) {
        scale.stages.push_back({.frame = stops[k],
                                .label = "a" + std::to_string(k + 2),
                                .flag = "weight_hitted" + std::to_string(k + 1),
                                .trigger = Trigger::Drop,
                                .hitPart = "whit"});
    }
    scale.children.push_back(over(lib, "sr_189", "whit", {10, 180, 150, 90}, 14, 51));
    scale.look = {.w = kScaleW, .h = kScaleH, .draw = [stops](const Clip& c, plat::Painter& p) {
                      int f = c.currentFrame(), n = 0;
                      if (f < 2) return; // the pin part draws it
                      for (int k = 1; k < 4; ++k)
                          if (f >= stops[k]) n = k;
                      if (f >= 57) n = 4;
                      scenery::drawPiece(p, "scale", scaleBox(), {.full = n == 4});
                      // The weights are alike but for their badges: the first one's picture stands for all.
                      const GameMc* g = gameOf(c);
                      drawWeights(p, n, g ? g->config().items[9].emoji : std::string());
                  }};
    defineStagedClip(lib, "sr_189", scale);
    pressTheThing(lib, "sr_189", "mc", [](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "scale", scaleBox());
        // The pin through the beam by its pivot.
        const Rect box = scaleBox();
        look::Decor d(p);
        double x = box.x + box.w / 2 + 24, y = box.y + box.h * 0.14;
        d.rect({x, y - 6, 60, 12}, Color::rgb(0xD9A94A), Color::rgb(0x6B4F2A), 2, 6);
        d.circle(x + 62, y, 12, Color::rgb(0xD9A94A), Color::rgb(0x6B4F2A), 2);
    });
}

// The crate, screwed shut: its screws come out for the tool, then the hammer
// knocks its lid off on the clue paper inside.
void defineCrate(plat::Library& lib) {
    const Rect near = kit::nearBox({.kind = "crate"});
    const double w = near.w, h = near.h;
    defineStagedClip(
        lib, "ghgfcopy_146",
        {.stages = {{.frame = 1, .flag = "tool_hitted", .trigger = Trigger::Drop, .hitPart = "thit"},
                    {.frame = 11,
                     .label = "a2",
                     .flag = "hammer_hitted",
                     .trigger = Trigger::Drop,
                     .hitPart = "hhit"}},
         .opening = {.frames = 60, .rewards = {Reward::of(7, 0, 0, 100)}},
         .look = {.w = w, .h = h, .piece = "crate"},
         .children = {kit::dropAreaOn(lib, "ghgfcopy_146", "thit",
                                      {.area = {0, 0, w * 0.7, 44}, .kind = DropAreaKind::Screw, .count = 4},
                                      w * 0.12, h * 0.3),
                      over(lib, "ghgfcopy_146", "hhit", {w * 0.1, h * 0.2, w * 0.75, h * 0.5}, 11, 11)}});
}

// The syrup tin, its lid pressed on: a click lifts the lid; the
// tumbler dipped in it comes out full.
void defineSyrupTin(plat::Library& lib) {
    const double w = kTargetW, h = kTargetH;
    const Rect tin = {0, 0, h * 70 / 60, h};
    Reward full = Reward::of(18, w - 50, h - 50, 80);
    full.pickUp.lying = true;
    defineStagedClip(
        lib, "sjrt_159",
        {.stages = {{.frame = 1, .flag = "open6", .trigger = Trigger::Click, .handler = "movefun6"},
                    {.frame = 20,
                     .label = "a2",
                     .flag = "glass_hitted",
                     .trigger = Trigger::Drop,
                     .hitPart = "ghit"}},
         .opening = {.frames = 56, .rewards = {full}},
         .look = {.w = w,
                  .h = h,
                  .draw =
                      [tin](const Clip& c, plat::Painter& p) {
                          if (c.currentFrame() > 1)
                              scenery::drawPiece(p, "painttin:gold", tin, {.open = true});
                      }},
         .children = {over(lib, "sjrt_159", "ghit", {tin.w * 0.08, tin.h * 0.14, tin.w * 0.58, tin.h * 0.3},
                           20, 20)}});
    pressTheThing(lib, "sjrt_159", "mc",
                  [tin](const Clip&, plat::Painter& p) { scenery::drawPiece(p, "painttin:gold", tin); });
}

// The exit: the crest, shut on its clasp; opened, a plate to write on with its OK.

void drawCrest(plat::Painter& p, bool open) {
    look::Decor d(p);
    const double cx = kCrestW / 2;
    plat::Path shield;
    shield.moveTo({cx - 200, 10});
    shield.lineTo({cx + 200, 10});
    shield.lineTo({cx + 200, 170});
    shield.quadTo({cx + 190, 300}, {cx, 370});
    shield.quadTo({cx - 190, 300}, {cx - 200, 170});
    std::vector<plat::Point> o = shield.points();
    p.shadow(o, Color::rgb(0x000000, 80), 10).hit = false;
    auto& fill = p.linear(o, {cx - 200, 10}, Color::rgb(0x3A5A9A), {cx + 200, 370}, Color::rgb(0x1E2E5A));
    fill.hit = !open;
    d.polygon(o, {}, Color::rgb(0xD9A94A), 8);
    if (!open) {
        // The crown on it and its clasp across the middle.
        d.picture({cx - 70, 40, 140, 140}, "👑");
        d.rect({cx - 26, 206, 52, 64}, Color::rgb(0xD9A94A), Color::rgb(0x6B4F2A), 3, 8);
        d.circle(cx, 230, 9, Color::rgb(0x3A2A1A));
        return;
    }
    d.rect({cx - 170, 90, 340, 190}, Color::rgb(0xF4EEDC), Color::rgb(0x9A8A70), 3, 10);
}

void defineExit(plat::Library& lib) {
    defineEntryField(lib, "exitField", 320, 48, 24);
    plat::ClipClass& ok = lib.define("exitOk");
    ok.init = [](Clip& k) { k.buttonMode = true; };
    ok.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 100, 48}, Color::rgb(0x4CAF50), look::kDialRim, 3, 10);
        look::Decor(p).text({0, 0, 100, 48}, "OK", 22, look::kInk, plat::Align::Center, true);
    };
    plat::ClipClass& prompt = lib.define("exitPrompt");
    prompt.init = [](Clip& k) { k.mouseEnabled = false; };
    prompt.draw = [](const Clip&, plat::Painter& p) {
        look::note(p, {0, 0, 320, 60}, "Write any word on the crest, then press OK", 20, look::kPaper);
    };
    defineStagedClip(
        lib, "_ClipGroup__207",
        {.stages = {{.frame = 1, .flag = "open7", .trigger = Trigger::Click, .handler = "movefun7"},
                    {.frame = 6,
                     .label = "a2",
                     .trigger = Trigger::Text,
                     .part = "okBut",
                     .handler = "okfun",
                     .sound = false,
                     .textField = "wtxt"}},
         .opening = {.frames = 64, .holdLock = true, .ending = Ending::Exit, .exitDelayMs = 500},
         .look = {.w = kCrestW,
                  .h = kCrestH,
                  .draw =
                      [](const Clip& c, plat::Painter& p) {
                          if (c.currentFrame() > 1) drawCrest(p, true);
                      }},
         .children = {{"exitPrompt", "prompt", 6, 6, kCrestW / 2 - 160, 104},
                      {"exitField", "wtxt", 6, 6, kCrestW / 2 - 160, 170},
                      {"exitOk", "okBut", 6, 6, kCrestW / 2 - 50, 226}}});
    pressTheThing(lib, "_ClipGroup__207", "mc", [](const Clip&, plat::Painter& p) { drawCrest(p, false); });
}

} // namespace

SkullStand skullStand() {
    const scenery::Kind& table = scenery::kind("sidetable");
    SkullStand at;
    at.w = 280;
    const double tableH = at.w * table.h / table.w, skullW = 200, skullH = skullW * 76 / 70;
    // The skull's foot a little into the table's top, where a thing stands on it.
    at.skull = {(at.w - skullW) / 2, 0, skullW, skullH};
    at.table = {0, skullH - 10 - tableH * table.topAt, at.w, tableH};
    at.h = at.table.bottom();
    return at;
}

std::vector<Prop> hatches(const std::string& left, const std::string& right, const std::string& leftName,
                          const std::string& rightName) {
    const double y = 320 - kHatchH / 2;
    return {{left, leftName, 542 - 60 - kHatchW, y}, {right, rightName, 542 + 60, y}};
}

std::vector<Prop> swordWall() {
    const scenery::Kind& cab = scenery::kind("display");
    return {{"rahe_154", "smc", 170, 150},
            {"rhset_27", "rack", 800 - kCaseH * cab.w / cab.h / 2, kFloorY + 20 - kCaseH}};
}

const kit::ScenePickUp& scenePickUp(int item) {
    static const std::map<int, kit::ScenePickUp> pickUps = [] {
        std::map<int, kit::ScenePickUp> m;
        for (int k : {3, 4, 6, 9, 11, 13, 14, 17})
            m[k] = {.item = k,
                    .holderClass = "pick" + std::to_string(k),
                    .copyClass = "pick" + std::to_string(k) + "copy",
                    .size = 90,
                    .lying = true};
        return m;
    }();
    return pickUps.at(item);
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    for (int k : {3, 4, 6, 9, 11, 13, 14, 17})
        kit::defineScenePickUp(lib, scenePickUp(k));
    defineHatches(lib);
    defineTargets(lib);
    defineHolders(c, lib);
    defineScale(lib);
    defineCrate(lib);
    defineSyrupTin(lib);
    defineExit(lib);
}

} // namespace level23
