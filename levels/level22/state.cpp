// Level 22's state: its options, its 60 flags in the order they are reset and
// read back, its 31 items, its six examinable items with their start hide and
// close re-hide rows, and the share fields of its root.

#include "levels/level22/level.h"

namespace level22 {

using namespace engine;

namespace {

// Examined instead of dragged: the item, its close-up, and the flag once which
// the item has done its part and leaves the strip.
struct Examined {
    int item;
    const char* label;
    const char* usedUp;
};
// In the order the start hide list and the close re-hide list test them.
const Examined kExamined[] = {{20, "iner1", "puzzlesolved4"},    {6, "iner2", "puzzlesolved5"},
                              {10, "iner3", "readyknife_taken"}, {14, "iner4", "rocket_taken"},
                              {15, "iner5", "puzzlesolved7"},    {13, "iner6", "key_taken"}};

} // namespace

void addState(LevelConfig& c) {
    c.title = "The Star Holder";
    c.storeName = "abcd";
    c.goal = "Goal: fill the star holder, fold a rocket, and open the door with the bollvane.";
    c.instructions = {"Tap a spot in a room to look closer; the down arrow takes you back.",
                      "Drag items from the strip onto what they fit.",
                      "Tap a shoe, a knife, a paper, a box or a clue paper in the strip to look at it."};
    c.rootFields = {{"Game_Name", "The Star Holder"},
                    {"Game_url", "https://games.example.com/play/star-holder?from=share&lang=en"}};

    // Items by number from 1: name, picture, taken flag. Items 21 to 31 are never given.
    c.items = {
        {"Star", "⭐", "star_taken1", "1"},
        {"Star", "⭐", "star_taken2", "2"},
        {"Star", "⭐", "star_taken3", "3"},
        {"Paste", "🧴", "paste_taken"},
        {"Brush", "🪥", "brush_taken"},
        {"Shoe", "👞", "shoe_taken"},
        {"Cloth", "🧽", "cloth_taken1"},
        {"Star", "⭐", "star_taken4", "4"},
        {"Lever", "🕹️", "lever_taken1"},
        {"Broken Knife", "🔪", "knife_taken"},
        {"Cloth", "🧣", "cloth_taken2"},
        {"Lever", "🎚️", "lever_taken2"},
        {"Box", "📦", "box_taken"},
        {"Paper", "📄", "paper_taken"},
        {"Clue Paper", "📜", "cluepaper_taken1"},
        {"Bollvane", "⚙️", "hole_taken"},
        {"Wrapped Knife", "🗡️", "readyknife_taken"},
        {"Rocket", "🚀", "rocket_taken"},
        {"Key", "🔑", "key_taken"},
        {"Clue Paper", "🧾", "dustbin_taken"},
        {"Book", "📕", ""},
        {"Card", "🂡", ""},
        {"Card", "🂢", ""},
        {"Card", "🂣", ""},
        {"Card", "🂤", ""},
        {"Button", "🔴", ""},
        {"Button", "🟠", ""},
        {"Button", "🟡", ""},
        {"Button", "🟢", ""},
        {"Book", "📗", ""},
        {"Clue Paper", "📃", ""},
    };

    // Every flag, reset by a new game and read back by a continued one, in this order.
    kit::addFlags(c, {"puzzlesolved1",
                      "puzzlesolved2",
                      "puzzlesolved3",
                      "puzzlesolved4",
                      "puzzlesolved5",
                      "puzzlesolved6",
                      "puzzlesolved7",
                      "clue_seen3",
                      "clue_seen7",
                      "cluea",
                      "clueb",
                      "cluec",
                      "clued",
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
                      "open12",
                      "key_hitted",
                      "lever_hitted1",
                      "lever_hitted2",
                      "hole_hitted",
                      "rocket_hitted",
                      "readyknife_hitted",
                      "paste_hitted",
                      "brush_hitted",
                      "cloth_hitted1",
                      "cloth_hitted2",
                      "star_hitted1",
                      "star_hitted2",
                      "star_hitted3",
                      "star_hitted4",
                      "allstar_hitted",
                      "star_taken1",
                      "star_taken2",
                      "star_taken3",
                      "star_taken4",
                      "brush_taken",
                      "paste_taken",
                      "shoe_taken",
                      "cloth_taken1",
                      "cloth_taken2",
                      "lever_taken1",
                      "lever_taken2",
                      "knife_taken",
                      "box_taken",
                      "paper_taken",
                      "cluepaper_taken1",
                      "hole_taken",
                      "readyknife_taken",
                      "rocket_taken",
                      "key_taken",
                      "dustbin_taken"});

    c.roomNames = {"main1", "main2", "main3"};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{500, {270, 420}, {500, 420}, {705.05, 420}};
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    for (const Examined& e : kExamined) {
        std::string key = "i" + std::to_string(e.item);
        c.closeUps.push_back({key, e.label, {}});
        c.startHide.push_back({{e.usedUp}, {e.item}});
        c.closeRehideRows.push_back({key, {e.usedUp}, {e.item}});
    }
}

} // namespace level22
