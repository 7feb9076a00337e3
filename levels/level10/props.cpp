// The props: three camera probes that borrow the camera again and again, six
// openers, the small case's keyhole, the screwed panel, the glass over the
// umbrella stand, the front door and the way out through it, and the six
// pick-ups that lie in close-ups.

#include "levels/level10/level.h"

#include <algorithm>
#include <map>

namespace level10 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace {

constexpr int kCamera = 12;

struct ProbeRow {
    const char* className;
    const char* placed;
    const char* clue;
    int returnFrame, frames;
    const char* kind;  // the piece the camera watches
    const char* emoji; // what stands there where the library has no piece
    int position;      // the place among the photo box's four of the number it shows
};

const ProbeRow kProbes[] = {
    {"ar4yhe_60", "camera_hitted1", "clue1", 46, 69, "computer", "", 0},
    {"arwhrtcopy2_197", "camera_hitted2", "clue2", 48, 78, "aircon", "", 1},
    {"dfdf_342", "camera_hitted3", "clue3", 57, 87, "chair", "", 2},
};

// Where a probe's parts stand: the piece on the left, the camera's stand before
// it, the camera's screen and its record button on the right.
constexpr plat::Rect kWatched{0, 30, 270, 290}, kStand{290, 272, 160, 50}, kScreen{285, 30, 170, 120};

void defineProbes(plat::Library& lib) {
    plat::ClipClass& rec = lib.define("ProbeRecord");
    rec.draw = [](const Clip&, plat::Painter& p) {
        // The camera's red record button.
        p.rect({0, 0, 150, 44}, Color::rgb(0x2A2A30), Color::rgb(0x5A5A64), 2, 22);
        art::Decor d(p);
        d.circle(24, 22, 12, Color::rgb(0xE53935), Color::rgb(0xFFB0A8), 2);
        d.text({40, 0, 104, 44}, "REC", 18, Color::rgb(0xF2EEE4), plat::Align::Center, true);
    };
    for (const ProbeRow& r : kProbes) {
        ToolTargetSpec s;
        s.tool = kCamera;
        s.placedFlag = r.placed;
        s.clueFlag = r.clue;
        s.waitFrame = 6;
        s.returnFrame = r.returnFrame;
        s.frames = r.frames;
        s.children = {look::area(lib, r.className, "chit", kStand, DropAreaKind::Plate),
                      {"ProbeRecord", "maxMc", 6, 6, kScreen.x + 10, kScreen.bottom() + 20}};
        std::string kind = r.kind, emoji = r.emoji, clue = r.clue;
        int digit = answer::kCamera[static_cast<size_t>(r.position)], ret = r.returnFrame;
        s.look = {.w = kProbeW, .h = kProbeH};
        s.look.draw = [kind, emoji, clue, digit, ret, at = r.position](const Clip& c, plat::Painter& p) {
            const GameMc* g = gameOf(const_cast<Clip&>(c));
            if (!g) return;
            int f = c.currentFrame();
            // The whole box takes the drop; nothing of it shows.
            p.rect({0, 0, kProbeW, kProbeH}, Color::rgb(0x000000, 0)).hit = false;
            art::Decor d(p);
            if (kind == "computer") {
                // The computer stands on a desk.
                plat::Rect desk{kWatched.x, kWatched.y + 90, kWatched.w, kWatched.h - 90};
                scenery::drawPiece(p, "desk", desk);
                double top = desk.y + scenery::kind("desk").topAt * desk.h;
                scenery::drawPiece(p, kind, {desk.x + 30, top - 130, 150, 134}, {.lit = f > 6});
            } else if (kind == "aircon") {
                // High on the wall, blowing once the camera records.
                scenery::drawPiece(p, kind, {kWatched.x, kWatched.y, kWatched.w, 120}, {.lit = f > 6});
            } else {
                scenery::drawPiece(p, kind, kWatched, {.lit = f > 6}, emoji);
            }
            // The camera on its stand while it is set up and recording.
            if (f > 1 && f < ret) {
                d.picture({kStand.x + kStand.w / 2 - 35, kStand.y - 44, 70, 70}, "📷");
            }
            std::string text;
            for (int k = 0; k < 4; ++k)
                text += (k ? " " : "") + (k == at ? std::to_string(digit) : std::string("·"));
            if (f == 1) {
                // Once filmed, the print of what the camera saw is pinned up beside it.
                if (!g->flag(clue)) return;
                d.shadow(plat::Painter::rounded({kScreen.x + 4, kScreen.y + 6, kScreen.w, kScreen.h}, 4),
                         Color::rgb(0x000000, 90), 6);
                d.rect(kScreen, Color::rgb(0xF6F3EA), Color::rgb(0xC9C2B0), 1.5, 4);
                plat::Rect photo{kScreen.x + 10, kScreen.y + 10, kScreen.w - 20, kScreen.h - 34};
                d.rect(photo, Color::rgb(0x1E2A3A));
                d.circle(kScreen.x + kScreen.w / 2, kScreen.y + 4, 5, Color::rgb(0xC23B2E),
                         Color::rgb(0x7A1E16), 1.5);
                art::clueText(p, art::ClueGround::Screen, {photo.x, photo.y + 8, photo.w, photo.h - 16}, text,
                              32);
                return;
            }
            if (f < 6) return;
            // The camera's screen while it waits and records; the number shows once it records.
            d.rect(kScreen, Color::rgb(0x0E1A2A), Color::rgb(0x5A6A7A), 4, 10);
            if (f == 6) return;
            d.picture({kScreen.x + 8, kScreen.y + 8, 26, 26}, "📷");
            art::clueText(p, art::ClueGround::Screen, {kScreen.x, kScreen.y + 34, kScreen.w, 70}, text, 34);
        };
        defineToolTarget(lib, r.className, s);
    }
}

struct OpenerRow {
    const char* className;
    const char* handler;
    const char* flag;
    int unlock, frames;
    int item;
    const char* taken;
    const char* piece;
};

// Each opened by a click on the piece itself; its item lies inside once open.
const OpenerRow kOpeners[] = {
    {"vryhcopy2_411", "movefun1", "open1", 23, 24, 5, "crushedpaper_taken", "basket"},
    {"vryhcopy3_306", "movefun3", "open3", 6, 7, 10, "lever_taken3", "vase"},
    {"Symbol41_352", "movefun4", "open5", 10, 11, 16, "key_taken1", "jewelbox"},
    {"tjdy__274", "movefun7", "open7", 7, 8, 0, "", "picture"},
    {"cc_268", "movefun10", "open10", 8, 9, 11, "lever_taken4", "toolbox"},
};

// The crushed paper, seen in the strip: a crumpled ball (the click part) that
// smooths out into a sheet with the paper piece lying on it.
constexpr double kCrushW = 380, kCrushH = 260;
const Color kSheet = Color::rgb(0xEFE6D0), kCrease = Color::rgb(0xB8A888);

void drawBall(plat::Painter& p) {
    art::Decor d(p);
    std::vector<plat::Point> ball = {{120, 90},  {160, 62},  {205, 70},  {250, 60},  {272, 104}, {268, 150},
                                     {248, 196}, {200, 214}, {150, 206}, {112, 176}, {100, 130}};
    // The first shape, the ball, takes the press.
    p.polygon(ball, kSheet, kCrease, 3);
    d.shadow(plat::Painter::ellipsePoints({110, 204, 160, 30}), Color::rgb(0x000000, 70), 8);
    for (auto [a, b] : std::vector<std::pair<plat::Point, plat::Point>>{{{140, 100}, {190, 140}},
                                                                        {{190, 140}, {240, 110}},
                                                                        {{190, 140}, {180, 196}},
                                                                        {{130, 160}, {175, 170}},
                                                                        {{215, 80}, {200, 120}},
                                                                        {{230, 160}, {255, 140}}})
        d.line(a, b, kCrease, 2);
}

void drawSheet(const Clip& c, plat::Painter& p) {
    const auto* fc = dynamic_cast<const FamilyClip*>(&c);
    if (!fc || !fc->atEnd()) return;
    art::Decor d(p);
    d.shadow(plat::Painter::rounded({46, 36, 296, 200}, 4), Color::rgb(0x000000, 80), 8);
    d.rect({40, 30, 300, 200}, kSheet, kCrease, 2, 4);
    for (auto [a, b] : std::vector<std::pair<plat::Point, plat::Point>>{{{40, 110}, {340, 130}},
                                                                        {{160, 30}, {190, 230}},
                                                                        {{260, 30}, {240, 230}},
                                                                        {{40, 190}, {180, 160}}})
        d.line(a, b, Color::rgb(0xCFC2A4), 1.5);
}

void defineOpeners(plat::Library& lib) {
    // Behind the picture: the hex box's two numbers scratched beside its mark.
    plat::Rect frame = kit::nearBox({.kind = "picture"});
    plat::Rect behind = scenery::inside("picture", {0, 0, frame.w, frame.h});
    plat::ClipClass& scratch = lib.define("FrameNumbers");
    scratch.init = [](Clip& c) { c.mouseEnabled = false; };
    scratch.draw = [behind](const Clip&, plat::Painter& p) {
        art::Decor d(p);
        double s = std::min(behind.w * 0.3, behind.h * 0.5);
        d.picture({behind.x + behind.w * 0.12, behind.y + (behind.h - s) / 2, s, s}, "🔶");
        art::clueText(p, art::ClueGround::Wall,
                      {behind.x + behind.w * 0.4, behind.y, behind.w * 0.55, behind.h},
                      std::to_string(answer::kTwo[0]) + " " + std::to_string(answer::kTwo[1]), 48);
    };
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s;
        s.flag = r.flag;
        s.handler = r.handler;
        s.opening.frames = r.frames;
        s.opening.unlockFrame = r.unlock;
        if (r.item) s.opening.rewards = {Reward::of(r.item, 0, 0, 90)};
        // The dustbin is looked at in the hand, smaller than a piece of furniture near.
        plat::Rect near = r.flag == std::string("open1") ? kBin : kit::nearBox({.kind = r.piece});
        s.look = {.w = near.w, .h = near.h, .piece = r.piece};
        if (!r.item) s.children = {{"FrameNumbers", "numbers", r.frames, r.frames, 0, 0}};
        defineOpener(lib, r.className, s);
    }
    // The crushed paper smooths out; the paper piece lies on the sheet.
    OpenerSpec paper;
    paper.flag = "open2";
    paper.handler = "movefun2";
    paper.opening.frames = 10;
    paper.opening.unlockFrame = 9;
    paper.opening.rewards = {Reward::of(6, 190, 130, 90)};
    paper.look = {.w = kCrushW, .h = kCrushH, .draw = drawSheet};
    defineOpener(lib, "GBFGH_415", paper);
    // The ball itself is what the player smooths out.
    look::clickOn(lib, "GBFGH_415", "mc", 0, [](const Clip&, plat::Painter& p) { drawBall(p); });
}

// A target seen near as the piece it is, opened once its drop has played.
ReactClipSpec target(const char* flag, const char* piece, Opening opening) {
    plat::Rect near = kit::nearBox({.kind = piece});
    return {.flag = flag, .opening = std::move(opening), .look = {.w = near.w, .h = near.h, .piece = piece}};
}

void defineTargets(plat::Library& lib) {
    // The small case: the key opens it and a button lies inside.
    ReactClipSpec hole =
        target("key_hitted1", "suitcase", {.frames = 20, .rewards = {Reward::of(17, 0, 0, 90)}});
    plat::Rect sc = kit::nearBox({.kind = "suitcase"});
    hole.children = {
        look::area(lib, "tjdy_copy_270", "khit", {sc.w / 2 - 30, sc.h * 0.3, 60, 76}, DropAreaKind::Keyhole)};
    defineReactClip(lib, "tjdy_copy_270", hole);

    // The panel over the five-wheel safe's dials: four screws hold it.
    ReactClipSpec roll = target("sdriver_hitted", "screwpanel", {.frames = 16, .unlockFrame = 15});
    plat::Rect sp = kit::nearBox({.kind = "screwpanel"});
    roll.children = {look::area(lib, "ydkdty_102", "shit", {sp.w * 0.08, sp.h * 0.1, sp.w * 0.84, sp.h * 0.8},
                                DropAreaKind::Bare)};
    defineReactClip(lib, "ydkdty_102", roll);

    // The glass over the umbrella stand: pictures only, presses go through it.
    plat::ClipClass& glass = lib.define("Symbol31_95");
    glass.scripts[1] = [](Clip& c) {
        c.stop();
        c.mouseEnabled = false;
        c.mouseChildren = false;
    };
    glass.draw = [](const Clip&, plat::Painter& p) {
        art::Decor d(p);
        d.rect({0, 0, 260, 200}, Color::rgb(0xBFE6FF, 40), Color::rgb(0xBFE6FF, 160), 3, 10);
        d.line({30, 30}, {90, 90}, Color::rgb(0xFFFFFF, 120), 3);
        d.line({60, 24}, {120, 84}, Color::rgb(0xFFFFFF, 80), 2);
    };

    // The front door: the last key opens it and it leads out through the porch.
    plat::Rect dn = kit::nearBox({.kind = "door"});
    // No flag of its own: its frame 1 below shows the open door once the key is in.
    ReactClipSpec door;
    door.opening = {.frames = 13, .lockFrame = 2, .unlockFrame = 0, .goScene = "main4", .keepLock = true};
    door.look = {.w = dn.w, .h = dn.h, .piece = "door"};
    door.children = {
        look::area(lib, "gbgncopy2_409", "khit", {dn.w * 0.62, dn.h * 0.46, 48, 64}, DropAreaKind::Keyhole)};
    defineReactClip(lib, "gbgncopy2_409", door);
    // The open door stands on frame 12 ("a2"), before the frame that leads out.
    plat::ClipClass& cls = lib.extend("gbgncopy2_409");
    cls.labels[12] = "a2";
    cls.scripts[1] = [](Clip& c) {
        if (FamilyClip* fc = familyClip(&c)) fc->enter(1);
        GameMc* g = gameOf(c);
        if (g && g->flag("finalkey_hitted") && c.currentFrame() == 1) c.gotoAndStop("a2");
    };

    // On the porch the front door swings open on the daylight and the level ends.
    ExitClipSpec exit;
    exit.finalFlag = "finalkey_hitted";
    exit.trigger = Trigger::Code;
    exit.frames = 56;
    exit.delayMs = 500;
    exit.replayOnEntry = true;
    exit.startSound = "dooropen";
    exit.look = {.w = kFrontDoor.w, .h = kFrontDoor.h, .draw = [](const Clip& c, plat::Painter& p) {
                     // Before the key has turned the room's own door shows through.
                     int f = c.currentFrame();
                     if (f <= 1) return;
                     plat::Rect box{0, 0, kFrontDoor.w, kFrontDoor.h};
                     scenery::drawPiece(p, "door", box, {.open = true});
                     plat::Rect in = scenery::inside("door", box);
                     double a = std::min(1.0, f / 30.0);
                     p.radial(plat::Painter::corners(in), {in.x + in.w / 2, in.bottom()}, in.h,
                              Color::rgb(0xFFF3C4, static_cast<uint8_t>(230 * a)), Color::rgb(0xFFD27A, 0))
                         .hit = false;
                 }};
    defineExitClip(lib, "gbgn_387", exit);
}

} // namespace

void defineProps(plat::Library& lib) {
    defineProbes(lib);
    defineOpeners(lib);
    defineTargets(lib);
    for (int item : {1, 2, 3, 4, 9, 18})
        kit::defineScenePickUp(lib, scenePickUp(item));
}

const kit::ScenePickUp& scenePickUp(int item) {
    static const std::map<int, kit::ScenePickUp> kPicks = [] {
        std::map<int, kit::ScenePickUp> out;
        for (int k : {1, 2, 3, 4, 9, 18})
            out[k] = {.item = k,
                      .holderClass = "ScenePick" + std::to_string(k),
                      .copyClass = "RoomCopy" + std::to_string(k),
                      .size = 90,
                      .lying = true};
        return out;
    }();
    return kPicks.at(item);
}

} // namespace level10
