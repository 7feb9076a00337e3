// Level 23's state: its options, its 54 flags in the order they are reset and
// read back, its 24 items, and its four examinable items with their start hide
// and close re-hide rows.

#include "levels/level23/level.h"

namespace level23 {

using namespace engine;

void addState(LevelConfig& c) {
    c.title = "The Ring Lock";
    c.storeName = "abcd";
    c.goal = "Goal: find the crestwhin, open the exit with it and write a word to leave.";
    c.instructions = {"Tap a spot in a room to look closer; the down arrow takes you back.",
                      "Drag items from the strip onto what they fit.",
                      "Tap a coin, the clue paper, the crestwhin or the book in the strip to look at it."};
    c.titleSlideIn = TitleSlideIn{500, {256, 425.3}, {424.55, 425.3}, {593.05, 425.3}};

    // Items by number from 1: name, picture, taken flag. Items 23 and 24 are never given.
    c.items = {
        {"Coin", "🪙", "coin_taken1", "1"},
        {"Coin", "🪙", "coin_taken2", "2"},
        {"Coin", "🪙", "coin_taken3", "3"},
        {"Coin", "🪙", "coin_taken4", "4"},
        {"Tool", "🔧", "tool_taken"},
        {"Hammer", "🔨", "hammer_taken"},
        {"Clue Paper", "📜", "cluepaper_taken"},
        {"Sword", "🗡️", "sword_taken1"},
        {"Sword", "⚔️", "sword_taken2"},
        {"Weight", "🥌", "weight_taken1", "1"},
        {"Stone", "🪨", "stone_taken"},
        {"Weight", "🥌", "weight_taken2", "2"},
        {"Weight", "🥌", "weight_taken3", "3"},
        {"Weight", "🥌", "weight_taken4", "4"},
        {"Key", "🔑", "key_taken"},
        {"Button", "🔴", "button_taken1"},
        {"Tumbler", "🥛", "glass_taken"},
        {"Tumbler", "🥃", "readyglass_taken"},
        {"Button", "🟢", "button_taken2"},
        {"Crestwhin", "👑", "crestwhin_taken"},
        {"Button", "🔵", "button_taken3"},
        {"Book", "📕", "book_taken"},
        {"Clue Paper", "📃", ""},
        {"Book", "📗", ""},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    kit::addFlags(c, {"puzzlesolved1",
                      "puzzlesolved2",
                      "puzzlesolved3",
                      "puzzlesolved4",
                      "puzzlesolved5",
                      "puzzlesolved6",
                      "clue_seen1",
                      "clue_seen2",
                      "clue_seen4",
                      "open1",
                      "open2",
                      "open3",
                      "open4",
                      "open5",
                      "open6",
                      "open7",
                      "readyglass_hitted",
                      "glass_hitted",
                      "tool_hitted",
                      "hammer_hitted",
                      "sword_hitted1",
                      "sword_hitted2",
                      "stone_hitted",
                      "weight_hitted1",
                      "weight_hitted2",
                      "weight_hitted3",
                      "weight_hitted4",
                      "button_hitted1",
                      "button_hitted2",
                      "button_hitted3",
                      "allbutton_hitted",
                      "coin_taken1",
                      "coin_taken2",
                      "coin_taken3",
                      "coin_taken4",
                      "tool_taken",
                      "hammer_taken",
                      "cluepaper_taken",
                      "sword_taken1",
                      "sword_taken2",
                      "weight_taken1",
                      "weight_taken2",
                      "weight_taken3",
                      "weight_taken4",
                      "book_taken",
                      "key_taken",
                      "button_taken1",
                      "button_taken2",
                      "button_taken3",
                      "glass_taken",
                      "readyglass_taken",
                      "crestwhin_taken",
                      "stone_taken",
                      "key_hitted"});

    c.roomNames = {"main1", "main2", "main3"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    for (int k = 1; k <= 4; ++k)
        c.closeUps.push_back({"i" + std::to_string(k), "iner1", {}});
    c.closeUps.push_back({"i7", "iner2", {}});
    c.closeUps.push_back({"i20", "iner3", {}});
    c.closeUps.push_back({"i22", "iner4", {}});

    c.startHide = {{{"puzzlesolved3"}, {1, 2, 3, 4}}, {{"puzzlesolved4"}, {7}}, {{"button_taken3"}, {22}}};
    for (int k = 1; k <= 4; ++k)
        c.closeRehideRows.push_back({"i" + std::to_string(k), {"puzzlesolved3"}, {1, 2, 3, 4}});
    c.closeRehideRows.push_back({"i7", {"puzzlesolved4"}, {7}});
    c.closeRehideRows.push_back({"i22", {"button_taken3"}, {22}});
}

} // namespace level23
