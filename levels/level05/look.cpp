// How the house's clues are drawn, each from its lock's own answer so that it
// cannot disagree with it: the note on the fridge and the scrap on the
// counter (the strongbox), four coloured cards (the shelf safe), the still life
// (the fruit box), the dots around the glazed cup (the saucer's drawer) and the
// note that comes with the fuse (the control box). Also the things lying about
// and the title page's art.

#include "levels/level05/level.h"

#include <cmath>

namespace level05 {

using plat::Rect;

const Color kCardColours[4] = {Color::rgb(0xD32F2F), Color::rgb(0x1E63C8), Color::rgb(0x2E9D45),
                               Color::rgb(0xF2C200)};

void drawClock(Painter& p, double cx, double cy, double r, int h) {
    art::Decor d(p);
    d.radial(Painter::ellipsePoints({cx - r, cy - r, 2 * r, 2 * r}), {cx - r * 0.3, cy - r * 0.3}, r * 1.2,
             Color::rgb(0xFFFDF4), Color::rgb(0xE8DCC0));
    d.circle(cx, cy, r, {}, Color::rgb(0x5D4037), std::max(2.0, r * 0.08));
    for (int k = 1; k <= 12; ++k) {
        double a = k * M_PI / 6;
        double in = k % 3 ? 0.84 : 0.76;
        d.line({cx + std::sin(a) * r * in, cy - std::cos(a) * r * in},
               {cx + std::sin(a) * r * 0.92, cy - std::cos(a) * r * 0.92}, Color::rgb(0x3E2723),
               k % 3 ? 1.5 : 3);
    }
    double a = h * M_PI / 6;
    d.line({cx, cy}, {cx + std::sin(a) * r * 0.68, cy - std::cos(a) * r * 0.68}, Color::rgb(0xB71C1C),
           std::max(2.0, r * 0.09));
    d.circle(cx, cy, r * 0.08, Color::rgb(0x3E2723));
    d.text({cx - r * 0.4, cy + r * 0.22, r * 0.8, r * 0.4}, std::to_string(h), r * 0.3, Color::rgb(0x3E2723),
           plat::Align::Center, true);
}

namespace {

// A card the colour of one of the shelf safe's rims, its digit in a ring of that colour.
void defineCard(plat::Library& lib, const std::string& cls, int colour) {
    const CycleDialSpec& safe = lockOf("HATJST_368");
    std::string digit = dialSymbol(safe, safe.answer[static_cast<size_t>(colour)]);
    Color c = kCardColours[colour];
    kit::definePaper(lib, cls, "", 180, 230, {.ground = art::ClueGround::Card}, [c, digit](Painter& p) {
        art::Decor d(p);
        d.rect({14, 14, 152, 36}, c, {}, 0, 6);
        d.circle(90, 135, 58, Color::rgb(0xFFFFFF), c, 9);
        d.text({30, 85, 120, 100}, digit, 64, art::kDark, plat::Align::Center, true);
    });
}

// Pictures in a row, `size` across and `pitch` apart, centred on (cx, cy).
void pictureRow(Painter& p, const std::vector<std::string>& pictures, double cx, double cy, double size,
                double pitch) {
    double x = cx - pitch * double(pictures.size() - 1) / 2;
    for (const std::string& e : pictures) {
        art::Decor(p).shadow(
            Painter::ellipsePoints({x - size * 0.35, cy + size * 0.38, size * 0.7, size * 0.14}),
            Color::rgb(0x000000, 70), 3);
        art::Decor(p).picture({x - size / 2, cy - size / 2, size, size}, e);
        x += pitch;
    }
}

// A picture that takes no press and shows a lock's answer as the pictures of
// its symbols: `draw` is given them in the lock's order.
void defineAnswerPicture(plat::Library& lib, const std::string& cls, const std::string& lock,
                         std::function<void(Painter&, const std::vector<std::string>&)> draw) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.mouseEnabled = false; };
    const CycleDialSpec& l = lockOf(lock);
    std::vector<std::string> symbols;
    for (int a : l.answer)
        symbols.push_back(dialSymbol(l, a));
    c.draw = [symbols, draw = std::move(draw)](const Clip&, Painter& p) { draw(p, symbols); };
}

// The still life over the study's desk: four fruits on a ledge, left to right
// in the fruit box's order, in a gilt frame.
void stillLife(Painter& p, const std::vector<std::string>& fruit) {
    art::Decor d(p);
    p.rect({0, 0, 440, 300}, Color::rgb(0xB8862E), Color::rgb(0x6E4C14), 3, 6);
    d.linear(Painter::corners({14, 14, 412, 272}), {0, 14}, Color::rgb(0xE8C878), {0, 286},
             Color::rgb(0x8E6420));
    d.linear(Painter::corners({34, 34, 372, 232}), {0, 34}, Color::rgb(0x3E3A52), {0, 266},
             Color::rgb(0x1E1A2A));
    d.rect({34, 196, 372, 70}, Color::rgb(0x6D4C41), {}, 0, 0);
    d.rect({34, 196, 372, 6}, Color::rgb(0x8D6E63), {}, 0, 0);
    pictureRow(p, fruit, 220, 160, 70, 86);
}

// Around the glazed cup: four painted dots in the saucer drawer's order.
void cupDots(Painter& p, const std::vector<std::string>& dots) {
    art::Decor d(p);
    d.shadow(Painter::ellipsePoints({20, 300, 340, 40}), Color::rgb(0x000000, 80), 8);
    // The cup's glazed body, its handle and rim.
    d.circle(340, 170, 58, {}, Color::rgb(0xE8E4DA), 22);
    d.linear({{30, 60}, {330, 60}, {310, 300}, {50, 300}}, {30, 0}, Color::rgb(0xD8D2C4), {330, 0},
             Color::rgb(0xFFFFFF));
    d.polygon(Painter::ellipsePoints({30, 40, 300, 40}), Color::rgb(0xC8BFA8));
    d.polygon(Painter::ellipsePoints({44, 46, 272, 28}), Color::rgb(0x6D4C41));
    pictureRow(p, dots, 180, 170, 54, 66);
}

// The scene pick-ups: lying in the close-ups, each with its picture in the room.
const kit::ScenePickUp kScenePickUps[] = {
    {.item = 2, .holderClass = "PickUp2", .copyClass = "RoomPicture2", .size = 80, .name = "lever2"},
    {.item = 4, .holderClass = "PickUp4", .copyClass = "RoomPicture4", .size = 80, .name = "lever4"},
    {.item = 6, .holderClass = "PickUp6", .copyClass = "RoomPicture6", .size = 80, .name = "cup6"},
    {.item = 9, .holderClass = "PickUp9", .copyClass = "RoomPicture9", .size = 80, .name = "sponge9"},
    {.item = 15, .holderClass = "PickUp15", .copyClass = "RoomPicture15", .size = 80, .name = "knife15"},
    {.item = 17, .holderClass = "PickUp17", .copyClass = "RoomPicture17", .size = 80, .name = "bottle17"},
};

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

void defineClues(plat::Library& lib) {
    const CycleDialSpec& strongbox = lockOf("rah_169");
    kit::defineAnswerClue(lib, "FridgeNote", "Under a magnet", strongbox,
                          {.paper = {.ground = art::ClueGround::Pinned}});
    kit::defineAnswerClue(lib, "CounterScratch", "A scrap by the bread", strongbox,
                          {.paper = {.ground = art::ClueGround::Card}});
    defineCard(lib, "RedCard", 0);
    defineCard(lib, "BlueCard", 1);
    defineCard(lib, "GreenCard", 2);
    defineCard(lib, "YellowCard", 3);
    defineAnswerPicture(lib, "StillLife", "easej_449", stillLife);
    defineAnswerPicture(lib, "CupDots", "wgawh_383", cupDots);
    // The note that comes with the fuse: the control box's keys, in order.
    kit::definePaper(lib, "KeyOrderNote", "Press in order", 250, 150, {.ground = art::ClueGround::Pinned},
                     [](Painter& p) {
                         art::clueText(p, art::ClueGround::Pinned, {10, 60, 230, 60}, "1 2 3 4 5 6 7", 30);
                     });

    for (const kit::ScenePickUp& pu : kScenePickUps)
        kit::defineScenePickUp(lib, pu);

    // The title page's art: a lever on either side.
    plat::ClipClass& title = lib.define("TitleArt");
    title.draw = [](const Clip&, Painter& p) {
        scenery::drawPiece(p, "lever", {10, 0, 70, 110});
        scenery::drawPiece(p, "lever", {570, 0, 70, 110});
    };
    title.init = [](Clip& k) { k.mouseEnabled = false; };
}

} // namespace level05
