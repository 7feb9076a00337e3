// Level 25's locks: five dial locks whose dials stop at their last number, the
// one-dial lock that only OK tests, and the twelve dials moved by stepper
// buttons whose open state shows the last number of the three-dial box.

#include "levels/level25/level.h"

namespace level25 {

using namespace engine;

namespace {

// The words under a shut lock's dials that say where its code is: a part on
// the dial frame whose class carries its width and its text.
constexpr const char* kWhere = "where:";

plat::Placement whereNote(const std::string& text, double w, double y) {
    return {kWhere + std::to_string(static_cast<int>(w)) + ":" + text, "where", 1, 1, 0, y};
}

void defineWhereNotes(plat::Library& lib, const CycleDialSpec& lock) {
    for (const plat::Placement& part : lock.children) {
        if (part.className.rfind(kWhere, 0) != 0) continue;
        std::string rest = part.className.substr(std::string(kWhere).size());
        double w = std::atof(rest.c_str());
        std::string text = rest.substr(rest.find(':') + 1);
        plat::ClipClass& k = lib.define(part.className);
        k.init = [](plat::Clip& c) { c.mouseEnabled = false, c.mouseChildren = false; };
        k.draw = [w, text](const plat::Clip&, plat::Painter& p) {
            look::note(p, {10, 0, w - 20, 30}, text, 18, look::kWood);
        };
    }
}

// A dial lock of the level: numbers from 1, a click moves a dial one on (never
// round), "click" on every press, the opening 400 ms after the solve, its reward
// beside the open lock.
CycleDialSpec dialLock(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                       std::vector<int> used, int last, int reward, const std::string& caption,
                       const std::string& where) {
    double w = std::max(480.0, static_cast<double>(answer.size()) * 96 + 40);
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(10),
                         .answer = std::move(answer),
                         .gates = std::move(gates),
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = {Reward::of(reward, w - 50, 120)}},
                         .look = {.w = w, .h = 240, .caption = caption, .emoji = "🔒", .openEmoji = "🔓"},
                         .children = {whereNote(where, w, 150)},
                         .dialSize = 80};
}

// The one-dial lock: the dial only turns, OK tests it without a sound.
CycleDialSpec okLock() {
    CycleDialSpec s = dialLock("puzzlesolved3", {4}, {"clue_seen3"}, {21}, 12, 13, "Round lock",
                               "Turn it to the clue paper's number, then press OK");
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
                         .look = {.w = 508, .h = 330, .caption = "Twelve-dial lock", .emoji = "🔢"},
                         .children = {{"BoxClueLast", "clue", 20, 20, 74, 60},
                                      whereNote("Its code is on a clue paper", 508, 292)},
                         .dialSize = 66,
                         .dialColumns = 6};
}

const std::vector<std::pair<std::string, CycleDialSpec>>& locks() {
    static const std::vector<std::pair<std::string, CycleDialSpec>> rows = {
        {"aetyr_305", dialLock("puzzlesolved1", {8, 5, 10, 7}, {"duster_hitted"}, {3}, 14, 5, "Plate lock",
                               "Its code is on the number plate")},
        {"VYH_23", dialLock("puzzlesolved2", {8, 4, 6, 2}, {"open1"}, {}, 5, 6, "Lamp lock",
                            "Its code shows under the lamp")},
        {"awhasecopy5_395", okLock()},
        {"ghar_371", stepperLock()},
        // No clip gives item 14, so its drop at the solve removes nothing.
        {"tjdy__89", dialLock("puzzlesolved5", {3, 4, 6}, {"clue_seen5", "clue_seen5a"}, {14}, 14, 15,
                              "Three-dial box", "Its code: the poster and the twelve dials")},
        {"tjdy_copy_73", dialLock("puzzlesolved6", {6, 4, 5}, {"clue_seen6"}, {}, 14, 16, "Three-dial chest",
                                  "Its code hangs on the calendar")},
        {"raetj_344", dialLock("puzzlesolved7", {3, 2, 1, 3, 2, 1}, {"clue_seen7"}, {16}, 14, 17,
                               "Six-dial lock", "Its code is on a clue paper")},
    };
    return rows;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return kit::rowFor(locks(), className);
}

void defineLocks(plat::Library& lib) {
    for (const auto& [cls, dialDef] : locks()) {
        defineWhereNotes(lib, dialDef);
        defineCycleDial(lib, cls, dialDef);
    }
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
