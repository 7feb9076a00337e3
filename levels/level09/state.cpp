// Level 9's state: its 83 flags, its 31 items, the reset and restore lists,
// the start hide list and the options of the room engine.

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;

namespace {

// Set when an item lands in the strip, in item order (item 1 first).
const char* const kTaken[] = {
    "coin_taken1",   "coin_taken2",   "coin_taken3",   "syringe_taken", "lighter_taken",  "sim_taken",
    "bag_taken",     "zip_taken",     "button_taken1", "button_taken2", "button_taken3",  "button_taken4",
    "key_taken1",    "paper_taken",   "cup_taken",     "cloth_taken",   "password_taken", "laptop_taken",
    "coffin_taken",  "box_taken",     "cutter_taken",  "cutter_taken1", "cutter_taken2",  "cutter_taken3",
    "cutter_taken4", "cutter_taken5", "cutter_taken6", "cutter_taken7", "cutter_taken10", "hitFin1",
    "hitFin2"};

// Items used on targets, the two doors opened by their rooms, the solved locks,
// the clues seen and the openers.
const char* const kProgress[] = {"syringe_hitted",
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
                                 "open12"};

} // namespace

void addState(LevelConfig& c) {
    c.title = "Eight Rooms Escape";
    c.moduleName = "level-9";
    c.storeName = "abcd";
    c.instructions = {"Eight rooms stand in a row, each door locked in its own way.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "and tap a paper, a book or a remote in the strip to examine it."};

    // Items that share a name have pictures of their own.
    c.items = {{"Clue paper", "📜"},
               {"Key", "🔑"},
               {"Coin", "🪙"},
               {"Key", "🗝️"},
               {"Axe", "🪓"},
               {"Stick", "🦯"},
               {"Screw driver", "🪛"},
               {"Wheel", "🛞"},
               {"Clue paper", "📄"},
               {"Book", "📕"},
               {"Battery", "🔋"},
               {"Battery", "🪫"},
               {"Remote", "📟"},
               {"Clue paper", "📃"},
               {"Pencil", "✏️"},
               {"Clue paper", "📋"},
               {"Key", "🔐"},
               {"Glass", "🥃"},
               {"Jug", "🏺"},
               {"Clue paper", "🗒️"},
               {"Nuts bottle", "🥜"},
               {"Fish net", "🥅"},
               {"Glass piece", "💎"},
               {"Handle", "🪝"},
               {"Clue paper", "📑"},
               {"Cutter", "✂️"},
               {"Remote", "🎮"},
               {"Glass", "🥛"},
               {"Knob", "🔘"},
               {"Hammer", "🔨"},
               {"Fish net", "🕸️"}};

    for (const char* f : kTaken)
        c.flags.push_back({f});
    for (const char* f : kProgress)
        c.flags.push_back({f});
    // Play clears every flag; Continue reads every one back.
    for (const FlagDecl& f : c.flags) {
        c.resetList.push_back(f.name);
        c.restoreList.push_back(f.name);
    }

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6", "main7", "main8"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{2000, {293.85, 428.35}, {487.35, 430.3}, {686.5, 409.4}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.closeRehide = CloseRehide::ByItem;

    // Papers and the book whose lock is open, and the holders of what was taken from them.
    c.startHide = {{{"puzzlesolved10"}, {25}}, {{"cutter_taken10"}, {31}}, {{"cutter_taken7"}, {18}},
                   {{"cutter_taken6"}, {13}},  {{"puzzlesolved7"}, {20}},  {{"puzzlesolved6"}, {16}},
                   {{"puzzlesolved11"}, {14}}, {{"puzzlesolved3"}, {9}},   {{"puzzlesolved1"}, {1}},
                   {{"puzzlesolved4"}, {10}}};
}

} // namespace level09
