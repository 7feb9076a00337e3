// Targets the player drops things on: the flower pot, the window, the fridge
// and the second door react once; the stand, the cup and the first door have
// two stages (a drop, then a drop or a click).

#include "levels/level07/level.h"

namespace level07 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kW = 480, kH = 300;
// Where a target's drop area stands: the right half of its panel.
constexpr double kHitX = 270, kHitY = 60, kHitW = 180, kHitH = 150;

// What a target shows: its pictogram and a line of text, by state.
struct Shown {
    std::string emoji, text;
};
using StateFn = std::function<Shown(const GameMc&, const FamilyClip&)>;

plat::DrawFn drawTarget(std::string title, StateFn state) {
    return [title, state](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (!g) return;
        Shown s = state(*g, fc);
        p.rect({0, 0, kW, kH}, fc.atEnd() ? Color::rgb(0x3E5B3A) : Color::rgb(0x4A3520),
               fc.atEnd() ? Color::rgb(0x9CD67A) : Color::rgb(0xC9A66B), 4, 14);
        art::Decor(p).text({0, 6, kW, 32}, title, 22, look::kInk, plat::Align::Center, true);
        art::Decor(p).picture({30, 50, 200, 200}, s.emoji);
        art::Decor(p).text({10, kH - 44, kW - 20, 36}, s.text, 18, look::kInk);
        if (fc.stageIndex() < 0 && !fc.atEnd()) {
            // Running: a bar fills along the bottom.
            double f = double(c.currentFrame()) / fc.def().opening.frames;
            art::Decor(p).rect({10, kH - 8, (kW - 20) * f, 5}, look::kGold);
        }
    };
}

// A doorway inside a door clip; its instance name is the room it leads to.
void defineDoorway(plat::Library& lib, const std::string& className, std::string caption) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.buttonMode = true; };
    cls.draw = [caption](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 170, 200}, Color::rgb(0x140F0A), look::kGold, 4, 6);
        art::Decor(p).rect({8, 8, 154, 80}, Color::rgb(0xF5C451, 40), {}, 0, 4);
        art::Decor(p).text({0, 150, 170, 40}, caption, 20, look::kInk, plat::Align::Center, true);
    };
}

plat::Placement hit(const std::string& cls, const std::string& name, int frames) {
    return {cls, name, 1, frames, kHitX, kHitY};
}

} // namespace

void defineTargets(plat::Library& lib) {
    // ---- one-stage targets
    look::defineHit(lib, "PotHit", kHitW, kHitH, look::ghostAt("", "✂️"));
    ReactClipSpec pot{.flag = "scissor_hitted"};
    pot.opening = {.frames = 68};
    for (int k = 0; k < 4; ++k)
        pot.opening.rewards.push_back(
            {.pickUp = {.item = 2 + k, .flag = "flower_taken" + std::to_string(k + 1)},
             .x = 230 + 62.0 * k,
             .y = 110.0 + (k % 2) * 96});
    pot.look.draw = drawTarget("Flower pot", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🪴", "The flowers are cut: take them"};
        if (c.currentFrame() > 1) return {"✂️", "Snip, snip..."};
        return {"💐", "Four tall flowers. Something could cut them."};
    });
    pot.children = {hit("PotHit", "shit", 68)};
    defineReactClip(lib, "Symbol48_32", pot);

    look::defineHit(lib, "WindowHit", kHitW, kHitH, look::ghostAt("", "🧽"));
    ReactClipSpec window{.flag = "cloth_hitted"};
    window.opening = {.frames = 23};
    window.look.draw = drawTarget("Window", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🪟", ""};
        if (c.currentFrame() > 1) return {"🧽", "Wiping..."};
        return {"🌫️", "Fogged and smudged. Wipe it clean."};
    });
    window.children = {hit("WindowHit", "chit", 23), {"WindowClue", "clue", 23, 23, 250, 60}};
    plat::ClipClass& clue = lib.define("WindowClue");
    clue.draw = [](const Clip&, plat::Painter& p) {
        // Traced on the clear glass, with the emblem the box lock wears.
        art::Decor(p).rect({0, 0, 210, 180}, Color::rgb(0xBFE6FF, 60), Color::rgb(0xBFE6FF), 3, 8);
        art::Decor(p).picture({8, 8, 44, 44}, "🪟");
        art::answerText(p, dialLock("Symbol81_253"), {0, 60, 210, 80}, 44, look::kInk);
    };
    defineReactClip(lib, "Symbol68_232", window);

    look::defineHit(lib, "FridgeHit", kHitW, kHitH, look::ghostAt("", "🔑"));
    ReactClipSpec fridge{.flag = "fridgekey_hitted"};
    fridge.opening = {.frames = 17, .rewards = {Reward::of(26, 300, 140), Reward::of(27, 410, 140)}};
    fridge.look.draw = drawTarget("Fridge", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🧊", "Open: tomato and cabbage inside"};
        if (c.currentFrame() > 1) return {"🔑", "The door swings open..."};
        return {"🧊", "Locked. The plate has a keyhole."};
    });
    fridge.children = {hit("FridgeHit", "khit", 17)};
    defineReactClip(lib, "Symbol37copy4_293", fridge);

    defineDoorway(lib, "ColdRoomDoorway", "Cold Room");
    look::defineHit(lib, "Door2Hit", kHitW, kHitH, look::ghostAt("", "🗝️"));
    ReactClipSpec door2{.flag = "key_hitted1"};
    door2.opening = {.frames = 17};
    door2.look.draw = drawTarget("Heavy door", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🚪", "Open: through to the cold room"};
        if (c.currentFrame() > 1) return {"🗝️", "The lock turns..."};
        return {"🚪", "Locked. An old keyhole."};
    });
    door2.children = {hit("Door2Hit", "khit", 17), {"ColdRoomDoorway", "main4", 17, 17, 280, 50}};
    defineReactClip(lib, "bfb_273", door2);

    // ---- two-stage targets
    look::defineHit(lib, "StandHit", kHitW, kHitH, [](const GameMc& g, const Clip& o) -> std::string {
        if (o.currentFrame() == 1) return "⚖️";
        if (o.currentFrameLabel() == "a2" && !g.flag("ball_hitted")) return "⚽";
        return "";
    });
    StagedClipSpec stand;
    stand.stages = {{.frame = 1, .flag = "obj_hitted", .trigger = Trigger::Drop},
                    {.frame = 11, .label = "a2", .flag = "ball_hitted", .trigger = Trigger::Drop}};
    stand.opening = {.frames = 29};
    stand.children = {hit("StandHit", "ohit", 29), {"StandReading", "reading", 29, 29, 250, 60}};
    stand.look.draw = drawTarget("Stand", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"⚖️", "The ball weighs..."};
        if (c.currentFrame() == 11) return {"⚖️", "A scale reading 0. Weigh something."};
        if (c.currentFrame() > 1) return {"⚖️", "..."};
        return {"🏛️", "An empty pedestal."};
    });
    plat::ClipClass& reading = lib.define("StandReading");
    reading.draw = [](const Clip&, plat::Painter& p) {
        // The scale's display, framed with the emblem the drawer lock wears.
        art::Decor(p).rect({0, 0, 210, 180}, Color::rgb(0x0E2A12), Color::rgb(0x9CD67A), 3, 8);
        art::Decor(p).picture({8, 8, 44, 44}, "⚖️");
        art::answerText(p, dialLock("Symbol59_56"), {0, 60, 210, 80}, 48, Color::rgb(0x9CF09C));
    };
    defineStagedClip(lib, "Symbol58_51", stand);

    look::defineHit(lib, "CupHit", kHitW, kHitH, look::ghostAt("", "🔘"));
    StagedClipSpec cup;
    cup.stages = {{.frame = 1, .flag = "button_hitted", .trigger = Trigger::Drop},
                  {.frame = 10,
                   .label = "a2",
                   .flag = "open3",
                   .trigger = Trigger::Click,
                   .handler = "movefun3",
                   .caption = "Press"}};
    cup.opening = {.frames = 21, .rewards = {Reward::of(13, 360, 150)}};
    cup.children = {hit("CupHit", "bhit", 21)};
    cup.look.draw = drawTarget("Music box cup", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"☕", "The lid is up"};
        if (c.currentFrame() == 10) return {"☕", "The button glows. Press it."};
        if (c.currentFrame() > 1) return {"☕", "..."};
        return {"☕", "An empty socket for a button."};
    });
    defineStagedClip(lib, "Symbol67_228", cup);

    defineDoorway(lib, "PantryDoorway", "Pantry");
    look::defineHit(lib, "Door1Hit", kHitW, kHitH, look::ghostAt("", "🪝"));
    StagedClipSpec door1;
    door1.stages = {{.frame = 1, .flag = "handle_hitted", .trigger = Trigger::Drop},
                    {.frame = 8,
                     .label = "a2",
                     .flag = "open2",
                     .trigger = Trigger::Click,
                     .handler = "movefun1",
                     .caption = "Turn"}};
    door1.opening = {.frames = 24};
    door1.children = {hit("Door1Hit", "hhit", 24), {"PantryDoorway", "main2", 24, 24, 280, 50}};
    door1.look.draw = drawTarget("Door", [](const GameMc&, const FamilyClip& c) -> Shown {
        if (c.atEnd()) return {"🚪", "Open: through to the pantry"};
        if (c.currentFrame() == 8) return {"🚪", "The handle is on. Turn it."};
        if (c.currentFrame() > 1) return {"🚪", "..."};
        return {"🚪", "A door with no handle."};
    });
    defineStagedClip(lib, "Symbol8copy4_16", door1);
}

} // namespace level07
