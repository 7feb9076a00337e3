// Level 8's state: its 77 flags in the order a continued game reads them back,
// its 31 items, the reset, restore, start hide and close re-hide lists, and the
// options of the room engine.

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;

namespace {

// Every flag of the level, all false at the start: the reset list and the
// restore list both walk them in this order.
const char* const kFlags[] = {
    // solved locks and seen clues
    "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "puzzlesolved6",
    "clue_seen1", "clue_seen2", "clue_seen5",
    // taken items
    "gem_taken1", "gem_taken2", "gem_taken3", "gem_taken4", "gem_taken5", "knife_taken1", "knife_taken2",
    "knife_taken3", "knife_taken4", "bulb_taken", "key_taken1", "key_taken2", "key_taken3", "lighter_taken",
    "mplate_taken", "cutter_taken", "dplate_taken", "cheese_taken", "rat_taken", "head_taken", "shovel_taken",
    "metalball_taken", "rope_taken", "anchor_taken", "readyanchor_taken", "book_taken", "star_taken1",
    "star_taken2", "star_taken3", "star_taken4", "finaldiary_taken",
    // used items, filled sockets and full boards
    "key_hitted1", "key_hitted2", "key_hitted3", "lighter_hitted", "gem_hitted1", "gem_hitted2",
    "gem_hitted3", "gem_hitted4", "gem_hitted5", "allgem_hitted", "knife_hitted", "knife_hitted1",
    "knife_hitted2", "knife_hitted3", "knife_hitted4", "allknife_hitted", "bulb_hitted", "cheese_hitted",
    "rat_hitted", "statue_hitted", "cutter_hitted", "shovel_hitted", "mball_hitted", "rope_hitted",
    "readyanchor_hitted", "star_hitted1", "star_hitted2", "star_hitted3", "star_hitted4", "allstar_hitted",
    // the cage and the six openers
    "open1", "open2", "open3", "open4", "open5", "open6", "open7"};

} // namespace

void addState(LevelConfig& c) {
    c.title = "The Three Boards";
    c.moduleName = "level-8";
    c.storeName = "abcd";
    c.instructions = {"Fill the gem, knife and star boards and open the main diary to escape.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "and tap a plate, paper, anchor or diary in the strip to look at it."};

    // Items of one name have pictures of their own.
    c.items = {{"Gem", "💎"},         {"Gem", "🔷"},
               {"Gem", "🔶"},         {"Gem", "💠"},
               {"Gem", "🔴"},         {"Knife", "🔪"},
               {"Knife", "🗡️"}, {"Knife", "🪒"},
               {"Knife", "⚔️"},  {"Bulb", "💡"},
               {"Key", "🔑"},         {"Lighter", "🔥"},
               {"Metal Plate", "🔲"}, {"Cutting Plier", "🗜️"},
               {"Clue Paper", "📜"},  {"Cheese", "🧀"},
               {"Rat", "🐀"},         {"Statue Head", "🗿"},
               {"Key", "🗝️"},   {"Shovel", "⛏️"},
               {"Metal Ball", "⚫"},  {"Key", "🔐"},
               {"Rope", "🪢"},     {"Tied Anchor", "🪝"},
               {"Anchor", "⚓"},      {"Diary", "📔"},
               {"Star", "⭐"},        {"Star", "🌟"},
               {"Star", "✨"},        {"Star", "🌠"},
               {"Main Diary", "📕"}};

    for (const char* f : kFlags) {
        c.flags.push_back({f});
        c.resetList.push_back(f);
        c.restoreList.push_back(f);
    }
    // The knife on the chair, for the chair to give back: kept only while the level is loaded.
    c.counters = {{kChairKnife, 0}};

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{500, {295, 400}, {500, 400}, {715.05, 400}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset(); // every fly-in starts at the pointer
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    // Used-up items that stay out of the strip when a game is continued.
    c.startHide = {{{"puzzlesolved1"}, {13}},
                   {{"puzzlesolved2"}, {15}},
                   {{"readyanchor_taken"}, {25}},
                   {{"puzzlesolved5"}, {26}}};
}

} // namespace level08
