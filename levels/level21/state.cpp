// Level 21's state: its options, its 122 flags, its fifty items, its item
// close-ups and the eight rows that hide spent items at the start of play and
// whenever an item close-up is closed.

#include "levels/level21/level.h"

namespace level21 {

using namespace engine;
using kit::numbered;

void addState(LevelConfig& c) {
    c.title = "The Demolition Room";
    c.storeName = "abcd";
    c.goal = "Goal: key the six-figure code into the front door and walk out.";
    c.instructions = {
        "Tap a spot in a room to look closer; the down arrow takes you back.",
        "Tap the broom, the cap, a paper piece, the pot, the hook, the clue paper, the matchbox "
        "or the dynamite in the strip to look at it closely.",
        "Drag items onto what they fit. Tools come back to the strip until their last job."};

    // Items by number from 1: name, picture, taken flag (and a badge where names repeat).
    auto taken = [](int n) { return "i" + std::to_string(n) + "_taken"; };
    auto item = [&](int n, std::string name, std::string emoji, std::string badge = {}) {
        return Item{std::move(name), std::move(emoji), taken(n), std::move(badge)};
    };
    c.items = {item(1, "Broom", "🧹"), item(2, "Screw driver", "🪛"), item(3, "Knife", "🔪"),
               item(4, "Cap", "🧢")};
    for (int k = 5; k <= 14; ++k)
        c.items.push_back(item(k, "Star", "⭐", std::to_string(k - 4)));
    c.items.push_back(item(15, "Spade symbol", "♠️"));
    c.items.push_back(item(16, "Glass", "🥛"));
    c.items.push_back(item(17, "Glass with water", "🥤"));
    c.items.push_back(item(18, "Heart symbol", "♥️"));
    for (int k = 19; k <= 26; ++k)
        c.items.push_back(item(k, "Paper piece", "📄", std::string(1, static_cast<char>('A' + k - 19))));
    c.items.push_back(item(27, "Magnifier", "🔍"));
    c.items.push_back(item(28, "Drilling Machine", "🔩"));
    c.items.push_back(item(29, "Matchbox", "📦"));
    c.items.push_back(item(30, "Key", "🔑"));
    c.items.push_back(item(31, "Cutter", "✂️"));
    for (int k = 32; k <= 38; ++k)
        c.items.push_back(item(k, "ID card", "🪪", std::to_string(k - 31)));
    c.items.push_back(item(39, "Rope", "🪢"));
    c.items.push_back(item(40, "Pot", "🍯"));
    c.items.push_back(item(41, "Hammer", "🔨"));
    c.items.push_back(item(42, "Hook", "🪝"));
    c.items.push_back(item(43, "Clue Paper", "📜"));
    c.items.push_back(item(44, "Dynamite", "🧨", "1"));
    c.items.push_back(item(45, "Arrow", "🏹"));
    c.items.push_back(item(46, "Diamond symbol", "♦️"));
    c.items.push_back(item(47, "key", "🗝️"));
    c.items.push_back(item(48, "Hook with rope", "⚓"));
    c.items.push_back(item(49, "Match stick", "🔥"));
    c.items.push_back(item(50, "Dynamite", "🧨", "2"));
    c.items[49].badgeColor = plat::Color::rgb(0xE74C3C);

    // Every flag, reset by a new game and read back by a continued one, in this
    // order: the taken flags, the solved flags, the hit flags.
    std::vector<std::string> flags = numbered("i", 1, 50, "_taken");
    for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18, 19, 20, 22,
                  23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 45})
        flags.push_back("puzzlesolved" + std::to_string(n));
    for (int n : {2,  3,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 27, 28,
                  30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 45, 46, 47, 48, 49, 50})
        flags.push_back("i" + std::to_string(n) + "_hit");
    kit::addFlags(c, flags);

    c.roomNames = {"main"};
    for (const std::string& r : numbered("main", 1, 15))
        c.roomNames.push_back(r);

    c.titleFlow = TitleFlow::RestoreOnContinue;
    c.titleSlideIn.reset();
    c.moreButton = false;
    c.clockOn = true;
    c.effectsButton = false;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::All;
    c.zoomGuard.reset();

    // The item close-ups: pressing one of these items opens its close-up instead of a drag.
    auto closeUp = [&c](int item, const char* label) {
        c.closeUps.push_back({"i" + std::to_string(item), label, {}});
    };
    closeUp(1, "iner1");
    closeUp(4, "iner2");
    for (int k = 19; k <= 26; ++k)
        closeUp(k, "iner3");
    closeUp(40, "iner4");
    closeUp(42, "iner5");
    closeUp(43, "iner6");
    closeUp(29, "iner7");
    closeUp(44, "iner8");

    // The same eight rows hide spent items at the start of play and after every item close-up.
    c.startHide = {{{"puzzlesolved20"}, {19, 20, 21, 22, 23, 24, 25, 26}},
                   {{"i45_taken"}, {1}},
                   {{"i46_taken"}, {4}},
                   {{"i47_taken"}, {40}},
                   {{"i48_taken"}, {42}},
                   {{"i49_taken"}, {29}},
                   {{"puzzlesolved32"}, {43}},
                   {{"i50_taken"}, {44}}};
}

} // namespace level21
