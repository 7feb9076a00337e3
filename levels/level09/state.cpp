// Level 9's state: its options, its 31 items with their taken flags, its 83
// flags, and the start hide list.

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;

void addState(LevelConfig& c) {
    c.title = "Eight Rooms Escape";
    c.storeName = "abcd";
    c.instructions = {"Eight rooms stand in a row, each door locked in its own way.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "and tap a paper, a book or a remote in the strip to examine it."};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{2000, {293.85, 428.35}, {487.35, 430.3}, {686.5, 409.4}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.closeRehide = CloseRehide::ByItem;
    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6", "main7", "main8"};

    // Items by number from 1: name, picture, taken flag. Items that share a name
    // have pictures of their own.
    c.items = {
        {"Clue paper", "📜", "coin_taken1"},      {"Key", "🔑", "coin_taken2"},
        {"Coin", "🪙", "coin_taken3"},         {"Key", "🗝️", "syringe_taken"},
        {"Axe", "🪓", "lighter_taken"},        {"Stick", "🦯", "sim_taken"},
        {"Screw driver", "🪛", "bag_taken"},   {"Wheel", "🛞", "zip_taken"},
        {"Clue paper", "📄", "button_taken1"},    {"Book", "📕", "button_taken2"},
        {"Battery", "🔋", "button_taken3"},       {"Battery", "🪫", "button_taken4"},
        {"Remote", "📟", "key_taken1"},           {"Clue paper", "📃", "paper_taken"},
        {"Pencil", "✏️", "cup_taken"},       {"Clue paper", "📋", "cloth_taken"},
        {"Key", "🔐", "password_taken"},          {"Glass", "🥃", "laptop_taken"},
        {"Jug", "🏺", "coffin_taken"},         {"Clue paper", "🗒️", "box_taken"},
        {"Nuts bottle", "🥜", "cutter_taken"}, {"Fish net", "🥅", "cutter_taken1"},
        {"Glass piece", "💎", "cutter_taken2"},   {"Handle", "🪝", "cutter_taken3"},
        {"Clue paper", "📑", "cutter_taken4"},    {"Cutter", "✂️", "cutter_taken5"},
        {"Remote", "🎮", "cutter_taken6"},        {"Glass", "🥛", "cutter_taken7"},
        {"Knob", "🔘", "cutter_taken10"},         {"Hammer", "🔨", "hitFin1"},
        {"Fish net", "🕸️", "hitFin2"},
    };

    // Every flag, reset by a new game and read back by a continued one: the taken
    // flags in item order, the items used on targets, the two doors opened by their
    // rooms, the solved locks, the clues seen and the openers.
    std::vector<std::string> flags;
    for (const Item& it : c.items)
        flags.push_back(it.taken);
    for (const char* f : {"syringe_hitted",
                          "cutter_hitted",
                          "syringe_hitted15",
                          "item_hitted1",
                          "item_hitted2",
                          "item_hitted3",
                          "lighter_hitted",
                          "cloth_hitted",
                          "zip_hitted",
                          "key_hitted1",
                          "key_hitted2",
                          "key_hitted3",
                          "coin_hitted1",
                          "coin_hitted2",
                          "button_hitted1",
                          "button_hitted2",
                          "allbuttons_hitted",
                          "hitFin3",
                          "hitFin4",
                          "hitFin5",
                          "hitFin6",
                          "hitFin7",
                          "cutter_taken8",
                          "allcoins_hitted",
                          "puzzlesolved1",
                          "puzzlesolved2",
                          "puzzlesolved3",
                          "puzzlesolved4",
                          "puzzlesolved5",
                          "puzzlesolved6",
                          "puzzlesolved7",
                          "puzzlesolved8",
                          "puzzlesolved9",
                          "puzzlesolved10",
                          "puzzlesolved11",
                          "clue1",
                          "clue3",
                          "Clue9_Saw",
                          "Clue10_Saw",
                          "Clue11_Saw",
                          "open1",
                          "open2",
                          "open3",
                          "open4",
                          "open5",
                          "open6",
                          "open7",
                          "open8",
                          "open9",
                          "open10",
                          "open11",
                          "open12"})
        flags.push_back(f);
    kit::addFlags(c, flags);

    // Papers and the book whose lock is open, and the holders of what was taken from them.
    c.startHide = {{{"puzzlesolved10"}, {25}}, {{"cutter_taken10"}, {31}}, {{"cutter_taken7"}, {18}},
                   {{"cutter_taken6"}, {13}},  {{"puzzlesolved7"}, {20}},  {{"puzzlesolved6"}, {16}},
                   {{"puzzlesolved11"}, {14}}, {{"puzzlesolved3"}, {9}},   {{"puzzlesolved1"}, {1}},
                   {{"puzzlesolved4"}, {10}}};
}

} // namespace level09
