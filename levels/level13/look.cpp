// What the player reads: the notes that answer the dial locks (the mirror's
// second answer of the dotted lock among them), the cards the clips are drawn
// on, and the pick-ups lying in close-ups with their copies in the rooms.

#include "levels/level13/level.h"

#include <algorithm>

namespace level13 {

using namespace engine;
using plat::Clip;
using plat::Color;

void card(plat::Painter& p, double w, double h, const std::string& emoji, const std::string& title,
          const std::string& text, bool done) {
    p.rect({0, 0, w, h}, done ? Color::rgb(0x3E5B3A) : Color::rgb(0x3A3F47),
           done ? Color::rgb(0x9CD67A) : Color::rgb(0xC9A66B), 4, 14);
    if (!title.empty()) p.text({0, 6, w, 30}, title, 20, look::kInk, plat::Align::Center, true).hit = false;
    double s = std::min(w * 0.4, h - 110);
    if (!emoji.empty() && s > 10) p.picture({(w - s) / 2, 40, s, s}, emoji).hit = false;
    if (!text.empty()) p.text({8, h - 44, w - 16, 36}, text, 18, look::kInk).hit = false;
}

namespace {

// A note: the emblem of the lock it answers, a title, and the answer in the
// lock's own symbols (`answer`: a later stage's, else the lock's own).
void defineNote(plat::Library& lib, const std::string& className, std::string emblem, std::string title,
                std::string lock, std::vector<int> answer = {}) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.draw = [emblem, title, lock, answer](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        const CycleDialSpec& lockDef = lockDefinition(lock);
        const std::vector<int>& shown = answer.empty() ? lockDef.answer : answer;
        // Long answers break into rows of four.
        size_t rows = (shown.size() + 3) / 4;
        double h = 100 + 60 * static_cast<double>(rows);
        d.rect({0, 0, 300, h}, look::kPaper, look::kPaperEdge, 3, 10);
        d.picture({10, 10, 48, 48}, emblem);
        d.text({64, 12, 226, 44}, title, 18, look::kDark, plat::Align::Left, true);
        for (size_t r = 0; r < rows; ++r) {
            std::string line;
            for (size_t i = r * 4; i < std::min(shown.size(), r * 4 + 4); ++i)
                line += (i > r * 4 ? "  " : "") + dialSymbol(lockDef, shown[i]);
            d.text({0, 70 + 60 * static_cast<double>(r), 300, 56}, line, 44, look::kDark, plat::Align::Center,
                   true);
        }
    };
}

// The pick-ups lying in close-ups (part "pt" + item), each with its copy in its room.
const kit::ScenePickUp kScenePickUps[] = {
    {1, "pick1", "copy1"},    {2, "pick2", "copy2"},    {3, "pick3", "copy3"},    {6, "pick6", "copy6"},
    {8, "pick8", "copy8"},    {9, "pick9", "copy9"},    {11, "pick11", "copy11"}, {13, "pick13", "copy13"},
    {14, "pick14", "copy14"}, {15, "pick15", "copy15"}, {16, "pick16", "copy16"}, {19, "pick19", "copy19"},
    {21, "pick21", "copy21"},
};

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

void defineLook(plat::Library& lib) {
    defineNote(lib, "SkullNote", "🖼️", "Skull lock", "rfrertu_76");
    defineNote(lib, "CollarNote", "📌", "Collar lock", "yhthyk_67");
    defineNote(lib, "ButtonNote", "📅", "Pumpkin lock", "ggrfghtj_60");
    defineNote(lib, "DottedNote", "🗒️", "Dotted lock, first dials", "sdwdefh_342");
    defineNote(lib, "MirrorNote", "🪞", "Dotted lock, second dials", "sdwdefh_342",
               lockDefinition("sdwdefh_342").after.front().answer);
    defineNote(lib, "BookNote", "🪧", "Book lock", "sdfdfg_89");
    defineNote(lib, "BoardNote", "💠", "Diamond board, row by row", "hdfimgrkr_287");
    for (const kit::ScenePickUp& pu : kScenePickUps)
        kit::defineScenePickUp(lib, pu);
}

} // namespace level13
