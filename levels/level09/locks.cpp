// The eleven dial locks and the four-lever lock. Every dial and lever shows the
// digits 1 to 9 and stops on 9; each lock wears the emblem of the clue that
// answers it.
//
//   class              dials  answer      gates            uses  reward       emblem (clue)
//   szjhsrt_65         3      4 3 5       clue1, open2     1     9            owl (painting, zoom3)
//   szjhsrtcopy_362    3      4 3 5       clue1, open2     1     2            owl (painting, zoom3)
//   Symbol5copy_190    4      2 6 7 4     clue3            -     3            star (chalkboard, zoom7)
//   Symbol1copy19_363  3      1 1 2       Clue9_Saw        9     door 3       moon (paper 9)
//   Symbol5copy4_237   4      5 2 5 2     open8            10    11           clover (book 10)
//   Symbol5copy5_244   4      3 9 7 3     open5            -     13           television
//   Symbol65_267       4      2 4 6 8     open11           16    17           sunflower (paper 16)
//   Symbol49_315       3      2 4 6       Clue10_Saw       20    21           fish (paper 20)
//   errderf_275        4 lev. 2 5 6 4     coin_taken2      -     door 6       gear (lever chart)
//   Symbol16copy2_331  4      2 5 4 7     open7            -     22           cactus (wardrobe)
//   Symbol27_340       5      3 4 5 6 7   open12           25    26           apple (paper 25)
//   Symbol45_261       4      2 3 9 3     Clue11_Saw       14    15           triangle (paper 14)

#include "levels/level09/level.h"

#include <map>

namespace level09 {

using namespace engine;
using plat::Color;

namespace {

struct LockRow {
    const char* className;
    const char* solved;
    int dials;
    std::vector<int> answer;
    std::vector<std::string> gates;
    std::vector<int> used;
    int frames; // the last frame; input is off from frame 2 to the one before it
    int reward; // 0: none
    const char* caption;
    const char* emblem;
    const char* open;
    const char* lamp; // the lamp of an opener gate, or nullptr
    LockBody body;
};

// clang-format off
const LockRow kLocks[] = {
    {"szjhsrt_65", "puzzlesolved1", 3, {4, 3, 5}, {"clue1", "open2"}, {1}, 10, 9, "Left owl safe", "🦉", "📂", "OwlLamp", LockBody::SafeDial},
    {"szjhsrtcopy_362", "puzzlesolved1", 3, {4, 3, 5}, {"clue1", "open2"}, {1}, 10, 2, "Right owl safe", "🦉", "📂", "OwlLamp", LockBody::SafeDial},
    {"Symbol5copy_190", "puzzlesolved2", 4, {2, 6, 7, 4}, {"clue3"}, {}, 9, 3, "Star box", "⭐", "📦", nullptr, LockBody::Padlock},
    {"Symbol1copy19_363", "puzzlesolved3", 3, {1, 1, 2}, {"Clue9_Saw"}, {9}, 5, 0, "Door lock", "🌙", "🔓", nullptr, LockBody::Keypad},
    {"Symbol5copy4_237", "puzzlesolved4", 4, {5, 2, 5, 2}, {"open8"}, {10}, 10, 11, "Clover safe", "🍀", "📂", "CloverLamp", LockBody::SafeDial},
    {"Symbol5copy5_244", "puzzlesolved5", 4, {3, 9, 7, 3}, {"open5"}, {}, 10, 13, "Television cabinet", "📺", "📂", "TvLamp", LockBody::Padlock},
    {"Symbol65_267", "puzzlesolved6", 4, {2, 4, 6, 8}, {"open11"}, {16}, 11, 17, "Sunflower box", "🌻", "📦", "SunflowerLamp", LockBody::Padlock},
    {"Symbol49_315", "puzzlesolved7", 3, {2, 4, 6}, {"Clue10_Saw"}, {20}, 11, 21, "Fish chest", "🐟", "📦", nullptr, LockBody::Padlock},
    {"Symbol16copy2_331", "puzzlesolved9", 4, {2, 5, 4, 7}, {"open7"}, {}, 11, 22, "Cactus chest", "🌵", "📦", "CactusLamp", LockBody::Padlock},
    {"Symbol27_340", "puzzlesolved10", 5, {3, 4, 5, 6, 7}, {"open12"}, {25}, 12, 26, "Apple safe", "🍎", "📂", "AppleLamp", LockBody::SafeDial},
    {"Symbol45_261", "puzzlesolved11", 4, {2, 3, 9, 3}, {"Clue11_Saw"}, {14}, 18, 15, "Triangle box", "🔺", "📦", nullptr, LockBody::Padlock},
};
// clang-format on

CycleDialSpec dials(int count, std::vector<int> answer) {
    CycleDialSpec s;
    s.dials = count;
    s.symbols = countingSymbols(9);
    s.answer = std::move(answer);
    s.wrap = false;
    s.delayMs = 400;
    s.dialSize = 74;
    return s;
}

CycleDialSpec fromRow(const LockRow& r) {
    CycleDialSpec s = dials(r.dials, r.answer);
    s.solvedFlag = r.solved;
    s.gates = r.gates;
    s.usedItems = r.used;
    s.itemsBeforeFlag = true;
    s.opening.frames = r.frames;
    if (r.reward) s.opening.rewards = {Reward::of(r.reward, 150, 60)};
    // As wide as its dials, so that it sits on the front of its piece.
    double w = r.dials * 88.0 + 30;
    s.look = {.w = w, .h = 220, .caption = r.caption, .emoji = r.emblem, .openEmoji = r.open};
    s.body = r.body;
    if (r.lamp) s.children = {{r.lamp, "lamp", 1, 1, w / 2 - 20, 168}};
    return s;
}

// The lever box: four levers, no opening run, no input lock and nothing inside;
// 400 ms after the solve it stands on its solved look (frame 3), and the next
// showing of its room opens door 6.
constexpr double kLeverTravel = 16; // how far a lever moves a notch
constexpr double kLeverFoot = 150;  // where a lever stands at 1, down its slot

// A lever in its slot, the notches 1 to 9 beside it, its digit on its ball; the
// lever's box has its top left corner at (x, y).
void drawLever(plat::Painter& p, int notch, bool takesPress, double x = 0, double y = 0) {
    look::Decor d(p);
    d.rect({x + 29, y - 8, 16, kLeverFoot + 24}, Color::rgb(0x14171B), Color::rgb(0x3A4048), 2, 8);
    for (int k = 1; k <= 9; ++k) {
        double at = y + kLeverFoot - (k - 1) * kLeverTravel;
        d.line({x + 8, at}, {x + (k % 2 ? 24.0 : 18.0), at}, Color::rgb(0x2A3036), 2);
    }
    double cy = y + kLeverFoot - (notch - 1) * kLeverTravel, cx = x + 37;
    d.shadow(plat::Painter::ellipsePoints({cx - 20, cy - 14, 44, 44}), Color::rgb(0x000000, 90), 4);
    plat::Shape& ball = p.circle(cx, cy, 20, Color::rgb(0xB03A2E), Color::rgb(0x5A1410), 2.5);
    ball.hit = takesPress;
    d.radial(plat::Painter::ellipsePoints({cx - 16, cy - 16, 26, 22}), {cx - 7, cy - 9}, 14,
             Color::rgb(0xFF9A8A, 150), Color::rgb(0xFF9A8A, 0));
    d.text({cx - 22, cy - 20, 44, 40}, std::to_string(notch), 22, look::kInk, plat::Align::Center, true);
}

CycleDialSpec leverBox() {
    const std::vector<int> answer = {2, 5, 6, 4};
    CycleDialSpec levers = dials(4, answer);
    levers.solvedFlag = "puzzlesolved8";
    levers.dialPrefix = "L";
    levers.gates = {"coin_taken2"};
    levers.opening.frames = 3;
    levers.opening.lockFrame = 0;
    levers.opening.unlockFrame = 0;
    levers.finishAtOnce = true;
    // The box's steel front: its rim, its screws, the lamp that turns green once the
    // levers stand right; solved, the levers stay where they were set.
    levers.look = {
        .w = 400, .h = 250, .draw = [answer](const plat::Clip& c, plat::Painter& p) {
            const auto* fc = dynamic_cast<const FamilyClip*>(&c);
            bool done = fc && fc->atEnd();
            look::Decor d(p);
            // The box stands out from the wall: its shadow, its top and its side.
            d.shadow(plat::Painter::corners({8, 2, 414, 258}), Color::rgb(0x000000, 110), 10);
            d.polygon({{0, 8}, {16, -8}, {416, -8}, {400, 8}}, Color::rgb(0xB4BCC4));
            d.polygon({{400, 8}, {416, -8}, {416, 234}, {400, 250}}, Color::rgb(0x596168));
            d.linear(plat::Painter::rounded({0, 0, 400, 250}, 14), {0, 0}, Color::rgb(0x9AA2AA), {0, 250},
                     Color::rgb(0x6E767E));
            d.rect({0, 0, 400, 250}, {}, Color::rgb(0x3A4048), 3, 14);
            d.rect({12, 12, 376, 226}, {}, Color::rgb(0xC2C8CE, 160), 2, 10);
            for (auto [x, y] : {std::pair{22.0, 22.0}, {378.0, 22.0}, {22.0, 228.0}, {378.0, 228.0}}) {
                d.circle(x, y, 7, Color::rgb(0xB8BEC4), Color::rgb(0x4A5056), 1.5);
                d.line({x - 4, y - 3}, {x + 4, y + 3}, Color::rgb(0x4A5056), 2);
            }
            Color lamp = done ? Color::rgb(0x5CE06A) : Color::rgb(0x8E1F1F);
            if (done) d.circle(200, 22, 16, Color::rgb(0x5CE06A, 80));
            d.circle(200, 22, 9, lamp, Color::rgb(0x2A2E32), 2);
            if (!done) return;
            for (size_t k = 0; k < answer.size(); ++k)
                drawLever(p, answer[k], false, 16 + static_cast<double>(k) * 90, 44);
        }};
    levers.dialDraw = [](const plat::Clip& c, plat::Painter& p) {
        // The ball takes the click.
        drawLever(p, c.currentFrame(), true);
    };
    return levers;
}

const std::map<std::string, CycleDialSpec>& allLocks() {
    static const std::map<std::string, CycleDialSpec> locks = [] {
        std::map<std::string, CycleDialSpec> m;
        for (const LockRow& r : kLocks)
            m.emplace(r.className, fromRow(r));
        m.emplace("errderf_275", leverBox());
        return m;
    }();
    return locks;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return allLocks().at(className);
}

void defineLocks(plat::Library& lib) {
    look::defineLamp(lib, "OwlLamp", "open2");
    look::defineLamp(lib, "CloverLamp", "open8");
    look::defineLamp(lib, "TvLamp", "open5");
    look::defineLamp(lib, "SunflowerLamp", "open11");
    look::defineLamp(lib, "CactusLamp", "open7");
    look::defineLamp(lib, "AppleLamp", "open12");
    // The locks carry no words under them: their names are for the clues that answer them.
    for (const auto& [cls, lockDef] : allLocks()) {
        CycleDialSpec shown = lockDef;
        shown.look.caption.clear();
        defineCycleDial(lib, cls, shown);
    }
}

} // namespace level09
