// Level 29's puzzles: nine dial locks whose dials stop at their last number,
// and the press panel of four buttons. (The coin board's tile swap stands with
// its holder in props.cpp.)

#include "levels/level29/level.h"

namespace level29 {

using namespace engine;

namespace {

// A dial lock of the level: numbers from 1, a click moves a dial one on (never
// round), "click" on every press, the opening 400 ms after the solve, its reward
// beside the open lock.
CycleDialSpec dialLock(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                       std::vector<int> used, int last, int reward, LockBody body) {
    double w = std::max(328.0, static_cast<double>(answer.size()) * 96 + 40);
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(10),
                         .answer = std::move(answer),
                         .gates = std::move(gates),
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = {Reward::of(reward, w - 50, 120)}},
                         .look = {.w = w, .h = 240},
                         .dialSize = 80,
                         .body = body};
}

const std::vector<std::pair<std::string, CycleDialSpec>>& locks() {
    static const std::vector<std::pair<std::string, CycleDialSpec>> rows = {
        {"tjdy_copy_299",
         dialLock("puzzlesolved1", {3, 4, 5, 2}, {"weight_hitted"}, {}, 14, 2, LockBody::Padlock)},
        {"tjdy_copy2_301",
         dialLock("puzzlesolved2", {2, 7, 10, 4}, {"nail_hitted"}, {}, 15, 4, LockBody::Padlock)},
        {"arehrae_277", dialLock("puzzlesolved3", {3, 4}, {"clue_seen3"}, {}, 13, 7, LockBody::Padlock)},
        {"reaj_232",
         dialLock("puzzlesolved4", {8, 5, 10, 7}, {"allstick_hitted"}, {}, 14, 8, LockBody::SafeDial)},
        {"rae_236", dialLock("puzzlesolved5", {4, 3, 5, 2, 1}, {"open1"}, {24}, 16, 10, LockBody::SafeDial)},
        {"rjdrtr_67",
         dialLock("puzzlesolved7", {3, 2, 5, 4}, {"clue_seen7"}, {}, 12, 13, LockBody::SafeDial)},
        {"atje_314", dialLock("puzzlesolved8", {8, 4}, {"clue_seen8a"}, {14}, 13, 15, LockBody::Keypad)},
        // The box lock: a long padlock across the Box's front, as tall as its tumblers.
        {"box_377",
         [] {
             CycleDialSpec l =
                 dialLock("puzzlesolved9", {3, 1, 3, 2, 6, 4, 5}, {}, {}, 16, 25, LockBody::Padlock);
             l.look.h = 160;
             l.opening.rewards = {Reward::of(25, l.look.w / 2, 100)};
             return l;
         }()},
        {"reaaerj_272",
         dialLock("puzzlesolved10", {3, 4, 2, 1}, {"clue_seen10"}, {}, 17, 18, LockBody::Padlock)},
    };
    return rows;
}

// The button panel's steel plate, screwed to the wall, its lamp green once the
// buttons were pressed in the right order; its keys stand on it.
void drawButtonPanel(const plat::Clip& c, plat::Painter& p) {
    const auto* fc = dynamic_cast<const FamilyClip*>(&c);
    bool done = fc && fc->atEnd();
    look::Decor d(p);
    const double w = fc ? fc->def().look.w : 0, h = fc ? fc->def().look.h : 0;
    d.shadow(plat::Painter::corners({6, 6, w, h}), plat::Color::rgb(0x000000, 100), 8);
    d.linear(plat::Painter::rounded({0, 0, w, h}, 12), {0, 0}, plat::Color::rgb(0xA2AAB2), {0, h},
             plat::Color::rgb(0x6E767E));
    d.rect({0, 0, w, h}, {}, plat::Color::rgb(0x3A4048), 3, 12);
    for (auto [x, y] : {std::pair{14.0, 14.0}, {w - 14, 14.0}, {14.0, h - 14}, {w - 14, h - 14}}) {
        d.circle(x, y, 6, plat::Color::rgb(0xB8BEC4), plat::Color::rgb(0x4A5056), 1.5);
        d.line({x - 3.5, y - 2.5}, {x + 3.5, y + 2.5}, plat::Color::rgb(0x4A5056), 2);
    }
    if (done) d.circle(w / 2, 16, 13, plat::Color::rgb(0x5CE06A, 80));
    d.circle(w / 2, 16, 7, done ? plat::Color::rgb(0x5CE06A) : plat::Color::rgb(0x8E1F1F),
             plat::Color::rgb(0x2A2E32), 2);
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return kit::rowFor(locks(), className);
}

const std::vector<std::string>& panelOrder() {
    static const std::vector<std::string> order = PressSequenceSpec::splitNames("S1S1S4S4S4S4S3S2S2S2");
    return order;
}

void definePuzzles(plat::Library& lib) {
    for (const auto& [cls, dialDef] : locks())
        defineCycleDial(lib, cls, dialDef);

    // The press panel: wired only when the clue paper was read before the panel
    // showed; a 50 ms flash; "click" on right presses only; the clue paper is used up.
    definePressSequence(lib, "rajae_51",
                        {.solvedFlag = "puzzlesolved6",
                         .buttons = PressSequenceSpec::numbered("S", 4),
                         .answer = panelOrder(),
                         .gate = "clue_seen6",
                         .gateAtArming = true,
                         .flashMs = 50,
                         .sound = "click",
                         .soundOnRightOnly = true,
                         .usedItems = {11},
                         .opening = {.frames = 13, .rewards = {Reward::of(12, 174, 210)}},
                         .look = {.w = 300, .h = 140, .draw = drawButtonPanel},
                         .buttonSize = 72});
}

} // namespace level29
