// Level 18's state: its options, its flags, its items, its item close-ups and
// the items they hide again once their work is done.

#include "levels/level18/level.h"

namespace level18 {

using namespace engine;
using kit::numbered;

namespace {

bool bothEyes(const Data& d) {
    return d.flag("i26_taken") && d.flag("i27_taken");
}

} // namespace

void addState(LevelConfig& c) {
    c.title = "The Statue Room";
    c.storeName = "Wendrake";
    c.goal = "Goal: find the second key and open the last door.";
    c.instructions = {"Tap a spot in a room to look closer; the down arrow takes you back.",
                      "Tap the wood, the bamboos or a shell in the strip to look at it closely.",
                      "Drag items onto what they fit; the axe comes back after each use."};

    // Items by number from 1: name, picture, taken flag.
    c.items = {
        {"knife", "🔪", "i1_taken"},
        {"vines", "🌿", "i2_taken"},
        {"bamboos", "🎋", "i3_taken"},
        {"Axe", "🪓", "i4_taken"},
        {"puzzle piece", "🧩", "i5_taken", "1"},
        {"puzzle piece", "🧩", "i6_taken", "2"},
        {"puzzle piece", "🧩", "i7_taken", "3"},
        {"wood", "🪵", "i8_taken", "1"},
        {"cloth", "🧣", "i9_taken"},
        {"wood", "🪵", "i10_taken", "2"},
        {"fire torch", "🔥", "i11_taken"},
        {"diamond", "💎", "i12_taken", "1"},
        {"diamond", "💎", "i13_taken", "2"},
        {"diamond", "💎", "i14_taken", "3"},
        {"hook", "🪝", "i15_taken"},
        {"statue", "🗿", "i16_taken"},
        {"stick", "🥢", "i17_taken", "1"},
        {"stick", "🥢", "i18_taken", "2"},
        {"stick", "🥢", "i19_taken", "3"},
        {"stick", "🥢", "i20_taken", "4"},
        {"stick", "🥢", "i21_taken", "5"},
        {"stick", "🥢", "i22_taken", "6"},
        {"ladder", "🪜", "i23_taken"},
        {"shell", "🐚", "i24_taken", "1"},
        {"shell", "🐚", "i25_taken", "2"},
        {"eye", "👁️", "i26_taken", "1"},
        {"eye", "👁️", "i27_taken", "2"},
        {"key", "🔑", "i28_taken"},
        {"stone", "🪨", "i29_taken"},
        {"key", "🗝️", "i30_taken"},
    };

    // Reset by a new game and read back by a continued one, in this order.
    std::vector<std::string> flags = numbered("axe_hit", 1, 4);
    for (const auto& more :
         {numbered("diamond_hit", 1, 3), numbered("stick_hit", 1, 6), numbered("eye_hit", 1, 2),
          numbered("i", 1, 30, "_taken"), numbered("puzzlesolved", 1, 20), numbered("i", 1, 30, "_hit"),
          numbered("Clue", 1, 15, "_Saw")})
        flags.insert(flags.end(), more.begin(), more.end());
    kit::addFlags(c, flags);
    // Declared only: neither reset nor read back.
    for (const auto& more :
         {numbered("i", 31, 35, "_taken"), numbered("i", 31, 35, "_hit"), numbered("puzzlesolved", 21, 25)})
        for (const std::string& f : more)
            c.flags.push_back({f, false});

    c.roomNames = {"main"};
    for (const std::string& r : numbered("main", 1, 15))
        c.roomNames.push_back(r);

    c.titleFlow = TitleFlow::RestoreOnContinue;
    c.titleSlideIn.reset();
    c.moreButton = false;
    c.clockOn = false;
    c.effectsButton = false;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard = ZoomGuard::redirect("zoom12", "i11_hit", "main5");

    // The item close-ups.
    c.closeUps = {{"i8", "iner1", {}}, {"i3", "iner2", {}}, {"i24", "iner3", {}}, {"i25", "iner3", {}}};
    // Done with once what they gave has been taken: hidden at the start of play and when their close-up closes.
    c.startHide = {{{"i10_taken"}, {8}}, {{"i23_taken"}, {3}}, {{.when = bothEyes}, {24, 25}}};
    c.closeRehideRows = {{"i8", {"i10_taken"}, {8}},
                         {"i3", {"i23_taken"}, {3}},
                         {"i24", {.when = bothEyes}, {24, 25}},
                         {"i25", {.when = bothEyes}, {24, 25}}};
}

} // namespace level18
