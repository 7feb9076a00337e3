// The state table of the lever-panel house: its options, its 20 items, its 52
// flags, the four lever counters and the reset, restore and start hide lists.

#include "levels/level05/level.h"

namespace level05 {

namespace {

// Every flag, in the order the restore list reads them back.
const char* const kFlags[] = {
    // locks solved
    "puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4", "puzzlesolved5", "puzzlesolved6",
    "puzzlesolved7", "puzzlesolved8",
    // clues seen
    "clue1", "clue2", "clue3", "clue4", "clue5", "clue6", "clue7",
    // the wall safe's symbol taken
    "clue20",
    // items taken
    "objtaken1", "objtaken2", "objtaken3", "objtaken4", "objtaken5", "objtaken6", "objtaken7", "objtaken8",
    "objtaken9", "objtaken10", "objtaken12", "objtaken13", "objtaken14", "objtaken15", "objtaken16",
    "objtaken17", "objtaken18",
    // the control box: cover off, code pressed
    "objtaken22", "objtaken25",
    // the lever panel open
    "hitFin1",
    // the symbol board's four sockets
    "hitFin5", "hitFin8", "hitFin11", "hitFin12",
    // cup baked, pouch cut, bottle filled, key in the back door
    "hitFin6", "hitFin15", "hitFin17", "hitFin18",
    // doors, tap, chest (open3: nothing in the house opens it; it stays false)
    "open1", "open2", "open3", "open4", "open5",
    // clock dials solved, portrait scrubbed, sponge soaked
    "open17", "open19", "open20"};

} // namespace

int socketFrame(const Data& d, int k) {
    int v = d.counter(kSockets[k - 1]);
    return v == 10 || v == 20 ? v : 1;
}

void defineState(LevelConfig& c) {
    c.title = "The Lever Room";
    c.storeName = "abcd";
    c.goal = "Goal: open the back door and escape.";
    c.instructions = {"Look closely at everything: tap a spot in a room to see it up close.",
                      "Drag things from your bag onto where they fit; tap a cup, phone, pouch or bottle in "
                      "the bag to look at it.",
                      "Open the back door to escape."};
    // The four levers are one kind of thing, told apart by their numbers; the
    // symbols, cups, scrubs and bottles are each a different thing with a name
    // of its own.
    c.items = {{"Lever", "🕹️", "objtaken1", "1"},
               {"Lever", "🕹️", "objtaken2", "2"},
               {"Lever", "🕹️", "objtaken3", "3"},
               {"Lever", "🕹️", "objtaken4", "4"},
               {"Star symbol", "⭐", "objtaken5"},
               {"Cup", "🍵", "objtaken6"},
               {"Glazed cup", "☕", "objtaken7"},
               {"Moon symbol", "🌙", "objtaken8"},
               {"Scrub", "🧽", "objtaken9"},
               {"Soapy scrub", "🧼", "objtaken10"},
               {"Sun symbol", "☀️", "clue20"},
               {"Snow symbol", "❄️", "objtaken12"},
               {"Phone", "📱", "objtaken13"},
               {"Powder pocket", "👝", "objtaken14"},
               {"Knife", "🔪", "objtaken15"},
               {"Bottle", "🍾", "objtaken16"},
               {"Small bottle", "🧴", "objtaken17"},
               {"Key", "🔑", "objtaken18"},
               {"Lens", "🔍"},
               {"Old key", "🗝️"}};
    // The lever counters start empty, and a continued game reads them back
    // first, then every flag.
    for (const char* k : kSockets) {
        c.counters.push_back({k, 1});
        c.resetList.push_back(k);
        c.restoreList.push_back(k);
    }
    kit::addFlags(c, {std::begin(kFlags), std::end(kFlags)});
    c.roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6", "main7", "main8"};

    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{2000, {269.2, 437.7}, {492.55, 440.6}, {719.65, 437.7}};
    c.moreButton = true;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::None;
    c.zoomGuard.reset();

    // An examined item leaves the strip only once the reward of its close-up is taken.
    c.startHide = {
        {{.when = [](const Data& d) { return d.flag("puzzlesolved8") && d.flag("objtaken18"); }}, {16}},
        {{.when = [](const Data& d) { return d.flag("puzzlesolved7") && d.flag("objtaken16"); }}, {14}},
        {{.when = [](const Data& d) { return d.flag("puzzlesolved3") && d.flag("objtaken8"); }}, {7}},
        {{.when = [](const Data& d) { return d.flag("puzzlesolved6") && d.flag("objtaken14"); }}, {13}}};
}

} // namespace level05
