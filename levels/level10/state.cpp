// Level 10's state: its 75 flags, its 21 items, the reset and restore lists,
// the examinable items with their start hide and close re-hide rows, the share
// fields of its root and the options of the room engine.

#include "levels/level10/level.h"

namespace level10 {

using namespace engine;

namespace {

// In the order they are declared, reset and restored.
std::vector<std::string> flagNames() {
    std::vector<std::string> out;
    auto run = [&](const char* prefix, int from, int to) {
        for (int k = from; k <= to; ++k)
            out.push_back(prefix + std::to_string(k));
    };
    run("puzzlesolved", 1, 9);
    for (const char* f :
         {"allbuttons_hitted", "button_hitted1", "button_hitted2", "clue_seen2", "clue_seen3", "clue_seen5"})
        out.push_back(f);
    run("clue", 1, 4);
    for (const char* f :
         {"cup_taken1", "cup_taken2", "cup_taken3", "dustbin_taken", "crushedpaper_taken", "neatpaper_taken",
          "shufflepaper_taken", "puzpaper_taken", "sdrive_taken", "camera_taken", "doll_taken", "doll_taken2",
          "key_taken1", "key_taken2", "rotater_taken", "button_taken1", "button_taken2"})
        out.push_back(f);
    run("lever_taken", 1, 4);
    run("open", 1, 10);
    for (const char* f : {"cup_hitted1", "cup_hitted2", "cup_hitted3", "allcups_hitted", "neatpaper_hitted",
                          "alllever_hitted"})
        out.push_back(f);
    run("lever_hitted", 1, 4);
    for (const char* f : {"sdriver_hitted", "key_hitted1", "selector_hitted"})
        out.push_back(f);
    run("hint", 1, 5);
    for (const char* f : {"finalkey_hitted", "man_hitted1", "man_hitted2", "bothman_hitted", "camera_hitted1",
                          "camera_hitted2", "camera_hitted3"})
        out.push_back(f);
    return out;
}

} // namespace

void addState(LevelConfig& c) {
    c.title = "Puzzle-box Room";
    c.storeName = "abcd";
    c.instructions = {"Every box in these four rooms hides the next thing you need.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "and tap a paper or a bin in the strip to look at it."};
    c.rootFields = {{"Game_Name", "Sunderlay"},
                    {"Game_url", "https://games.example.com/play/sunderlay"},
                    {"WalkThrough_url", "https://games.example.com/walkthrough/sunderlay"}};

    // Items of one name have pictures of their own: three cups, four levers, two keys...
    // Name, picture, taken flag.
    c.items = {
        {"Cup", "☕", "cup_taken1"},
        {"Cup", "🍵", "cup_taken2"},
        {"Cup", "🥤", "cup_taken3"},
        {"Dustbin", "🗑️", "dustbin_taken"},
        {"Crushed Paper", "🧻", "crushedpaper_taken"},
        {"Paper Piece", "📄", "neatpaper_taken"},
        {"Clue Paper", "📜", "shufflepaper_taken"},
        {"Lever", "🕹️", "lever_taken1"},
        {"Lever", "🪝", "lever_taken2"},
        {"Lever", "🔧", "lever_taken3"},
        {"Lever", "🔨", "lever_taken4"},
        {"Camera", "📷", "camera_taken"},
        {"Paper Piece", "📃", "puzpaper_taken"},
        {"Screw driver", "🪛", "sdrive_taken"},
        {"Doll", "🪆", "doll_taken"},
        {"Key", "🔑", "key_taken1"},
        {"Button", "🔘", "button_taken1"},
        {"Button", "🟢", "button_taken2"},
        {"Lever", "🎚️", "rotater_taken"},
        {"Doll", "🧸", "doll_taken2"},
        {"Key", "🗝️", "key_taken2"},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    kit::addFlags(c, flagNames());

    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn.reset();
    c.moreButton = false;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    c.startHide = {{{"crushedpaper_taken"}, {4}},
                   {{"neatpaper_taken"}, {5}},
                   {{"puzzlesolved2"}, {7}},
                   {{"puzzlesolved5"}, {13}}};
}

} // namespace level10
