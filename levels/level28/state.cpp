// Level 28's state: its sixty flags, its fifty items, the start hide and close
// lists, and the options of the room engine.

#include "levels/level28/level.h"

namespace level28 {

using namespace engine;

namespace {

// What leaves the strip once its condition holds: at the start of every game,
// and when the item close-up of one of the items closes.
struct UsedUp {
    const char* flag;
    std::vector<int> items;
};

const UsedUp kUsedUp[] = {
    {"puzzlesolved2", {1, 2, 22, 25}},
    {"puzzle_taken", {6}},
    {"puzzlesolved3", {23}},
    {"puzzlesolved3", {5}},
    {"coin_taken6", {9}},
    {"alldress_hitted", {7}},
    {"puzzlesolved7", {19}},
    {"tshirt_taken3", {4}},
    {"blade_taken", {3}},
};

} // namespace

void addState(LevelConfig& c) {
    c.title = "The Dress-Up Room";
    c.storeName = "abcd";
    c.goal = "Goal: dress the man, fill the cup, open the cabinet and walk out with the document.";
    c.instructions = {
        "Tap a spot in a room to look closer; the down arrow takes you back.",
        "Tap a t-shirt piece, a paper, the bag, the box or the man's picture in the strip to look at it.",
        "Drag items onto what they fit: the magnifier can be used again and again."};
    c.titleSlideIn = TitleSlideIn{500, {290, 440}, {510, 440}, {705.05, 440}};

    // Items 1 to 25 are found in the level; 26 to 50 are named only. Items of one
    // name are told apart by their picture or their badge.
    c.items = {
        {"T-shirt piece", "👕", "tshirt_taken1", "1"},
        {"T-shirt piece", "👕", "tshirt_taken2", "2"},
        {"Shoe", "👞", "shoe_taken"},
        {"Box", "📦", "box_taken"},
        {"Clue Paper", "📜", "clue_taken1"},
        {"Hand Bag", "👜", "bag_taken"},
        {"Clue Paper", "📝", "clue_taken2"},
        {"Magnifier", "🔍", "magnifier_taken"},
        {"Man", "🧍", "picture_taken"},
        {"Cap", "🧢", "dress_taken1"},
        {"Tie", "👔", "dress_taken2"},
        {"Shirt", "👚", "dress_taken3"},
        {"Pant", "👖", "dress_taken4"},
        {"Coin", "🪙", "coin_taken1", "A"},
        {"Coin", "🪙", "coin_taken2", "B"},
        {"Coin", "🪙", "coin_taken3", "C"},
        {"Coin", "🪙", "coin_taken4", "D"},
        {"Coin", "🪙", "coin_taken5", "E"},
        {"Clue Paper", "📃", "clue_taken3"},
        {"Document", "📁", "file_taken"},
        {"Blade", "🔪", "blade_taken"},
        {"T-shirt piece", "👕", "tshirt_taken3", "3"},
        {"Puzzle", "🧩", "puzzle_taken"},
        {"Coin", "🪙", "coin_taken6", "F"},
        {"T-shirt piece", "👕", "tshirt_taken4", "4"},
    };
    const std::pair<const char*, const char*> unnamed[] = {
        {"Card", "🎴"},
        {"Card", "🎴"},
        {"Button", "🔘"},
        {"Button", "🔘"},
        {"Button", "🔘"},
        {"Button", "🔘"},
        {"Handle", "🪝"},
        {"Clue Paper", "🗒️"},
        {"Brush", "🖌️"},
        {"Ink", "🖋️"},
        {"Book", "📕"},
        {"Key", "🔑"},
        {"Clue Paper", "🗒️"},
        {"Book", "📕"},
        {"Card", "🎴"},
        {"Card", "🎴"},
        {"Card", "🎴"},
        {"Card", "🎴"},
        {"Button", "🔘"},
        {"Button", "🔘"},
        {"Button", "🔘"},
        {"Button", "🔘"},
        {"Handle", "🪝"},
        {"Book", "📕"},
        {"Clue Paper", "🗒️"},
    };
    int n = 26;
    for (const auto& [name, emoji] : unnamed)
        c.items.push_back({name, emoji, "", std::to_string(n++)});

    // Every flag, reset by a new game and read back by a continued one, in this order.
    std::vector<std::string> flags = kit::numbered("puzzlesolved", 1, 7);
    auto add = [&flags](std::vector<std::string> more) {
        flags.insert(flags.end(), more.begin(), more.end());
    };
    add({"clue_seen5", "clue_seen7", "clue_seen2", "clue1", "clue2", "hint_seen"});
    add(kit::numbered("dress_hitted", 1, 4));
    add({"alldress_hitted"});
    add(kit::numbered("coin_hitted", 1, 6));
    add({"allcoin_hitted", "magnifier_hitted", "blade_hitted"});
    add(kit::numbered("open", 1, 8));
    add(kit::numbered("tshirt_taken", 1, 4));
    add({"shoe_taken", "box_taken"});
    add(kit::numbered("clue_taken", 1, 3));
    add({"magnifier_taken", "picture_taken"});
    add(kit::numbered("dress_taken", 1, 4));
    add(kit::numbered("coin_taken", 1, 6));
    add({"file_taken", "blade_taken", "puzzle_taken", "bag_taken"});
    kit::addFlags(c, flags);

    c.roomNames = {"main1", "main2", "main3"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    // The start hide list and the close list hold the same rows; on closing, a row
    // is tested when the closed item is one of its items.
    for (const UsedUp& u : kUsedUp) {
        c.startHide.push_back({{u.flag}, u.items});
        for (int item : u.items)
            c.closeRehideRows.push_back({"i" + std::to_string(item), {u.flag}, u.items});
    }
}

} // namespace level28
