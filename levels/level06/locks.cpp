// The five dial locks, the button panel and the bulb beside the three-dial lock.
//
// | lock               | scene  | dials | answer      | gate       | solved        | uses up | gives      |
// |--------------------|--------|-------|-------------|------------|---------------|---------|------------|
// | rjdrtr_235         | zoom9  | 4x1-9 | 3 2 1 4     | clue_seen1 | puzzlesolved1 | -       | 5 Key      |
// | rahrt_193          | zoom14 | 6x1-9 | 2 3 1 5 3 4 | open3      | puzzlesolved2 | 8 Book  | 9 Sun      |
// | arhaerh_45         | zoom23 | 5x1-9 | 4 3 2 5 1   | -          | puzzlesolved3 | -       | 10 Clouds  |
// | aewhaerh_353       | zoom21 | 3x1-12| 6 10 8      | clue_seen5 | puzzlesolved5 | -       | 16 Guitar  |
// | tsjryddrjycopy_261 | zoom11 | 4x1-9 | 2 4 1 3     | clue_seen6 | puzzlesolved6 | 16      | 17 Button  |
// The button panel tsjryddrjy_249 (zoom24): star, heart, diamond, clover in that order, armed
// only when the Clue Paper was read before it showed; uses up 12, gives 13 Weight.

#include "levels/level06/level.h"

#include <map>

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kDial = 70, kGap = 16;

struct DialLock {
    const char* cls;
    int positions;
    std::vector<int> answer;
    const char* gate;
    const char* solved;
    int usedItem; // 0: none
    int reward;
    int frames; // the last frame (the unlock is the frame before)
    LockBody body;
    double dial = kDial; // the size of one dial
};

const DialLock kLocks[] = {
    {"rjdrtr_235", 9, {3, 2, 1, 4}, "clue_seen1", "puzzlesolved1", 0, 5, 11, LockBody::Keypad},
    {"rahrt_193", 9, {2, 3, 1, 5, 3, 4}, "open3", "puzzlesolved2", 8, 9, 11, LockBody::SafeDial},
    {"arhaerh_45", 9, {4, 3, 2, 5, 1}, "", "puzzlesolved3", 0, 10, 12, LockBody::Keypad},
    {"aewhaerh_353", 12, {6, 10, 8}, "clue_seen5", "puzzlesolved5", 0, 16, 12, LockBody::Keypad, 56},
    {"tsjryddrjycopy_261", 9, {2, 4, 1, 3}, "clue_seen6", "puzzlesolved6", 16, 17, 12, LockBody::SafeDial},
};

// The rims of the three-dial lock's tumblers: the colours of the walls whose numbers they take.
const Color kWallRims[] = {Color::rgb(0xE53935), Color::rgb(0xFDD835), Color::rgb(0x1E88E5)};

// The lock's dials, answer, gates and reward, drawn as the lock it is.
CycleDialSpec lockDefinition(const DialLock& d) {
    int dials = static_cast<int>(d.answer.size());
    double w = dials * (d.dial + kGap) + kGap, h = 170;
    CycleDialSpec s;
    s.solvedFlag = d.solved;
    s.symbols = countingSymbols(d.positions);
    s.answer = d.answer;
    if (*d.gate) s.gates = {d.gate};
    if (d.usedItem) s.usedItems = {d.usedItem};
    s.itemsBeforeFlag = true;
    s.delayMs = 400;
    s.dialSize = d.dial;
    s.body = d.body;
    s.opening.frames = d.frames;
    s.opening.rewards = {Reward::of(d.reward, w / 2, h / 2 + 4)};
    s.look.w = w;
    s.look.h = h;
    return s;
}

void defineDialLock(plat::Library& lib, const DialLock& d) {
    CycleDialSpec s = dialLock(d.cls);
    if (std::string(d.cls) == "aewhaerh_353") {
        // Each tumbler wears its wall's colour round it.
        s.dialDraw = [](const Clip& c, plat::Painter& p) {
            int k = std::clamp(c.name.back() - '1', 0, 2);
            const CycleDialSpec& lock = dialLock("aewhaerh_353");
            double size = lock.dialSize;
            look::Decor(p).rect({-5, -5, size + 10, size + 10}, kWallRims[k], {}, 0, 12);
            drawLockDial(p, LockBody::Keypad, size, dialSymbol(lock, c.currentFrame()));
        };
    }
    defineCycleDial(lib, d.cls, std::move(s));
}

void defineButtonPanel(plat::Library& lib) {
    PressSequenceSpec s;
    s.solvedFlag = "puzzlesolved4";
    // Left to right the buttons stand out of order, so the order has to be read from the paper.
    s.buttons = {"S3", "S1", "S4", "S2"};
    s.captions = {"🔷", "⭐", "🍀", "❤️"};
    s.answer = PressSequenceSpec::splitNames("S1S2S3S4");
    s.gate = "clue_seen4";
    s.gateAtArming = true;
    s.flashMs = 50;
    s.sound = "click";
    s.soundOnRightOnly = true; // a wrong press is silent
    s.usedItems = {12};
    s.delayMs = 400;
    s.buttonSize = 80;
    s.opening.frames = 12;
    double w = 4 * (80 + 12) + 12, h = 190;
    s.look.w = w;
    s.look.h = h;
    s.opening.rewards = {Reward::of(13, w / 2, h / 2)};
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        drawLockBody(p, LockBody::Keypad, w, h, f == 12);
        if (f == 1) {
            // A lamp for each right press, lit one by one.
            int count = std::max(0, c.var("count").asInt() - 1);
            for (int k = 0; k < 4; ++k)
                look::Decor(p).circle(w / 2 - 36 + k * 24, 160, 7,
                                      k < count ? Color::rgb(0xFFE066) : Color::rgb(0x2A3440),
                                      Color::rgb(0xC0CCD8), 1.5);
        } else if (f < 12) {
            // Its front slides down.
            double t = double(f - 1) / 11;
            look::Decor(p).rect({8, 8 + (h - 16) * t, w - 16, (h - 16) * (1 - t)}, look::kSteelDark, {}, 0,
                                8);
        }
    };
    definePressSequence(lib, "tsjryddrjy_249", std::move(s));
    // The buttons show their symbols as pictures, lit on frame 2.
    plat::ClipClass& button = lib.extend("tsjryddrjy_249.button");
    const std::map<std::string, std::string> symbol = {
        {"S1", "⭐"}, {"S2", "❤️"}, {"S3", "🔷"}, {"S4", "🍀"}};
    button.draw = [symbol](const Clip& c, plat::Painter& p) {
        bool lit = c.currentFrame() == 2;
        p.rect({0, 0, 80, 80}, lit ? Color::rgb(0xFFE066) : Color::rgb(0x34404C),
               lit ? Color::rgb(0xFFFFFF) : Color::rgb(0xC0CCD8), 3, 12);
        auto it = symbol.find(c.name);
        if (it != symbol.end()) look::Decor(p).picture({14, 14, 52, 52}, it->second);
    };
}

void defineBulb(plat::Library& lib) {
    plat::ClipClass& bulb = lib.define("Symbol8_385");
    bulb.scripts[1] = [](Clip& c) {
        c.stop();
        c.buttonMode = true;
        Clip* self = &c;
        c.on(plat::EventType::Click, "bulbfun", [self](plat::Event&) {
            self->off(plat::EventType::Click, "bulbfun");
            if (GameMc* g = gameOf(*self)) g->go("iner4"); // silent: a move by code
        });
    };
    bulb.draw = [](const Clip&, plat::Painter& p) {
        // A bulb glowing in its brass holder; its glow takes the press.
        p.circle(45, 40, 46, Color::rgb(0xFFF59D, 70));
        look::Decor d(p);
        d.radial(plat::Painter::ellipsePoints({18, 9, 54, 54}), {40, 30}, 32, Color::rgb(0xFFFDE7),
                 Color::rgb(0xFFD54F));
        d.circle(45, 36, 27, {}, Color::rgb(0xFFB300, 160), 2);
        d.rect({33, 62, 24, 18}, look::kBrass, look::kBrassDark, 1.5, 3);
        for (double y : {67.0, 73.0})
            d.line({34, y}, {56, y}, look::kBrassDark, 1.5);
    };
}

} // namespace

const CycleDialSpec& dialLock(const std::string& className) {
    static const std::vector<std::pair<std::string, CycleDialSpec>> lockDefs = [] {
        std::vector<std::pair<std::string, CycleDialSpec>> out;
        for (const DialLock& d : kLocks)
            out.emplace_back(d.cls, lockDefinition(d));
        return out;
    }();
    return kit::rowFor(lockDefs, className);
}

void defineLocks(plat::Library& lib) {
    for (const DialLock& d : kLocks)
        defineDialLock(lib, d);
    defineButtonPanel(lib);
    defineBulb(lib);
}

} // namespace level06
