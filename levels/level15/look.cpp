// What the player reads: the clue notes on the walls, the book, the clue
// paper, the press order and the picture the ten tiles must make.

#include "levels/level15/level.h"

namespace level15 {

using namespace engine;
using plat::Clip;

namespace {

constexpr double kW = 320, kH = 200;

void paper(look::Decor& d, const std::string& emblem, const std::string& title) {
    d.rect({0, 0, kW, kH}, look::kPaper, look::kPaperEdge, 3, 10);
    d.picture({10, 10, 48, 48}, emblem);
    d.text({64, 12, kW - 74, 44}, title, 18, look::kDark, plat::Align::Left, true);
}

// A note with the lock's answer in its own symbols; `shown` lists the dials it
// gives (from 1; empty: all), the others dotted.
void defineNote(plat::Library& lib, const std::string& className, std::string emblem, std::string title,
                std::string lock, std::vector<int> shown = {}) {
    lib.define(className).draw = [=](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        paper(d, emblem, title);
        const CycleDialSpec& lockDef = lockDefinition(lock);
        plat::Rect box{0, 80, kW, 100};
        if (shown.empty()) {
            look::answerText(p, lockDef, box, 44);
            return;
        }
        std::string text;
        for (size_t i = 0; i < lockDef.answer.size(); ++i) {
            bool on = std::find(shown.begin(), shown.end(), static_cast<int>(i) + 1) != shown.end();
            text += (i ? "  " : "") + (on ? dialSymbol(lockDef, lockDef.answer[i]) : std::string("·"));
        }
        d.text(box, text, 44, look::kDark, plat::Align::Center, true);
    };
}

void defineMessage(plat::Library& lib, const std::string& className, std::string emblem, std::string title,
                   std::string text) {
    lib.define(className).draw = [=](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        paper(d, emblem, title);
        d.text({10, 80, kW - 20, 100}, text, 24, look::kDark, plat::Align::Center, true);
    };
}

// The picture the ten tiles must make, drawn in the board's own places.
void defineTilePicture(plat::Library& lib, const std::string& className) {
    lib.define(className).draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 360, 280}, look::kPaper, look::kPaperEdge, 3, 10);
        d.text({0, 8, 360, 30}, "The button board, solved", 18, look::kDark, plat::Align::Center, true);
        const auto& at = tenTilePlaces();
        for (size_t i = 0; i < at.size(); ++i) {
            double x = 40 + at[i].x, y = 50 + at[i].y;
            d.rect({x, y, 60, 60}, look::kWood, look::kWoodEdge, 2, 8);
            d.picture({x + 10, y + 10, 40, 40}, tenTileSymbols()[static_cast<size_t>(tenTileGoal()[i] - 1)]);
        }
    };
}

} // namespace

void defineLook(plat::Library& lib) {
    defineNote(lib, "StarNote", "⭐", "Star lock, first two dials", "EWDEFDFDSFSD_70", {1, 2});
    defineNote(lib, "ClueNote", "⭐", "Star lock, last dial", "EWDEFDFDSFSD_70", {3});
    defineNote(lib, "MoonNote1", "🌙", "Moon lock, first two dials", "FDFFFF_52", {1, 2});
    defineNote(lib, "MoonNote2", "🌙", "Moon lock, last dial", "FDFFFF_52", {3});
    defineNote(lib, "SunNote", "☀️", "Sun lock", "XVCVVV_87");
    defineNote(lib, "LeafNote", "🍃", "Leaf lock", "_ெநநமந_119");
    defineNote(lib, "FishNote", "🐟", "Fish lock", "நமநநம_121");
    defineNote(lib, "BellNote1", "🔔", "Bell lock, first dial", "மநமந_95", {1});
    defineNote(lib, "BellNote2", "🔔", "Bell lock, second dial", "மநமந_95", {2});
    defineNote(lib, "BellNote3", "🔔", "Bell lock, third dial", "மநமந_95", {3});
    defineMessage(lib, "BellNote4", "🔔", "Bell lock", "It opens once all four bell notes are read");
    defineNote(lib, "BookNote", "📕", "Written in the book", "வவவவவ_84");
    defineMessage(lib, "PressNote", "🔢", "Number pad", "1 2 3 4 5 6 7 8 9 10");
    defineTilePicture(lib, "TileNote");
}

} // namespace level15
