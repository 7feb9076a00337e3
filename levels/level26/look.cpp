// Level 26's own pictures: the clues (each drawn from the lock it answers),
// the ladder set up in the kitchen, and the holes of the jigsaw board.

#include "levels/level26/level.h"

namespace level26 {

using namespace engine;

namespace {

// A paper with a title and a lock's answer in its own dial faces.
void defineNote(plat::Library& lib, const std::string& cls, std::string title, std::string lock,
                double w = 440, double h = 170) {
    plat::ClipClass& note = lib.define(cls);
    note.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    note.draw = [title, lock, w, h](const plat::Clip&, plat::Painter& p) {
        const CycleDialSpec& lockDef = lockDefinition(lock);
        look::paper(p, w, h, title, {.headingY = 14});
        double n = static_cast<double>(lockDef.answer.size());
        double step = std::min(64.0, w / (n + 1));
        look::answerDials(p, lockDef, w / 2 - step * (n - 1) / 2, h / 2 + 22, std::min(26.0, step * 0.42),
                          step);
    };
}

} // namespace

void defineLook(plat::Library& lib) {
    defineNote(lib, "PlateCode", "Tool box", "Symbol24copy3_41", 360, 170);
    defineNote(lib, "CrushedNote", "Cabinet lock", "jvvd_218");
    defineNote(lib, "ChestCode", "Attic chest", "Symbol16copy_231", 400, 170);
    defineNote(lib, "ChestNote", "Clock case", "Symbol46_224", 380, 160);
    defineNote(lib, "PaintingNote", "Clock lock", "Symbol48_291", 360, 170);

    // The poster: the order of the three buttons, as the buttons are numbered.
    plat::ClipClass& poster = lib.define("PosterNote");
    poster.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    poster.draw = [](const plat::Clip&, plat::Painter& p) {
        look::paper(p, 560, 170, "Press the three buttons",
                    {.headingY = 14, .ground = look::ClueGround::Pinned});
        const auto& order = panelOrder();
        double step = 560.0 / static_cast<double>(order.size() + 1);
        for (size_t k = 0; k < order.size(); ++k)
            look::dialFace(p, step * static_cast<double>(k + 1), 110, 24, order[k].substr(1));
    };

    // Where the ladder goes: the worn floor under the high shelf of the kitchen.
    defineDropArea(lib, "LadderSpot",
                   {.area = {0, 0, kLadder.w, kLadderSpotH},
                    .fill = plat::Color::rgb(0x000000, 45),
                    .stroke = plat::Color::rgb(0x000000, 1)});
    // The dice board's tray, where the dice are laid.
    defineDropArea(lib, "DiceHole", {.area = {0, 0, 200, 90}, .kind = DropAreaKind::Plate});

    // The ladder, set up under the high shelf: two rails and their rungs.
    plat::ClipClass& ladder = lib.define("LadderUp");
    ladder.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    ladder.draw = [](const plat::Clip&, plat::Painter& p) {
        look::Decor d(p);
        const plat::Color wood = plat::Color::rgb(0xB07A45), edge = plat::Color::rgb(0x6B4423);
        const double w = kLadder.w, h = kLadder.h;
        d.ellipse({0, h - 10, w, 16}, plat::Color::rgb(0x000000, 60));
        for (int k = 1; k <= 7; ++k)
            d.rect({12, h * k / 8.0, w - 24, 10}, wood, edge, 1.5, 3);
        d.rect({2, 0, 14, h}, wood, edge, 2, 4);
        d.rect({w - 16, 0, 14, h}, wood, edge, 2, 4);
    };

    // A hole of the jigsaw board: a round hole, the piece's number in it. Only
    // the drawn disc counts when a piece is laid on it.
    plat::ClipClass& hole = lib.define("JigsawHole");
    hole.draw = [](const plat::Clip& c, plat::Painter& p) {
        p.circle(40, 40, 34, plat::Color::rgb(0x000000, 70), look::kGold, 3);
        std::string n = c.name.size() > 4 ? c.name.substr(4) : "";
        p.text({0, 0, 80, 80}, n, 26, look::kInk, plat::Align::Center, true).hit = false;
    };
}

} // namespace level26
