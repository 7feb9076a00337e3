// The level's mechanical clips: eight openers (the hall door among them), the
// staged targets (the glue cabinet with its mirror, the key box, the key
// holder, the phone, the drawer with its handle), the reactions (tool board,
// car, box), the exit with its four button places, and the link.

#include "levels/level11/level.h"

#include <algorithm>

namespace level11 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kW = 480, kH = 300;
// Where a target's drop area stands: the right part of its panel.
constexpr plat::Rect kHit = {280, 60, 170, 150};

// What a target shows in its present state: a pictogram and a line of text.
struct Shown {
    std::string emoji, text;
};
using StateFn = std::function<Shown(const GameMc&, const FamilyClip&)>;

plat::DrawFn drawTarget(std::string title, StateFn state, double w = kW, double h = kH) {
    return [title, state, w, h](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (!g) return;
        Shown s = state(*g, fc);
        look::card(p, w, h, "", title, s.text, fc.atEnd());
        p.picture({30, 56, 190, 190}, s.emoji).hit = false;
        if (fc.stageIndex() < 0 && !fc.atEnd()) {
            double f = double(c.currentFrame()) / fc.def().opening.frames;
            p.rect({10, h - 8, (w - 20) * f, 5}, look::kGold).hit = false;
        }
    };
}

// A drop area in the middle of the target's right part, drawn as what it is
// (a keyhole, a slot, a screw head), with nothing written on it.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, DropAreaKind kind,
                     int from, int to) {
    constexpr double s = 110;
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, s, s}, .kind = kind}, kHit.x + (kHit.w - s) / 2,
                           kHit.y + (kHit.h - s) / 2, from, to);
}

// The hall door, drawn in the back wall.
const plat::Rect kDoor{0, 0, kDoorBox.w, kDoorBox.h};

// The card lying in an opened cabinet: the number of the button it stands for.
void defineCabinetCard(plat::Library& lib, const std::string& className, std::string number) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [number](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.shadow(plat::Painter::corners({4, 6, 70, 90}), Color::rgb(0x000000, 90), 5);
        d.rect({0, 0, 70, 90}, look::kPaper, look::kPaperEdge, 2, 6);
        d.text({0, 8, 70, 74}, number, 52, look::kDark, plat::Align::Center, true);
    };
}

// The garage door: a roller door of steel slats in its frame, rolling up as the
// exit plays and showing the daylight behind it, and beside it the plate that
// holds the four button sockets (drawn by their places).
plat::DrawFn drawGarageDoor(double w, double h) {
    return [w, h](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        double up =
            fc.atEnd() ? 1 : std::clamp((c.currentFrame() - 1.0) / (fc.def().opening.frames - 1.0), 0.0, 1.0);
        look::Decor d(p);
        p.rect({0, 0, w, h}, Color::rgb(0x000000, 1), {}, 0,
               0); // what takes the drop of nothing: the whole clip
        plat::Rect frame{10, 16, w * 0.5, h - 26},
            way{frame.x + 10, frame.y + 10, frame.w - 20, frame.h - 10};
        d.shadow(plat::Painter::corners({frame.x + 4, frame.y + 6, frame.w, frame.h}),
                 Color::rgb(0x000000, 90), 6);
        d.rect(frame, Color::rgb(0x5A5E62), Color::rgb(0x2E3236), 2, 2);
        // Daylight behind the door.
        d.linear(plat::Painter::corners(way), {0, way.y}, Color::rgb(0xBFE6FF), {0, way.bottom()},
                 Color::rgb(0x9CD67A));
        double shut = way.h * (1 - up);
        const int slats = 9;
        for (int k = 0; k < slats; ++k) {
            double sh = way.h / slats, y = way.y + shut - (slats - k) * sh;
            if (y + sh <= way.y) continue;
            double top = std::max(y, way.y);
            d.linear(plat::Painter::corners({way.x, top, way.w, y + sh - top}), {0, y}, Color::rgb(0xB8BEC4),
                     {0, y + sh}, Color::rgb(0x7E868E));
            d.line({way.x, y + sh}, {way.right(), y + sh}, Color::rgb(0x4A5056), 1.5);
        }
        if (up < 0.05)
            d.rect({way.x + way.w / 2 - 24, way.bottom() - 22, 48, 8}, Color::rgb(0x3A3E42), {}, 0, 3);
        // The plate of the button sockets.
        d.shadow(plat::Painter::rounded({258, 30, 190, 178}, 10), Color::rgb(0x000000, 80), 5);
        d.rect({254, 26, 190, 178}, Color::rgb(0x8A9096), Color::rgb(0x4A5056), 2, 10);
    };
}

// The last frame of a staged clip carries a label of its own ("a3").
void labelLast(plat::Library& lib, const std::string& cls, int frame, const std::string& label) {
    plat::ClipClass& c = lib.extend(cls);
    c.frames = frame;
    c.labels[frame] = label;
}

Reward reward(int item, const char* flag, double x = 300, double y = 110, const char* handler = "") {
    return {.pickUp = {.item = item, .flag = flag, .handler = handler, .size = 90}, .x = x, .y = y};
}

struct OpenerRow {
    const char* className;
    int n; // movefun + n
    const char* flag;
    int frames; // its last frame; input comes back on the one before
    int item;   // its reward, 0: none
    const char* taken;
    const char* piece; // drawn as this piece, opened by a tap on it
    double w, h;
    const char* closed;
    const char* open;
    const char* number; // the card lying in it once open: which button comes when; nullptr: none
};

// The four cabinets that free the press panel show, open, which button comes when.
const OpenerRow kOpeners[] = {
    {"Symbol10_169", 4, "open4", 10, 0, "", "cabinet:red", kCabinet, kCabinet, "", "", "1"},
    {"Symbol9_168", 5, "open5", 11, 0, "", "cabinet:blue", kCabinet, kCabinet, "", "", "2"},
    {"Symbol11_171", 6, "open6", 11, 0, "", "cabinet:green", kCabinet, kCabinet, "", "", "3"},
    {"Symbol12_173", 7, "open7", 10, 0, "", "cabinet:yellow", kCabinet, kCabinet, "", "", "4"},
    {"Symbol21_219", 9, "open9", 9, 14, "cards_taken", "drawers", kCabinet, kCabinet, "", "", nullptr},
    {"Symbol2copy_301", 10, "open10", 7, 0, "", "painttin", kTinW, kTinH, "", "", nullptr},
    {"jkjk_304", 12, "open12", 8, 0, "", "padlock", kLatchW, kLatchH, "", "", nullptr},
};

} // namespace

void defineProps(plat::Library& lib) {
    // ---- openers
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s = OpenerSpec::movefun(r.n, r.frames);
        s.flag = r.flag;
        if (r.item) s.opening.rewards = {reward(r.item, r.taken)};
        s.look = {.w = r.w, .h = r.h, .emoji = r.closed, .openEmoji = r.open, .piece = r.piece};
        if (r.number) {
            std::string card = std::string(r.className) + ".card";
            defineCabinetCard(lib, card, r.number);
            plat::Rect in = scenery::inside(r.piece, {0, 0, r.w, r.h});
            s.children = {{card, "card", r.frames, r.frames, in.x + in.w / 2 - 35, in.bottom() - 96}};
        }
        defineOpener(lib, r.className, s);
    }
    kit::defineDoorway(lib, "WorkshopDoorway", kDoor);
    OpenerSpec door = OpenerSpec::movefun(3, 10);
    door.flag = "open1";
    door.look = {.w = kDoor.w, .h = kDoor.h, .piece = "door"};
    const plat::Point way = kit::doorwayAt(kDoor);
    door.children = {{"WorkshopDoorway", "main2", 10, 10, way.x, way.y}};
    defineOpener(lib, "gbfhh_42", door);

    // ---- reactions with a reward
    // Drawn as the things themselves: the board's screwed plate, the car, the iron
    // box; each reward lies on or in it once it has reacted.
    ReactClipSpec tool{.flag = "tool_hitted"};
    tool.opening = {.frames = 23, .rewards = {reward(2, "bolt_taken1", 0, 0, "takeFun12")}};
    tool.children = {kit::dropAreaOn(lib, "Symbol4_15", "thit",
                                     {.area = {0, 0, 80, 80}, .kind = DropAreaKind::Screw},
                                     kToolBoard.w / 2 - 40, kToolBoard.h / 2 - 50)};
    tool.look = {.w = kToolBoard.w, .h = kToolBoard.h, .piece = "screwpanel"};
    defineReactClip(lib, "Symbol4_15", tool);

    ReactClipSpec car{.flag = "lifter_hitted"};
    car.opening = {.frames = 15, .rewards = {reward(18, "brokenkey_taken2")}};
    // Under the car's middle, where the jack goes.
    car.children = {kit::dropAreaOn(lib, "Symbol31_9", "lhit",
                                    {.area = {0, 0, 110, 44}, .kind = DropAreaKind::Plate},
                                    kCarNear.w / 2 - 55, kCarNear.h - 48)};
    car.look = {.w = kCarNear.w, .h = kCarNear.h, .piece = "car"};
    defineReactClip(lib, "Symbol31_9", car);

    ReactClipSpec box{.flag = "fullkey_hitted"};
    box.opening = {.frames = 14, .rewards = {reward(26, "button_taken3")}};
    // Over the box's own keyhole.
    box.children = {kit::dropAreaOn(lib, "Symbol39_276", "fhit",
                                    {.area = {0, 0, 44, 64}, .kind = DropAreaKind::Keyhole},
                                    kIronBox.w * 0.46 - 22, kIronBox.h * 0.58 - 32)};
    box.look = {.w = kIronBox.w, .h = kIronBox.h, .piece = "strongbox"};
    defineReactClip(lib, "Symbol39_276", box);

    // ---- the glue cabinet: gum, cap, inner door, then the mirror again and again
    StagedClipSpec pmc;
    pmc.stages = {{.frame = 1, .label = "a1", .flag = "gum_hitted", .trigger = Trigger::Drop},
                  {.frame = 7,
                   .label = "a2",
                   .flag = "open2",
                   .trigger = Trigger::Click,
                   .part = "cap",
                   .handler = "movefun2",
                   .caption = "Twist cap"},
                  {.frame = 48,
                   .label = "a3",
                   .flag = "open3",
                   .trigger = Trigger::Click,
                   .part = "gmc",
                   .handler = "movefun3",
                   .caption = "Open door"},
                  {.frame = 54, .label = "a4", .trigger = Trigger::Drop}};
    pmc.opening = {.frames = 87};
    pmc.opening.onLast = [](GameMc& g, Clip& c) {
        g.setFlag("mirror_hitted");
        c.gotoAndStop("a4");
    };
    pmc.onFrame = [](GameMc& g, Clip&, int frame) {
        if (frame == 86) g.visibletrue(4);
    };
    pmc.children = {area(lib, "Symbol5_250", "ghit", DropAreaKind::Slot, 1, 6),
                    area(lib, "Symbol5_250", "mhit", DropAreaKind::Hook, 54, 87),
                    {"MirrorCode", "code", 54, 87, 20, 50}};
    pmc.look.draw = drawTarget("Sealed cabinet", [](const GameMc& g, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (f == 1) return {"🚪", "Its seam is cracked."};
        if (f < 7) return {"🧴", "Gluing..."};
        if (f == 7) return {"🔩", "Sealed. A cap sits on top."};
        if (f < 48) return {"🔩", "..."};
        if (f == 48) return {"🚪", "An inner door."};
        if (f < 54) return {"🚪", "..."};
        if (f == 54)
            return {"💡", g.flag("mirror_hitted") ? "The beam wrote a code on the wall"
                                                 : "A lamp shines at a blank wall. Turn the beam."};
        return {"🪞", "The mirror throws the beam..."};
    });
    defineStagedClip(lib, "Symbol5_250", pmc);

    // ---- the wired box, a metal case: the broken key in its lock, then the plier
    // cuts the wire wound round it, and it opens on the access card
    StagedClipSpec kmc;
    kmc.stages = {{.frame = 1, .flag = "brokenkey_hitted", .trigger = Trigger::Drop},
                  {.frame = 6, .label = "a2", .flag = "cuttingplier_hitted", .trigger = Trigger::Drop}};
    const plat::Rect inCase = scenery::inside("toolcase", kWiredBox);
    kmc.opening = {.frames = 40,
                   .rewards = {{.pickUp = {.item = 11, .flag = "accesscard_taken", .size = 70, .lying = true},
                                .x = inCase.x + inCase.w / 2,
                                .y = inCase.bottom() - 40}}};
    const plat::Rect wire{kWiredBox.w * 0.08, kWiredBox.h * 0.42, kWiredBox.w * 0.76, kWiredBox.h * 0.3};
    kmc.children = {
        kit::dropAreaOn(lib, "Symbol32_188", "khit", {.area = {0, 0, 44, 64}, .kind = DropAreaKind::Keyhole},
                        kWiredBox.w * 0.46 - 22, kWiredBox.h * 0.6 - 32, 1, 5),
        // The wire itself is what the plier cuts: a bare area over it.
        kit::dropAreaOn(lib, "Symbol32_188", "chit",
                        {.area = {0, 0, wire.w, wire.h}, .kind = DropAreaKind::Bare}, wire.x, wire.y, 6, 40)};
    kmc.look.draw = [wire](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        scenery::drawPiece(p, "toolcase", kWiredBox, {.open = fc.atEnd()});
        if (fc.atEnd() || c.currentFrame() < 6) return;
        // The wire wound round the shut case, until the plier has cut it.
        bool cut = c.currentFrame() > 6;
        look::Decor d(p);
        for (int k = 0; k < 3; ++k) {
            double x = wire.x + wire.w * (0.2 + 0.3 * k);
            d.line({x - 14, wire.y}, {x + 14, wire.bottom()}, Color::rgb(0xC8A040), 6);
            if (!cut) d.line({x + 14, wire.y}, {x - 14, wire.bottom()}, Color::rgb(0xA07A28), 6);
        }
        d.line({wire.x, wire.y + wire.h / 2},
               {cut ? wire.x + wire.w * 0.45 : wire.right(), wire.y + wire.h / 2}, Color::rgb(0xD9B45A), 6);
    };
    defineStagedClip(lib, "Symbol32_188", kmc);
    labelLast(lib, "Symbol32_188", 40, "a3");

    // ---- the key holder in the broken key's close-up: the other half, then the glue
    StagedClipSpec key;
    key.stages = {{.frame = 1, .flag = "brokenkey_hitted2", .trigger = Trigger::Drop},
                  {.frame = 7, .label = "a2", .flag = "metalglue_hitted", .trigger = Trigger::Drop}};
    key.opening = {.frames = 25, .rewards = {reward(25, "fullkey_taken")}};
    key.children = {area(lib, "Symbol1copy4_331", "khit", DropAreaKind::Slot, 1, 6),
                    area(lib, "Symbol1copy4_331", "ghit", DropAreaKind::Plate, 7, 25)};
    key.look.draw = drawTarget("Broken key", [](const GameMc&, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (c.atEnd()) return {"🔏", "Mended into a whole key"};
        if (f == 1) return {"🔐", "Half a key. Where is its other half?"};
        if (f == 7) return {"🔑", "Both halves fit. They need gluing."};
        return {"🧪", "..."};
    });
    defineStagedClip(lib, "Symbol1copy4_331", key);

    // ---- the phone in its close-up: wake it, then the access card shows the code
    StagedClipSpec phone;
    phone.stages = {
        {.frame = 1, .flag = "open8", .trigger = Trigger::Click, .handler = "movefun8", .caption = "Wake up"},
        {.frame = 14, .label = "a2", .flag = "accesscard_hitted", .trigger = Trigger::Drop}};
    phone.opening = {.frames = 67};
    phone.children = {area(lib, "strjykcopy_297", "ahit", DropAreaKind::Slot, 14, 14),
                      {"PhoneCode", "code", 67, 67, 20, 50}};
    phone.look.draw = drawTarget("Mobile phone", [](const GameMc&, const FamilyClip& c) -> Shown {
        int f = c.currentFrame();
        if (c.atEnd()) return {"📱", "Access granted. The screen reads a code."};
        if (f == 1) return {"📴", "The screen is dark."};
        if (f == 14) return {"📲", "Locked. Insert access card."};
        return {"📱", "..."};
    });
    defineStagedClip(lib, "strjykcopy_297", phone);
    labelLast(lib, "strjykcopy_297", 67, "a3");

    // ---- the drawer, a chest of drawers whose top drawer has lost its handle:
    // the handle goes on in the hole, then a pull opens it on the lifting tool
    const plat::Rect grip{kDrawer.w * 0.46 - 45, kDrawer.h * 0.2 - 22, 90, 44};
    ReactClipSpec handle{.flag = "handle_hitted"};
    handle.opening = {.frames = 11};
    handle.opening.onLast = [](GameMc&, Clip& c) {
        if (Clip* d = c.parent()) d->gotoAndStop(2);
    };
    handle.look.draw = [grip](const Clip& c, plat::Painter& p) {
        if (c.currentFrame() == 1) return;
        // The brass handle screwed on, sliding into place as it plays.
        double t = std::min(1.0, c.currentFrame() / 10.0);
        look::Decor d(p);
        d.rect({8, grip.h * 0.3 - (1 - t) * 20, grip.w - 16, grip.h * 0.4}, look::kGold, Color::rgb(0x8A6A2A),
               2, grip.h * 0.2);
    };
    defineReactClip(lib, "dfdfdf_147", handle);
    StagedClipSpec drawer;
    drawer.stages = {
        {.frame = 1, .flag = "handle_hitted"},
        {.frame = 2, .flag = "open11", .trigger = Trigger::Click, .handler = "movefun11", .caption = "Pull"}};
    drawer.opening = {.frames = 11, .rewards = {reward(17, "lifter_taken")}};
    // The handle stands on the shut drawer; opened, the drawer shows its own.
    drawer.children = {{"dfdfdf_147", "b1", 1, 10, grip.x, grip.y},
                       kit::dropAreaOn(lib, "Symbol29_144", "bhit",
                                       {.area = {0, 0, 90, 44}, .kind = DropAreaKind::Hole}, grip.x, grip.y)};
    // Drawn as the chest of drawers: once the handle is on, a tap on it pulls the drawer.
    drawer.look = {.w = kDrawer.w, .h = kDrawer.h, .piece = "drawers"};
    defineStagedClip(lib, "Symbol29_144", drawer);

    // ---- the exit: four button places, then the door rolls up
    const char* const places[] = {"dfef_214", "fgrtg_215", "tthytyh_216", "vcfv_217"};
    ExitClipSpec exit;
    exit.finalFlag = "allbuttons_hitted";
    exit.trigger = Trigger::Code;
    exit.frames = 46;
    exit.delayMs = 500;
    exit.holdLock = true;
    constexpr double kExitH = 360;
    exit.look = {.w = kW, .h = kExitH};
    exit.look.draw = drawGarageDoor(kW, kExitH);
    for (int k = 0; k < 4; ++k) {
        ReactClipSpec place{.flag = "button_hitted" + std::to_string(k + 1)};
        place.opening = {.frames = 11};
        place.look.draw = [](const Clip& c, plat::Painter& p) {
            scenery::drawFitting(p, scenery::Fitting::Socket, {0, 0, 70, 70});
            int f = c.currentFrame();
            if (f == 1) return;
            double s = 20 + 30 * std::min(1.0, f / 10.0);
            p.picture({35 - s / 2, 35 - s / 2, s, s}, "🔘").hit = false;
        };
        defineReactClip(lib, places[k], place);
        exit.children.push_back(
            {places[k], "b" + std::to_string(k + 1), 1, 46, 270 + (k % 2) * 90.0, 44 + (k / 2) * 80.0});
    }
    // A bare area over the four sockets: any button goes in any socket. The sockets are drawn by their places.
    exit.children.push_back(kit::dropAreaOn(lib, "aerwher_211", "bhit",
                                            {.area = {0, 0, 180, 170}, .kind = DropAreaKind::Bare}, 260, 34));
    defineExitClip(lib, "aerwher_211", exit);

    // ---- the poster with the link
    defineLinkButton(
        lib, "BNH_6",
        {.address = "https://example.com/developer", .caption = "More games", .emoji = "🕹️"});
}

} // namespace level11
