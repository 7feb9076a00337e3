// The chess room's state: options, the 75 flags (all false at load and never
// set back during play), the item table, and the lists the engine reads at
// the start of a game, on Continue and when an item close-up closes.

#include "levels/level04/level.h"

namespace level04 {

const std::vector<std::string>& flagNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> f = {"puzzlesolved1", "puzzlesolved2", "puzzlesolved3", "puzzlesolved4",
                                      "puzzlesolved5", "clue_seen2",    "clue_seen5",    "redboxclue_seen",
                                      "open1",         "open2",         "open3",         "open4",
                                      "open5",         "open6",         "open7",         "brownbottle_hitted",
                                      "cube_hitted",   "wine_hitted",   "juice_hitted",  "sugarsyrup_hitted"};
        for (int k = 1; k <= 4; ++k)
            f.push_back("piece_hitted" + std::to_string(k));
        f.push_back("allpiece_hitted");
        f.push_back("knife_hitted");
        for (int k = 1; k <= 8; ++k)
            f.push_back("coin_hitted" + std::to_string(k));
        f.push_back("allcoin_hitted");
        for (int k = 1; k <= 3; ++k)
            f.push_back("pcard_hitted" + std::to_string(k));
        f.push_back("allpcard_hitted");
        f.push_back("anim_over1");
        f.push_back("card_taken");
        f.push_back("clue_taken1");
        f.push_back("clue_taken3");
        for (int k = 1; k <= 8; ++k)
            f.push_back("coin_taken" + std::to_string(k));
        for (int k = 1; k <= 4; ++k)
            f.push_back("glass_taken" + std::to_string(k));
        f.push_back("brownbottle_taken");
        for (int k = 1; k <= 3; ++k)
            f.push_back("ybottle_taken" + std::to_string(k));
        for (int k = 1; k <= 4; ++k)
            f.push_back("sym_taken" + std::to_string(k));
        f.push_back("dustbin_taken");
        f.push_back("playcards_taken");
        for (int k = 1; k <= 5; ++k)
            f.push_back("piece_taken" + std::to_string(k));
        for (int k = 1; k <= 3; ++k)
            f.push_back("pcard_taken" + std::to_string(k));
        f.push_back("redbox_taken");
        f.push_back("knife_taken");
        return f;
    }();
    return names;
}

namespace {

Condition all(std::vector<std::string> flags) {
    return {.when = [flags](const Data& d) {
        for (const std::string& f : flags)
            if (!d.flag(f)) return false;
        return true;
    }};
}

const std::vector<std::string> kPieces = {"piece_taken1", "piece_taken2", "piece_taken3", "piece_taken4",
                                          "piece_taken5"};
const std::vector<std::string> kCards = {"pcard_taken1", "pcard_taken2", "pcard_taken3"};

} // namespace

void declareState(LevelConfig& c) {
    c.title = "The Chess Room";
    c.storeName = "abcd";
    c.goal = "Goal: set the eight chess pieces on the chess board to open the way out.";
    c.instructions = {"Find the eight chess pieces hidden in the three rooms.",
                      "Tap a doorway to look closer; the down arrow takes you back.",
                      "Tap an item in your bag to look at it; drag an item onto the thing it fits.",
                      "Set every piece on the chess board to open the door."};
    c.titleFlow = TitleFlow::RestoreOnTitle;
    c.titleSlideIn = TitleSlideIn{500, {290, 440}, {510, 440}, {705.05, 440}};
    c.moreButton = true;
    c.clockOn = true;
    c.effectsButton = true;
    c.stageInput = false;
    c.flyInFrom.reset();
    c.closeRehide = CloseRehide::ByItem;
    c.zoomGuard.reset();

    c.items = {{"Greeting Card", "💌", "card_taken"},
               {"Clue Paper", "📝", "clue_taken1"},
               {"Rook(Castle)", "🏰", "coin_taken1", "1"},
               {"Glass", "🍷", "glass_taken1", "1"},
               {"Glass", "🍷", "glass_taken2", "2"},
               {"Glass", "🍷", "glass_taken3", "3"},
               {"Glass", "🍷", "glass_taken4", "4"},
               {"Bottle", "🍾", "brownbottle_taken"},
               {"Knight(Horse)", "🐴", "coin_taken2", "1"},
               {"Bottle", "🍶", "ybottle_taken1", "", red},
               {"Bottle", "🍶", "ybottle_taken2", "", yellow},
               {"Bottle", "🍶", "ybottle_taken3", "", blue},
               {"Bishop", "⛪", "coin_taken3", "1"},
               {"Sugar Syrup", "🍯", "sym_taken1"},
               {"Scotch Whisky", "🥃", "sym_taken2"},
               {"Ice Cube", "🧊", "sym_taken3"},
               {"Lemon Juice", "🍋", "sym_taken4"},
               {"Clue Paper", "📜", "clue_taken3"},
               {"Cocktail Mixing Box", "📦", "redbox_taken"},
               {"Dustbin", "🗑️", "dustbin_taken"},
               {"Play Cards", "🃏", "playcards_taken"},
               {"King", "🤴", "coin_taken4"},
               {"Knife", "🔪", "knife_taken"},
               {"Rook(Castle)", "🏰", "coin_taken5", "2"},
               {"Bishop", "⛪", "coin_taken6", "2"},
               {"Knight(Horse)", "🐴", "coin_taken7", "2"},
               {"Queen", "👸", "coin_taken8"},
               {"Paper Piece", "📄", "piece_taken1", "1"},
               {"Paper Piece", "📃", "piece_taken2", "2"},
               {"Paper Piece", "📃", "piece_taken3", "3"},
               {"Paper Piece", "📃", "piece_taken4", "4"},
               {"Paper Piece", "📃", "piece_taken5", "5"},
               {"Play Card", "♥️", "pcard_taken1"},
               {"Play Card", "♠️", "pcard_taken2"},
               {"Play Card", "♦️", "pcard_taken3"}};
    // The table is 55 long: the last nineteen names are never given.
    while (c.items.size() < 54)
        c.items.push_back({"", ""});

    kit::addFlags(c, flagNames());

    c.startHide = {{{"puzzlesolved1"}, {1}},          {{"puzzlesolved2"}, {2}},
                   {{"sugarsyrup_hitted"}, {18}},     {{"coin_taken8"}, {19}},
                   {all(kCards), {28, 21}},           {all(kPieces), {20}},
                   {{"puzzlesolved3"}, {4, 5, 6, 7}}, {{"puzzlesolved4"}, {10, 11, 12}}};

    // Item close-ups and what closing them hides again.
    c.closeUps = {{"i1", "iner1", {}},  {"i2", "iner2", {}},  {"i4", "iner3", {}},  {"i5", "iner3", {}},
                  {"i6", "iner3", {}},  {"i7", "iner3", {}},  {"i10", "iner4", {}}, {"i11", "iner4", {}},
                  {"i12", "iner4", {}}, {"i18", "iner5", {}}, {"i19", "iner6", {}}, {"i20", "iner7", {}},
                  {"i28", "iner8", {}}, {"i21", "iner9", {}}};
    c.closeRehideRows = {{"i1", {"puzzlesolved1"}, {1}},     {"i2", {"puzzlesolved2"}, {2}},
                         {"i19", {"coin_taken8"}, {19, 18}}, {"i28", all(kCards), {28, 21}},
                         {"i21", all(kCards), {28, 21}},     {"i20", all(kPieces), {20}}};
    for (const char* k : {"i4", "i5", "i6", "i7"})
        c.closeRehideRows.push_back({k, {"puzzlesolved3"}, {4, 5, 6, 7}});
    for (const char* k : {"i10", "i11", "i12"})
        c.closeRehideRows.push_back({k, {"puzzlesolved4"}, {10, 11, 12}});
}

} // namespace level04
