// The level's own drawing: the clue notes and papers, the places that show a
// set item, the drop areas drawn as the fittings they are, and the frame the
// level's own puzzles stand in.

#include "levels/level10/level.h"

#include <algorithm>

namespace level10 {

using namespace engine;
using plat::Clip;

namespace {

// "8 · · · ·": one number of a lock in its place.
std::string placed(const std::vector<int>& answer, size_t at) {
    std::string out;
    for (size_t k = 0; k < answer.size(); ++k)
        out += (k ? " " : "") + (k == at ? std::to_string(answer[k]) : std::string("·"));
    return out;
}

std::string spaced(const std::vector<int>& answer, size_t from = 0, size_t to = 0) {
    std::string out;
    if (to == 0) to = answer.size();
    for (size_t k = from; k < to; ++k)
        out += (k > from ? " " : "") + std::to_string(answer[k]);
    return out;
}

} // namespace

namespace look {

void defineNote(plat::Library& lib, const std::string& className, art::ClueGround ground, std::string heading,
                std::string text, double w, double h) {
    art::PaperLook lk{.headingY = ground == art::ClueGround::Pinned ? 22.0 : 14.0, .ground = ground};
    kit::definePaper(lib, className, std::move(heading), w, h, lk, [ground, text, w, h](plat::Painter& p) {
        art::clueText(p, ground, {16, 64, w - 32, h - 80}, text, 44);
    });
}

plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name, plat::Rect at,
                     DropAreaKind kind, int from, int to) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind}, at.x, at.y, from,
                           to);
}

ReactClipSpec socket(std::string flag, int frames, std::string emoji, double size) {
    ReactClipSpec r{.flag = std::move(flag)};
    r.opening = {.frames = frames};
    r.look.draw = [emoji, frames, size](const Clip& c, plat::Painter& p) {
        // The empty socket first: its outline is what the clip measures.
        scenery::drawFitting(p, scenery::Fitting::Socket, {0, 0, size, size});
        int f = c.currentFrame();
        if (f == 1) return;
        // The item settles into it, growing to fill it.
        double s = size * (0.45 + 0.4 * std::min(1.0, double(f) / frames));
        art::Decor(p).picture({(size - s) / 2, (size - s) / 2, s, s}, emoji);
    };
    return r;
}

void board(plat::Painter& p, double w, double h, bool done, const std::string& told) {
    engine::look::board(p, w, h, done);
    if (!told.empty()) art::note(p, {20, h - 40, w - 40, 26}, told, 17, Color::rgb(0x2C3530));
}

void clickOn(plat::Library& lib, const std::string& owner, const std::string& part, size_t stage,
             plat::DrawFn draw) {
    std::string partClass = owner + "." + part + std::to_string(stage + 1);
    lib.extend(partClass).draw = std::move(draw);
    for (plat::Placement& child : lib.extend(owner).children)
        if (child.className == partClass) child.x = child.y = 0;
}

} // namespace look

void defineNotes(plat::Library& lib) {
    using art::ClueGround;
    // The five hints of the five-wheel safe, one number each in its place.
    const ClueGround grounds[5] = {ClueGround::Pinned, ClueGround::Plain, ClueGround::Pinned,
                                   ClueGround::Card, ClueGround::Pinned};
    for (size_t k = 0; k < 5; ++k)
        look::defineNote(lib, "HintNote" + std::to_string(k + 1), grounds[k], "Five-wheel safe",
                         placed(answer::kFive, k));
    look::defineNote(lib, "DrawerNote", ClueGround::Plain, "Desk drawer", spaced(answer::kDrawer));
    look::defineNote(lib, "PhotoNote", ClueGround::Card, "Photo box", placed(answer::kCamera, 3));
    // The clue paper: the wall safe's ten numbers in two rows of five.
    kit::definePaper(lib, "ClueNote", "Wall safe", 440, 250, {.headingY = 14}, [](plat::Painter& p) {
        art::clueText(p, ClueGround::Plain, {20, 64, 400, 80}, spaced(answer::kTen, 0, 5), 44);
        art::clueText(p, ClueGround::Plain, {20, 148, 400, 80}, spaced(answer::kTen, 5, 10), 44);
    });
    // The second paper piece: the wheel lid with its five lit edges.
    kit::definePaper(lib, "TornGrid", "Wheel lid", 360, 360, {.headingY = 10}, [](plat::Painter& p) {
        static const std::vector<EdgePlace> places = edgePlaces();
        art::Decor d(p);
        const double cell = 56, x0 = 40, y0 = 60;
        for (int k = 1; k <= 60; ++k) {
            const EdgePlace& e = places[static_cast<size_t>(k)];
            bool lit = k == 5 || k == 9 || k == 29 || k == 45 || k == 60;
            plat::Color c = lit ? plat::Color::rgb(0xD4A017) : plat::Color::rgb(0xC8BBA0);
            double x = x0 + e.gx * cell, y = y0 + e.gy * cell;
            if (e.upright)
                d.rect({x - 4, y + 4, 8, cell - 8}, c);
            else
                d.rect({x + 4, y - 4, cell - 8, 8}, c);
        }
    });
}

} // namespace level10
