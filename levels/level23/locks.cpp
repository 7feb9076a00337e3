// Level 23's locks: five dial locks (every dial counts from 1, stops on its
// last symbol and clicks; the lock opens 400 ms after the solving click) and
// the ring lock of five rings of eight cells.
//
// | lock              | where  | answer  | gates                  | uses up     | last | gives                  |
// |-------------------|--------|---------|------------------------|-------------|------|------------------------|
// | ethjsrtjsryjy_165 | zoom1  | 5 4 7 1 | clue_seen1             | -           | 10   | Coin 1                 |
// | ahae_172          | zoom11 | 3 6 9   | clue_seen2             | -           | 10   | Coin 2                 |
// | sa_24             | zoom6  | 7 6 2 3 | open1..open4           | Coins 1-4   | 10   | Tool                   |
// | sacopy_185        | zoom16 | 3 4 1 2 | stone_hitted           | -           | 11   | Book 22, Weight 12     |
// | ewaaje_57         | zoom17 | 3 2 4 1 | weight_hitted1..4      | -           | 15   | Key 15, Button 16      |
// | rhsetcopy2_196    | zoom20 | m1..m5 on 8 7 4 1 6 | clue_seen4 | Clue Paper 7 | 14 | Sword 8                |

#include "levels/level23/level.h"

#include "engine/families/lock_look.h"

#include <cmath>
#include <map>

namespace level23 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A dial lock of this level drawn as its body (a padlock, a keypad, a safe's
// dials), with no words: the close-up's title names it. Its rewards lie side
// by side over its dials once it opens.
CycleDialSpec dials(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                    std::vector<int> used, std::vector<int> rewards, int last, LockBody body) {
    double w = dialW(static_cast<int>(answer.size()));
    std::vector<Reward> offered;
    double n = static_cast<double>(rewards.size());
    for (size_t k = 0; k < rewards.size(); ++k)
        offered.push_back(Reward::of(rewards[k], w * (static_cast<double>(k) + 0.5) / n, kDialH / 2, 80));
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(9),
                         .answer = std::move(answer),
                         .gates = std::move(gates),
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = std::move(offered)},
                         .look = {.w = w, .h = kDialH, .emoji = "", .openEmoji = "🔓"},
                         .dialSize = 74,
                         .body = body};
}

constexpr double kCell = 42;
constexpr double kPi = 3.14159265358979323846;
// The rings' middle on the board, and ring r's radius (ring 0 outermost).
constexpr double kRingCx = 280, kRingCy = 272;
constexpr double ringRadius(int r) {
    return 232 - 40.0 * r;
}
Color ringColour(int r) {
    static const uint32_t colours[] = {0xC0392B, 0xE8782A, 0xE8C23A, 0x4E8A4E, 0x3A6EB8};
    return Color::rgb(colours[r % 5]);
}

} // namespace

const CycleDialSpec& dialLock(const std::string& className) {
    static const std::map<std::string, CycleDialSpec> locks = [] {
        std::map<std::string, CycleDialSpec> m;
        m["ethjsrtjsryjy_165"] =
            dials("puzzlesolved1", {5, 4, 7, 1}, {"clue_seen1"}, {}, {1}, 10, LockBody::Padlock);
        m["ahae_172"] = dials("puzzlesolved2", {3, 6, 9}, {"clue_seen2"}, {}, {2}, 10, LockBody::Keypad);
        m["sa_24"] = dials("puzzlesolved3", {7, 6, 2, 3}, {"open1", "open2", "open3", "open4"}, {1, 2, 3, 4},
                           {5}, 10, LockBody::SafeDial);
        m["sacopy_185"] =
            dials("puzzlesolved5", {3, 4, 1, 2}, {"stone_hitted"}, {}, {22, 12}, 11, LockBody::Padlock);
        m["ewaaje_57"] = dials("puzzlesolved6", {3, 2, 4, 1},
                               {"weight_hitted1", "weight_hitted2", "weight_hitted3", "weight_hitted4"}, {},
                               {15, 16}, 15, LockBody::SafeDial);
        return m;
    }();
    return locks.at(className);
}

const RingRotateSpec& ringLock() {
    static const RingRotateSpec ring = [] {
        RingRotateSpec s;
        s.solvedFlag = "puzzlesolved4";
        s.gameFrame = 1;
        s.looks = 8;
        // posarr: the first cell of each ring on frame 1, the other seven of each ring on 2 to 8.
        s.start.assign(40, 1);
        for (int r = 0; r < 5; ++r)
            for (int k = 0; k < 7; ++k)
                s.start[static_cast<size_t>(5 + 7 * r + k)] = k + 2;
        for (int r = 0; r < 5; ++r) {
            std::vector<int> list = {r + 1};
            for (int k = 0; k < 7; ++k)
                list.push_back(6 + 7 * r + k);
            s.lists.push_back(list);
        }
        s.goal = {{1, 8}, {2, 7}, {3, 4}, {4, 1}, {5, 6}};
        s.gates = {"clue_seen4"};
        s.usedItems = {7};
        s.delayMs = 400;
        s.sound = "";
        // Ring r is drawn round the middle, ring 1 outermost; list place k of
        // every ring stands k eighths of a turn on from the top, so the first
        // cells line up in the gold column above the middle and a turn moves
        // each number one place round.
        s.piecesAt.resize(40);
        for (int r = 0; r < 5; ++r) {
            const std::vector<int>& list = s.lists[static_cast<size_t>(r)];
            for (size_t k = 0; k < list.size(); ++k) {
                double a = static_cast<double>(k) * kPi / 4, radius = ringRadius(r);
                s.piecesAt[static_cast<size_t>(list[k] - 1)] = {kRingCx + radius * std::sin(a) - kCell / 2,
                                                                kRingCy - radius * std::cos(a) - kCell / 2};
            }
        }
        for (int r = 0; r < 5; ++r)
            s.buttonsAt.push_back({kRingW - 150, 70 + r * 92.0});
        s.pieceDraw = [](const Clip& c, plat::Painter& p) {
            int cell = std::atoi(c.name.c_str() + 1);
            bool first = cell <= 5;
            Color ring = ringColour(cell <= 5 ? cell - 1 : (cell - 6) / 7);
            p.circle(kCell / 2, kCell / 2, kCell / 2, first ? look::kPaper : Color::rgb(0x2A2218), ring,
                     first ? 4 : 3)
                .hit = false;
            look::Decor(p).text({0, 0, kCell, kCell}, std::to_string(c.currentFrame()), 24,
                                first ? look::kDark : look::kInk, plat::Align::Center, true);
        };
        s.buttonDraw = [](const Clip& c, plat::Painter& p) {
            int r = std::atoi(c.name.c_str() + 1) - 1;
            look::Decor d(p);
            p.circle(40, 40, 38, ringColour(r), Color::rgb(0x2A2218), 3);
            d.circle(40, 40, 26, {}, Color::rgb(0xFFFFFF, 200), 4);
            d.polygon({{60, 30}, {72, 42}, {56, 46}}, Color::rgb(0xFFFFFF, 220));
        };
        s.opening = {.frames = 14, .rewards = {Reward::of(8, kRingCx, kRingCy, 110)}};
        s.look = {.w = kRingW, .h = kRingH, .emoji = "", .openEmoji = ""};
        s.look.draw = [](const Clip& c, plat::Painter& p) {
            const auto& fc = static_cast<const FamilyClip&>(c);
            engine::look::board(p, kRingW, kRingH, false);
            look::Decor d(p);
            // The rings' grooves, the gold column, the brass boss in the middle.
            for (int r = 0; r < 5; ++r)
                d.circle(kRingCx, kRingCy, ringRadius(r), {}, ringColour(r), 34);
            for (int r = 0; r < 5; ++r)
                d.circle(kRingCx, kRingCy, ringRadius(r), {}, Color::rgb(0x1E140A, 160), 24);
            if (!fc.atEnd())
                d.rect({kRingCx - kCell / 2 - 6, kRingCy - ringRadius(0) - kCell / 2 - 8, kCell + 12,
                        ringRadius(0) - ringRadius(4) + kCell + 16},
                       {}, look::kGold, 5, 10);
            d.circle(kRingCx, kRingCy, 44, fc.atEnd() ? Color::rgb(0x1E140A) : look::kGold,
                     Color::rgb(0x6B4F2A), 4);
        };
        return s;
    }();
    return ring;
}

void defineLocks(plat::Library& lib) {
    for (const char* k : {"ethjsrtjsryjy_165", "ahae_172", "sa_24", "sacopy_185", "ewaaje_57"})
        defineCycleDial(lib, k, dialLock(k));
    defineRingRotate(lib, "rhsetcopy2_196", ringLock());
}

} // namespace level23
