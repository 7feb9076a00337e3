// The five dial locks, the clock whose hands are dials, and the press panel.
// Every dial shows the numbers 1 to 10 (the clock's hands 1 to 12) and stops
// on its last; each lock wears the emblem of the clue that answers it.
//
//   lock              close-up  answer      gate                 used up    reward
//   Symbol27_244      zoom16    3 2 1       clue1 clue2 clue3    -          Bolt (7)
//   Symbol33_258      zoom19    6 4 2 5 7   accesscard_hitted    phone 12   Button (13)
//   Symbol35_205      zoom23    3 1 2       clue_seen5           cards 14   Scroll (15)
//   Symbol36_260      zoom23    4 3 5       clue_seen5           scroll 15  Handle (16)
//   Symbol7_175       zoom5     5 7 3 1 2   mirror_hitted        mirror 4   Bolt (5)
//   Symbol6_267       zoom25    10 3        clue_seen7 (needles) -          Broken Key (21), Scroll (22)
//   Symbol19_178      zoom0     S1 S2 S3 S4 open4..open7         -          Bolt (6)

#include "levels/level11/level.h"

namespace level11 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

struct LockRow {
    const char* className;
    std::vector<int> answer;
    std::vector<std::string> gates;
    const char* solved;
    std::vector<int> used;
    int item;
    const char* taken;
    int frames; // its last frame
    bool lockAtSolve;
    const char* caption; // the lock's name, for the clues that answer it; no words are drawn under it
    const char* emblem;
    LockBody body;
};

const LockRow kLocks[] = {
    {"Symbol27_244",
     {3, 2, 1},
     {"clue1", "clue2", "clue3"},
     "puzzlesolved3",
     {},
     7,
     "bolt_taken4",
     10,
     true,
     "Three-room lock",
     "🖼️",
     LockBody::SafeDial},
    {"Symbol33_258",
     {6, 4, 2, 5, 7},
     {"accesscard_hitted"},
     "puzzlesolved4",
     {12},
     13,
     "button_taken2",
     9,
     false,
     "Phone lock",
     "📱",
     LockBody::Keypad},
    {"Symbol35_205",
     {3, 1, 2},
     {"clue_seen5"},
     "puzzlesolved5",
     {14},
     15,
     "scroll_taken1",
     9,
     false,
     "Card chest",
     "🃏",
     LockBody::Padlock},
    {"Symbol36_260",
     {4, 3, 5},
     {"clue_seen5"},
     "puzzlesolved6",
     {15},
     16,
     "handle_taken",
     9,
     false,
     "Scroll chest",
     "📜",
     LockBody::Padlock},
    {"Symbol7_175",
     {5, 7, 3, 1, 2},
     {"mirror_hitted"},
     "puzzlesolved1",
     {4},
     5,
     "bolt_taken2",
     10,
     false,
     "Wall safe",
     "🪞",
     LockBody::SafeDial},
};

CycleDialSpec lockDefOf(const LockRow& r) {
    CycleDialSpec s;
    s.solvedFlag = r.solved;
    s.dials = static_cast<int>(r.answer.size());
    s.positions = 10;
    s.symbols = countingSymbols(10);
    s.answer = r.answer;
    s.gates = r.gates;
    s.usedItems = r.used;
    s.delayMs = 400;
    s.lockAtSolve = r.lockAtSolve;
    s.opening.frames = r.frames;
    s.opening.rewards = {{.pickUp = {.item = r.item, .flag = r.taken, .size = 90}, .x = 150, .y = 70}};
    s.look = {.w = 420, .h = 220, .caption = r.caption, .emoji = r.emblem, .openEmoji = "🔓"};
    s.body = r.body;
    s.dialSize = 66;
    return s;
}

CycleDialSpec clockDef() {
    CycleDialSpec clock;
    clock.solvedFlag = "puzzlesolved7";
    clock.dials = 2;
    clock.positions = 12;
    clock.symbols = countingSymbols(12);
    clock.answer = {10, 3};
    clock.gates = {"clue_seen7"};
    clock.delayMs = 400;
    clock.before = {StageSpec{.frame = 1, .flag = "bothneedles_hitted", .caption = "Its hands are missing"}};
    clock.dialFrame = 2;
    clock.opening.frames = 11;
    clock.opening.rewards = {
        {.pickUp = {.item = 21, .flag = "brokenkey_taken3", .size = 90}, .x = 60, .y = 70},
        {.pickUp = {.item = 22, .flag = "scroll_taken2", .size = 90}, .x = 250, .y = 70}};
    clock.look = {.w = 420, .h = 240, .caption = "Wall clock", .emoji = "🕰️", .openEmoji = "🕰️"};
    clock.dialSize = 66;
    clock.children = {{"gfghg_269", "n1", 1, 11, 250, 130},
                      {"ewrdt_270", "n2", 1, 11, 310, 130},
                      {"Symbol6_267.nhit", "nhit", 1, 1, 180, 82}};
    return clock;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    static const std::vector<std::pair<std::string, CycleDialSpec>> lockDefs = [] {
        std::vector<std::pair<std::string, CycleDialSpec>> out;
        for (const LockRow& r : kLocks)
            out.push_back({r.className, lockDefOf(r)});
        out.push_back({"Symbol6_267", clockDef()});
        return out;
    }();
    return kit::rowFor(lockDefs, className);
}

// The locks and the clock carry no words under them: their names are for the clues that answer them.
CycleDialSpec shown(const std::string& className) {
    CycleDialSpec s = lockDefinition(className);
    s.look.caption.clear();
    return s;
}

void defineLocks(plat::Library& lib) {
    for (const LockRow& r : kLocks)
        defineCycleDial(lib, r.className, shown(r.className));

    // The needle places of the clock: each needle goes on in its own run.
    const char* const needles[] = {"gfghg_269", "ewrdt_270"};
    for (int k = 0; k < 2; ++k) {
        ReactClipSpec place{.flag = "needle_hitted" + std::to_string(k + 1)};
        place.opening = {.frames = 9};
        place.look.draw = [k](const Clip& c, plat::Painter& p) {
            p.circle(24, 24, 24, Color::rgb(0x1E140A), look::kGold, 2).hit = false;
            if (c.currentFrame() > 1) p.picture({6, 6, 36, 36}, k == 0 ? "🪡" : "🥢").hit = false;
        };
        defineReactClip(lib, needles[k], place);
    }
    // The pin at the clock face's middle that the hands go on.
    defineDropArea(lib, "Symbol6_267.nhit", {.area = {0, 0, 60, 60}, .kind = DropAreaKind::Socket});
    defineCycleDial(lib, "Symbol6_267", shown("Symbol6_267"));

    PressSequenceSpec press;
    press.solvedFlag = "puzzlesolved2";
    press.buttons = PressSequenceSpec::numbered("S", 4);
    press.answer = PressSequenceSpec::splitNames("S1S2S3S4");
    press.gates = {"open4", "open5", "open6", "open7"};
    press.sound = "click";
    press.flashMs = 100;
    press.lockAtSolve = true;
    press.delayMs = 200;
    press.opening.frames = 10;
    press.opening.rewards = {{.pickUp = {.item = 6, .flag = "bolt_taken3", .size = 90}, .x = 120, .y = 60}};
    press.look = {.w = 340, .h = 200, .emoji = "🎛️", .openEmoji = "🔓"};
    press.buttonSize = 66;
    definePressSequence(lib, "Symbol19_178", press);
}

} // namespace level11
