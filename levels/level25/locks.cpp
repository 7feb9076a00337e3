// Level 25's locks: five dial locks whose dials stop at their last number, the
// one-dial lock that only OK tests, and the twelve dials moved by stepper
// buttons whose open state shows the last number of the three-dial box. Each
// is drawn as the lock it is: a padlock, a safe's dials, a keypad.

#include "levels/level25/level.h"

namespace level25 {

using namespace engine;

namespace {

// A dial lock of the level: numbers from 1, a click moves a dial one on (never
// round), "click" on every press, the opening 400 ms after the solve, its reward
// beside the open lock. It is drawn as its body, with no words: the close-up's
// title names it.
CycleDialSpec dialLock(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                       std::vector<int> used, int last, int reward, LockBody body) {
    double w = std::max(kLockW, static_cast<double>(answer.size()) * 96 + 40);
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(10),
                         .answer = std::move(answer),
                         .gates = std::move(gates),
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = {Reward::of(reward, w - 50, 120)}},
                         .look = {.w = w, .h = kLockH, .emoji = "🔒", .openEmoji = "🔓"},
                         .dialSize = 80,
                         .body = body};
}

// The one-dial lock: the dial only turns, OK tests it without a sound.
CycleDialSpec okLock() {
    CycleDialSpec s = dialLock("puzzlesolved3", {4}, {"clue_seen3"}, {21}, 12, 13, LockBody::SafeDial);
    s.symbols = countingSymbols(6);
    s.okButton = "okBut";
    s.dialCursor = false;
    return s;
}

// The twelve dials B1..B12, each turned by the button N1..N12 beneath it. Open,
// it gives no item: its last frame is a clue of the three-dial box.
CycleDialSpec stepperLock() {
    return CycleDialSpec{.solvedFlag = "puzzlesolved4",
                         .symbols = countingSymbols(6),
                         .answer = {4, 5, 3, 6, 2, 1, 2, 5, 1, 4, 6, 3},
                         .gates = {"clue_seen4"},
                         .usedItems = {20},
                         .stepperPrefix = "B",
                         .opening = {.frames = 20, .clueFlag = "clue_seen5a"},
                         .look = {.w = 508, .h = 330, .emoji = "🔢"},
                         .children = {{"BoxClueLast", "clue", 20, 20, 74, 60}},
                         .dialSize = 66,
                         .dialColumns = 6,
                         .body = LockBody::Keypad};
}

const std::vector<std::pair<std::string, CycleDialSpec>>& locks() {
    static const std::vector<std::pair<std::string, CycleDialSpec>> rows = {
        {"aetyr_305",
         dialLock("puzzlesolved1", {8, 5, 10, 7}, {"duster_hitted"}, {3}, 14, 5, LockBody::SafeDial)},
        {"VYH_23", dialLock("puzzlesolved2", {8, 4, 6, 2}, {"open1"}, {}, 5, 6, LockBody::Padlock)},
        {"awhasecopy5_395", okLock()},
        {"ghar_371", stepperLock()},
        // No clip gives item 14, so its drop at the solve removes nothing.
        {"tjdy__89", dialLock("puzzlesolved5", {3, 4, 6}, {"clue_seen5", "clue_seen5a"}, {14}, 14, 15,
                              LockBody::Padlock)},
        {"tjdy_copy_73", dialLock("puzzlesolved6", {6, 4, 5}, {"clue_seen6"}, {}, 14, 16, LockBody::Padlock)},
        {"raetj_344",
         dialLock("puzzlesolved7", {3, 2, 1, 3, 2, 1}, {"clue_seen7"}, {16}, 14, 17, LockBody::Padlock)},
    };
    return rows;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return kit::rowFor(locks(), className);
}

void defineLocks(plat::Library& lib) {
    for (const auto& [cls, dialDef] : locks())
        defineCycleDial(lib, cls, dialDef);
    // The round lock's OK button has looks of its own: up, lit under the pointer,
    // pushed in while held. Its dark base takes the press, so the push never moves it.
    plat::ClipClass& ok = lib.extend("awhasecopy5_395.ok");
    ok.init = [](plat::Clip& b) { trackButtonLook(b); };
    ok.draw = [](const plat::Clip& c, plat::Painter& p) {
        ButtonLook at = buttonLook(c);
        constexpr double w = 90, h = 40, travel = 4;
        p.rect({0, 0, w, h}, plat::Color::rgb(0x2E5A1E), plat::Color::rgb(0x1C3A12), 2, 10);
        plat::Rect face{0, at == ButtonLook::Down ? travel : 0, w, h - travel};
        plat::Color fill = at == ButtonLook::Down   ? plat::Color::rgb(0x7DB85C)
                           : at == ButtonLook::Over ? plat::Color::rgb(0xC4F2A4)
                                                    : plat::Color::rgb(0x9CD67A);
        plat::Color edge = at == ButtonLook::Over ? plat::Color::rgb(0xFFFFFF) : plat::Color::rgb(0x2E5A1E);
        p.rect(face, fill, edge, 3, 10).hit = false;
        p.text(face, "OK", 20, plat::Color::rgb(0x102A08), plat::Align::Center, true).hit = false;
    };
}

} // namespace level25
