// The props: three camera probes that borrow the camera again and again, six
// openers, the key hole, the roller, the glass overlay, the door and the exit,
// and the six pick-ups that lie in close-ups.

#include "levels/level10/level.h"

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
    const char* title;
    const char* emoji;
    int position; // the place among the photo box's four of the number it shows
};

const ProbeRow kProbes[] = {
    {"ar4yhe_60", "camera_hitted1", "clue1", 46, 69, "Laptop", "💻", 0},
    {"arwhrtcopy2_197", "camera_hitted2", "clue2", 48, 78, "Air conditioner", "❄️", 1},
    {"dfdf_342", "camera_hitted3", "clue3", 57, 87, "Chair", "🪑", 2},
};

void defineProbes(plat::Library& lib) {
    plat::ClipClass& rec = lib.define("ProbeRecord");
    rec.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 150, 44}, Color::rgb(0xE53935), Color::rgb(0xFFFFFF), 3, 10);
        p.text({0, 0, 150, 44}, "● Record", 18, Color::rgb(0xFFFFFF), plat::Align::Center, true).hit = false;
    };
    look::defineHit(lib, "ProbeHit", 180, 120, "📷");
    for (const ProbeRow& r : kProbes) {
        ToolTargetSpec s;
        s.tool = kCamera;
        s.placedFlag = r.placed;
        s.clueFlag = r.clue;
        s.waitFrame = 6;
        s.returnFrame = r.returnFrame;
        s.frames = r.frames;
        s.children = {{"ProbeHit", "chit", 1, 1, 20, 60}, {"ProbeRecord", "maxMc", 6, 6, 280, 180}};
        std::string title = r.title, emoji = r.emoji, clue = r.clue;
        int digit = answer::kCamera[static_cast<size_t>(r.position)], ret = r.returnFrame;
        s.look.draw = [title, emoji, clue, digit, ret, at = r.position](const Clip& c, plat::Painter& p) {
            const GameMc* g = gameOf(const_cast<Clip&>(c));
            if (!g) return;
            int f = c.currentFrame();
            std::string text = f == 1   ? "A camera would see something here"
                               : f < 6  ? "Setting the camera up..."
                               : f == 6 ? "The camera is in place: record"
                                        : "Recording...";
            look::card(p, 460, 300, "", title, text, false);
            p.picture({30, 50, 150, 150}, emoji).hit = false;
            if (f > 1 && f < ret) p.picture({190, 140, 60, 60}, "📷").hit = false;
            if (f > 6 || (f == 1 && g->flag(clue))) {
                // What the recording showed: the photo box's emblem and its number in its place.
                std::string shown;
                for (int k = 0; k < 4; ++k)
                    shown += (k ? " " : "") + (k == at ? std::to_string(digit) : std::string("·"));
                p.rect({270, 50, 170, 110}, Color::rgb(0x0E1A2A), Color::rgb(0x8FD3FF), 3, 8).hit = false;
                p.picture({276, 56, 30, 30}, "📷").hit = false;
                p.text({270, 80, 170, 70}, shown, 34, Color::rgb(0x8FD3FF), plat::Align::Center, true).hit =
                    false;
            }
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
    const char* title;
    const char* closed;
    const char* open;
    const char* button;
};

const OpenerRow kOpeners[] = {
    {"vryhcopy2_411", "movefun1", "open1", 23, 24, 5, "crushedpaper_taken", "Dustbin", "🗑️", "🧻",
     "Tip out"},
    {"GBFGH_415", "movefun2", "open2", 9, 10, 6, "neatpaper_taken", "Crushed paper", "🧻", "📄",
     "Smooth out"},
    {"vryhcopy3_306", "movefun3", "open3", 6, 7, 10, "lever_taken3", "Vase", "🏺", "🔧", "Tip over"},
    {"Symbol41_352", "movefun4", "open5", 10, 11, 16, "key_taken1", "Jewel box", "💎", "🔑", "Lift lid"},
    {"tjdy__274", "movefun7", "open7", 7, 8, 0, "", "Picture frame", "🖼️", "", "Swing open"},
    {"cc_268", "movefun10", "open10", 8, 9, 11, "lever_taken4", "Toolbox", "🧰", "🔨", "Undo clasp"},
};

void defineOpeners(plat::Library& lib) {
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s;
        s.flag = r.flag;
        s.handler = r.handler;
        s.caption = r.button;
        s.opening.frames = r.frames;
        s.opening.unlockFrame = r.unlock;
        if (r.item) s.opening.rewards = {{.pickUp = {.item = r.item, .flag = r.taken}, .x = 250, .y = 110}};
        s.look = {.w = 380, .h = 260, .caption = r.title, .emoji = r.closed, .openEmoji = r.open};
        if (!r.item) {
            // Behind the picture: the hex box's two numbers.
            s.look.draw = [](const Clip& c, plat::Painter& p) {
                bool open = c.currentFrame() == c.totalFrames();
                look::card(p, 380, 260, open ? "" : "🖼️", "Picture frame",
                           open ? "Scratched behind it, beside the hex box's mark" : "A picture on a hinge",
                           open);
                if (open) {
                    p.picture({60, 80, 80, 80}, "🔶").hit = false;
                    p.text({150, 60, 200, 120},
                           std::to_string(answer::kTwo[0]) + " " + std::to_string(answer::kTwo[1]), 56,
                           look::kInk, plat::Align::Center, true)
                        .hit = false;
                }
            };
        }
        defineOpener(lib, r.className, s);
    }
}

void defineTargets(plat::Library& lib) {
    // The key hole: the key opens it and a button lies inside.
    look::defineHit(lib, "KeyHoleHit", 160, 120, "🔑");
    ReactClipSpec hole{.flag = "key_hitted1"};
    hole.opening = {.frames = 20,
                    .rewards = {{.pickUp = {.item = 17, .flag = "button_taken1"}, .x = 250, .y = 100}}};
    hole.look = {.w = 380, .h = 260, .caption = "Small locked case", .emoji = "🔒", .openEmoji = "🔓"};
    hole.children = {{"KeyHoleHit", "khit", 1, 1, 200, 60}};
    defineReactClip(lib, "tjdy_copy_270", hole);

    // The roller: four screws hold the safe's panel.
    look::defineHit(lib, "RollerHit", 160, 120, "🪛");
    ReactClipSpec roll{.flag = "sdriver_hitted"};
    roll.opening = {.frames = 16, .unlockFrame = 15};
    roll.look = {.w = 380, .h = 260, .caption = "Screwed panel", .emoji = "🔩", .openEmoji = "🪛"};
    roll.children = {{"RollerHit", "shit", 1, 1, 200, 60}};
    defineReactClip(lib, "ydkdty_102", roll);

    // The glass over the umbrella stand: pictures only, presses go through it.
    plat::ClipClass& glass = lib.define("Symbol31_95");
    glass.scripts[1] = [](Clip& c) {
        c.stop();
        c.mouseEnabled = false;
        c.mouseChildren = false;
    };
    glass.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 260, 200}, Color::rgb(0xBFE6FF, 40), Color::rgb(0xBFE6FF, 160), 3, 10);
        p.line({30, 30}, {90, 90}, Color::rgb(0xFFFFFF, 120), 3);
        p.line({60, 24}, {120, 84}, Color::rgb(0xFFFFFF, 80), 2);
    };

    // The door: the last key opens it and it leads out through the hall.
    look::defineHit(lib, "DoorKeyHit", 160, 120, "🗝️");
    // No flag of its own: its frame 1 below shows the open door once the key is in.
    ReactClipSpec door;
    door.opening = {.frames = 13, .lockFrame = 2, .unlockFrame = 0, .goScene = "main4", .keepLock = true};
    door.look.draw = [](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        look::card(p, 380, 260, f == 1 ? "🚪" : "🚪", "Front door",
                   f == 1 ? "Locked. An old, heavy keyhole" : "The key turns...", f > 1);
    };
    door.children = {{"DoorKeyHit", "khit", 1, 1, 200, 60}};
    defineReactClip(lib, "gbgncopy2_409", door);
    // The open door stands on frame 12 ("a2"), before the frame that leads out.
    plat::ClipClass& cls = lib.extend("gbgncopy2_409");
    cls.labels[12] = "a2";
    cls.scripts[1] = [](Clip& c) {
        if (FamilyClip* fc = familyClip(&c)) fc->enter(1);
        GameMc* g = gameOf(c);
        if (g && g->flag("finalkey_hitted") && c.currentFrame() == 1) c.gotoAndStop("a2");
    };

    ExitClipSpec exit;
    exit.finalFlag = "finalkey_hitted";
    exit.trigger = Trigger::Code;
    exit.frames = 56;
    exit.delayMs = 500;
    exit.replayOnEntry = true;
    exit.startSound = "dooropen";
    exit.look = {.w = 300,
                 .h = 220,
                 .caption = "The way out: the front door's key opens it",
                 .emoji = "🚪",
                 .openEmoji = "🌅"};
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
                      .copyClass = "RoomCopy" + std::to_string(k)};
        return out;
    }();
    return kPicks.at(item);
}

} // namespace level10
