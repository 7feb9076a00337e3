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
    c.moduleName = "level-10";
    c.storeName = "abcd";
    c.instructions = {"Every box in these four rooms hides the next thing you need.",
                      "Tap things to look closer, drag items from the strip onto things,",
                      "and tap a paper or a bin in the strip to look at it."};
    c.rootFields = {{"Game_Name", "Sunderlay"},
                    {"Game_url", "https://games.example.com/play/sunderlay"},
                    {"WalkThrough_url", "https://games.example.com/walkthrough/sunderlay"}};

    // Items of one name have pictures of their own: three cups, four levers, two keys...
    c.items = {{"Cup", "☕"},
               {"Cup", "🍵"},
               {"Cup", "🥤"},
               {"Dustbin", "🗑️"},
               {"Crushed Paper", "🧻"},
               {"Paper Piece", "📄"},
               {"Clue Paper", "📜"},
               {"Lever", "🕹️"},
               {"Lever", "🪝"},
               {"Lever", "🔧"},
               {"Lever", "🔨"},
               {"Camera", "📷"},
               {"Paper Piece", "📃"},
               {"Screw driver", "🪛"},
               {"Doll", "🪆"},
               {"Key", "🔑"},
               {"Button", "🔘"},
               {"Button", "🟢"},
               {"Lever", "🎚️"},
               {"Doll", "🧸"},
               {"Key", "🗝️"}};

    for (const std::string& f : flagNames()) {
        c.flags.push_back({f});
        c.resetList.push_back(f);
        c.restoreList.push_back(f);
    }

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
