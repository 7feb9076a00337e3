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

#include <algorithm>
#include <map>

namespace level23 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

CycleDialSpec dials(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                    std::vector<int> used, std::vector<int> rewards, int last, std::string caption,
                    std::string emoji) {
    double w = std::max(460.0, 90.0 * static_cast<double>(answer.size()) + 140);
    std::vector<Reward> offered;
    for (size_t k = 0; k < rewards.size(); ++k)
        offered.push_back(Reward::of(rewards[k], w - 90 - 100.0 * static_cast<double>(k), 110));
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .symbols = countingSymbols(9),
                         .answer = std::move(answer),
                         .gates = std::move(gates),
                         .usedItems = std::move(used),
                         .opening = {.frames = last, .rewards = std::move(offered)},
                         .look = {.w = w,
                                  .h = 220,
                                  .caption = std::move(caption),
                                  .emoji = std::move(emoji),
                                  .openEmoji = "🔓"},
                         .dialSize = 64};
}

constexpr double kCell = 56;

} // namespace

const CycleDialSpec& dialLock(const std::string& className) {
    static const std::map<std::string, CycleDialSpec> locks = [] {
        std::map<std::string, CycleDialSpec> m;
        m["ethjsrtjsryjy_165"] =
            dials("puzzlesolved1", {5, 4, 7, 1}, {"clue_seen1"}, {}, {1}, 10, "Coin box", "🔐");
        m["ahae_172"] = dials("puzzlesolved2", {3, 6, 9}, {"clue_seen2"}, {}, {2}, 10, "Coin drawer", "🔐");
        m["sa_24"] = dials("puzzlesolved3", {7, 6, 2, 3}, {"open1", "open2", "open3", "open4"}, {1, 2, 3, 4},
                           {5}, 10, "Tool safe: the coins' numbers", "🧰");
        m["sacopy_185"] =
            dials("puzzlesolved5", {3, 4, 1, 2}, {"stone_hitted"}, {}, {22, 12}, 11, "Skull chest", "💀");
        m["ewaaje_57"] = dials("puzzlesolved6", {3, 2, 4, 1},
                               {"weight_hitted1", "weight_hitted2", "weight_hitted3", "weight_hitted4"}, {},
                               {15, 16}, 15, "Scale safe", "⚖️");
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
        // Ring r is row r: its first cell in the window on the left, then the other seven.
        s.piecesAt.resize(40);
        for (int r = 0; r < 5; ++r) {
            const std::vector<int>& list = s.lists[static_cast<size_t>(r)];
            for (size_t k = 0; k < list.size(); ++k)
                s.piecesAt[static_cast<size_t>(list[k] - 1)] = {
                    30 + static_cast<double>(k) * (kCell + 6) + (k ? 20 : 0), 60 + r * (kCell + 8.0)};
        }
        for (int r = 0; r < 5; ++r)
            s.buttonsAt.push_back({560, 60 + r * (kCell + 8.0)});
        s.pieceDraw = [](const Clip& c, plat::Painter& p) {
            bool first = std::atoi(c.name.c_str() + 1) <= 5;
            p.rect({0, 0, kCell, kCell}, first ? look::kPaper : Color::rgb(0x3A2A1A),
                   first ? look::kGold : look::kWoodEdge, first ? 4 : 2, 8)
                .hit = false;
            look::Decor(p).text({0, 0, kCell, kCell}, std::to_string(c.currentFrame()), 28,
                                first ? look::kDark : look::kInk, plat::Align::Center, true);
        };
        s.buttonDraw = [](const Clip&, plat::Painter& p) {
            p.rect({0, 0, 90, kCell}, look::kGold, look::kDialRim, 3, 10);
            look::Decor(p).text({0, 0, 90, kCell}, "Turn ↻", 18, look::kDark, plat::Align::Center, true);
        };
        s.opening = {.frames = 14, .rewards = {Reward::of(8, 330, 170)}};
        s.look = {.w = 680,
                  .h = 400,
                  .caption = "The ring lock: the gold column must read the clue",
                  .emoji = "",
                  .openEmoji = "🔓"};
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
