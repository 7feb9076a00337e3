// Level 6's state: its options, its 66 flags, its items, and the lists that
// reset, restore, hide and re-hide them.

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;

namespace {

// Every flag of the level, all false at the start, in the order a continued
// game reads them back.
const char* const kFlags[] = {
    "puzzlesolved1",   "puzzlesolved2",   "puzzlesolved3",   "puzzlesolved4",
    "puzzlesolved5",   "puzzlesolved6",   "puzzlesolved7",   "puzzlesolved8",
    "clue_seen1",      "clue_seen4",      "clue_seen5",      "clue_seen6",
    "open1",           "open2",           "open3",           "open4",
    "button_hitted1",  "button_hitted2",  "button_hitted3",  "button_hitted4",
    "key_hitted1",     "gem_hitted",      "item_hitted1",    "item_hitted2",
    "item_hitted3",    "item_hitted4",    "allitem_hitted",  "rope_hitted",
    "weight_hitted",   "brush_hitted1",   "brush_hitted2",   "brush_hitted3",
    "cbutton_hitted1", "cbutton_hitted2", "cbutton_hitted3", "allcbutton_hitted",
    "wood_hitted",     "tool_hitted",     "hammer_hitted",   "key_hitted2",
    "anim_over1",      "button_taken1",   "button_taken2",   "button_taken3",
    "button_taken4",   "key_taken1",      "clue_taken1",     "moon_taken",
    "book_taken",      "sun_taken",       "cloud_taken",     "tree_taken",
    "clue_taken2",     "weight_taken",    "rope_taken",      "brush_taken",
    "guitar_taken",    "cbutton_taken1",  "cbutton_taken2",  "cbutton_taken3",
    "tool_taken",      "wood_taken",      "hpiece_taken",    "key_taken2",
    "hammer_taken",    "gem_taken",
};

} // namespace

void addState(LevelConfig& c) {
    c.title = "The Painted Walls";
    c.storeName = "abcd";
    c.goal = "Goal: open the locked door with its key, then leave by the exit it opens.";
    c.instructions = {"Tap what you see in a room to look closer.",
                      "Drag an item from the strip onto what it fits.",
                      "Tap a book, paper, guitar, chart or hammer part in the strip to look at it."};

    // Options
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{500, {270, 450}, {500, 450}, {700.05, 450}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset(); // every fly-in starts at the pointer
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();
    // The family's room names; only main1..main4 exist as scenes here.
    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};

    // Items 1-25 with their taken flags (the colours of the three Buttons are the colour panel's clue),
    // then ten names no pick-up gives.
    c.items = {
        {"Object", "🧸", "button_taken1"},
        {"Object", "🏺", "button_taken2"},
        {"Object", "🎁", "button_taken3"},
        {"Object", "👑", "button_taken4"},
        {"Key", "🔑", "key_taken1"},
        {"Gem Chart", "🗺️", "clue_taken1"},
        {"Moon", "🌙", "moon_taken"},
        {"Book", "📕", "book_taken"},
        {"Sun", "☀️", "sun_taken"},
        {"Clouds", "☁️", "cloud_taken"},
        {"Tree", "🌳", "tree_taken"},
        {"Clue Paper", "📜", "clue_taken2"},
        {"Weight", "🪨", "weight_taken"},
        {"Anchor with Rope", "⚓", "rope_taken"},
        {"Paint And Brush", "🖌️", "brush_taken"},
        {"Guitar", "🎸", "guitar_taken"},
        {"Button", "🟢", "cbutton_taken1"},
        {"Button", "🔴", "cbutton_taken2"},
        {"Button", "🔵", "cbutton_taken3"},
        {"Tool", "🪛", "tool_taken"},
        {"Wood", "🪵", "wood_taken"},
        {"Hammer Part", "🔩", "hpiece_taken"},
        {"Key", "🗝️", "key_taken2"},
        {"Hammer", "🔨", "hammer_taken"},
        {"Gem", "💎", "gem_taken"},
    };
    for (int k = 26; k <= 35; ++k)
        c.items.push_back({"", ""});

    kit::addFlags(c, {std::begin(kFlags), std::end(kFlags)});

    // Used-up items that must stay out of the strip when a game is continued.
    c.startHide = {
        {{"gem_taken"}, {6}},      {{"puzzlesolved2"}, {8}}, {{"puzzlesolved4"}, {12}},
        {{"puzzlesolved6"}, {16}}, {{"hammer_taken"}, {22}},
    };
    // Closing an item close-up hides the item again once it has been used up.
    c.closeRehideRows = {
        {"i6", {"gem_taken"}, {6}},       {"i8", {"puzzlesolved2"}, {8}},  {"i12", {"puzzlesolved4"}, {12}},
        {"i16", {"puzzlesolved6"}, {16}}, {"i22", {"hammer_taken"}, {22}},
    };
}

} // namespace level06
