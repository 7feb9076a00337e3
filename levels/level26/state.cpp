// Level 26's state: its 57 flags, its 27 items, the item close-ups that leave
// the strip once they are done with, and the options of the room engine.

#include "levels/level26/level.h"

namespace level26 {

using namespace engine;

const std::vector<ItemView>& itemViews() {
    static const std::vector<ItemView> rows = {
        {2, "iner1", "puzzlesolved1"}, {6, "iner2", "puzzlesolved2"}, {23, "iner3", "puzzle_taken4"},
        {14, "iner4", "needle_taken"}, {24, "iner5", "clue_taken2"},  {20, "iner6", "puzzlesolved3"},
        {16, "iner7", "key_taken2"},   {17, "iner8", "key_taken3"},
    };
    return rows;
}

void addState(LevelConfig& c) {
    c.title = "The Jigsaw Room";
    c.storeName = "abcd";
    c.goal = "Goal: find both keys of the door and walk out.";
    c.instructions = {"Tap things to look closer, drag items from the strip onto things,",
                      "tap an item in the strip that has more to show to look at it."};

    // Items by number from 1: name, picture, taken flag. Items of one name carry a badge.
    c.items = {
        {"Food", "🍜", "noodles_taken"},
        {"Dirty Plate", "🍽️", "plate_taken"},
        {"Cloth", "🧣", "cloth_taken"},
        {"Hammer", "🔨", "hammer_taken"},
        {"Handle", "🪝", "handle_taken"},
        {"Crushed Paper", "🗞️", "crushedpaper_taken"},
        {"Dice", "🎲", "dice_taken1", "1"},
        {"Ladder", "🪜", "ladder_taken"},
        {"Key", "🔑", "key_taken1"},
        {"Puzzle", "🧩", "puzzle_taken1", "1"},
        {"Puzzle", "🧩", "puzzle_taken2", "2"},
        {"Puzzle", "🧩", "puzzle_taken3", "3"},
        {"Dice", "🎲", "dice_taken2", "2", plat::Color::rgb(0x6FA8DC)},
        {"Badge", "🎖️", "badge_taken"},
        {"Clue Paper", "📜", "clue_taken1"},
        {"Wooden Clock", "🕰️", "clock_taken"},
        {"Pot", "🏺", "pot_taken"},
        {"Puzzle", "🧩", "puzzle_taken4", "4"},
        {"Needle", "🪡", "needle_taken"},
        {"Clue Paper", "📃", "clue_taken2"},
        {"Key", "🗝️", "key_taken2", "A"},
        {"Key", "🗝️", "key_taken3", "B", plat::Color::rgb(0x9CD67A)},
        {"Suitcase", "🧳", "box_taken"},
        {"Balloon", "🎈", "balloon_taken"},
        {"Button", "🔘", ""},
        {"Book", "📕", ""},
        {"Clue Paper", "🧾", ""},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    kit::addFlags(c, {"puzzlesolved1",
                      "puzzlesolved2",
                      "puzzlesolved3",
                      "puzzlesolved4",
                      "puzzlesolved6",
                      "puzzlesolved7",
                      "clue_seen6",
                      "clue_seen7",
                      "open1",
                      "open2",
                      "open3",
                      "open4",
                      "open6",
                      "open7",
                      "anim_over1",
                      "ladder_hitted",
                      "noodles_hitted",
                      "cloth_hitted",
                      "hammer_hitted",
                      "handle_hitted",
                      "key_hitted1",
                      "puzzle_hitted1",
                      "puzzle_hitted2",
                      "puzzle_hitted3",
                      "puzzle_hitted4",
                      "allpuzzle_hitted",
                      "dice_hitted1",
                      "dice_hitted2",
                      "alldice_hitted",
                      "clue_hitted",
                      "needle_hitted",
                      "key_hitted2",
                      "key_hitted3",
                      "noodles_taken",
                      "plate_taken",
                      "cloth_taken",
                      "hammer_taken",
                      "handle_taken",
                      "crushedpaper_taken",
                      "dice_taken1",
                      "dice_taken2",
                      "key_taken1",
                      "key_taken2",
                      "key_taken3",
                      "ladder_taken",
                      "puzzle_taken1",
                      "puzzle_taken2",
                      "puzzle_taken3",
                      "puzzle_taken4",
                      "badge_taken",
                      "balloon_taken",
                      "clue_taken1",
                      "clue_taken2",
                      "clock_taken",
                      "box_taken",
                      "pot_taken",
                      "needle_taken"});

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{500, {290, 420}, {510, 420}, {705.05, 420}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    // Every item flies in from the middle of the room, wherever it was taken.
    c.flyInFrom = plat::Point{465.35, 287.05};
    c.closeRehide = CloseRehide::ByItem;
    // The high shelf is out of reach until the ladder stands in the kitchen.
    c.zoomGuard = ZoomGuard::silent("zoom10", "ladder_hitted");

    // What a continued game's strip no longer holds.
    for (const ItemView& v : itemViews())
        c.startHide.push_back({{v.goneOnce}, {v.item}});
}

} // namespace level26
