// Level 27's state: its 51 flags, its 32 items (16 of them never given), the
// two clue papers that leave the strip once used, and the room engine's options.

#include "levels/level27/level.h"

namespace level27 {

using namespace engine;

void addState(LevelConfig& c) {
    c.title = "The Button Board";
    c.storeName = "abcd";
    c.goal = "Goal: fill both boards, find the second key and open the door.";
    c.instructions = {"Tap things to look closer, drag items from the strip onto things,",
                      "tap a clue paper in the strip to read it."};

    const plat::Color red = plat::Color::rgb(0xE06666), blue = plat::Color::rgb(0x6FA8DC),
                      green = plat::Color::rgb(0x93C47D), gold = {};
    // Items by number from 1: name, picture, taken flag. Items of one name carry a badge.
    c.items = {
        {"Button", "🔴", "button_taken1", "1"},
        {"Button", "🔵", "button_taken2", "2"},
        {"Button", "🟢", "button_taken3", "3"},
        {"Star", "⭐", "star_taken"},
        {"Key", "🔑", "key_taken1", "1"},
        {"Button", "🟡", "button_taken4", "4"},
        {"Hammer", "🔨", "hammer_taken"},
        {"Clue Paper", "📜", "clue_taken1", "1"},
        {"Remote", "📱", "remote_taken"},
        {"Bulb", "💡", "bulb_taken1", "1", red},
        {"Clue Paper", "📃", "clue_taken2", "2"},
        {"Bulb", "💡", "bulb_taken2", "2", blue},
        {"Lever", "🕹️", "lever_taken"},
        {"Bulb", "💡", "bulb_taken3", "3", green},
        {"Bulb", "💡", "bulb_taken4", "4", gold},
        {"Key", "🗝️", "key_taken2", "2"},
        // Never given: their names are the table's, their pictures only tell them apart.
        {"Book", "📕", ""},
        {"Card", "🃏", "", "a"},
        {"Card", "🃏", "", "b"},
        {"Button", "⚪", "", "a"},
        {"Button", "⚪", "", "b"},
        {"Button", "⚪", "", "c"},
        {"Button", "⚪", "", "d"},
        {"Handle", "🪝", "", "a"},
        {"Card", "🃏", "", "c"},
        {"Card", "🃏", "", "d"},
        {"Button", "⚫", "", "e"},
        {"Button", "⚫", "", "f"},
        {"Button", "⚫", "", "g"},
        {"Button", "⚫", "", "h"},
        {"Handle", "🪝", "", "b"},
        {"Clue Paper", "🧾", "", "3"},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    kit::addFlags(c, {"puzzlesolved1",  "puzzlesolved2",
                      "puzzlesolved3",  "puzzlesolved4",
                      "puzzlesolved5",  "puzzlesolved6",
                      "puzzlesolved7",  "puzzlesolved8",
                      "clue_seen1",     "clue_seen5",
                      "clue1",          "clue2",
                      "clue3",          "aclue1",
                      "aclue2",         "open1",
                      "open2",          "open3",
                      "open4",          "button_taken1",
                      "button_taken2",  "button_taken3",
                      "button_taken4",  "star_taken",
                      "key_taken1",     "key_taken2",
                      "hammer_taken",   "clue_taken1",
                      "clue_taken2",    "remote_taken",
                      "bulb_taken1",    "bulb_taken2",
                      "bulb_taken3",    "bulb_taken4",
                      "lever_taken",    "star_hitted",
                      "key_hitted1",    "key_hitted2",
                      "lever_hitted",   "hammer_hitted",
                      "remote_hitted",  "button_hitted1",
                      "button_hitted2", "button_hitted3",
                      "button_hitted4", "allbutton_hitted",
                      "bulb_hitted1",   "bulb_hitted2",
                      "bulb_hitted3",   "bulb_hitted4",
                      "allbulb_hitted"});

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{500, {290, 420}, {510, 420}, {705.05, 420}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset(); // every fly-in starts at the pointer
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    // The clue papers used up by their locks leave a continued game's strip.
    c.startHide = {{{"puzzlesolved4"}, {8}}, {{"puzzlesolved5"}, {11}}};
}

} // namespace level27
