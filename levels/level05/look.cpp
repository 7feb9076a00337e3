// How the house is drawn: dial faces and the clues that show their answers in
// the same faces, the pictures in the rooms, and the things lying about.

#include "levels/level05/level.h"

#include <cmath>

namespace level05 {

using plat::Rect;

namespace style {
const FaceStyle grey{Color::rgb(0xCFD2D6), Color::rgb(0x4A4F57), Color::rgb(0x202428)};
const FaceStyle brass{Color::rgb(0xE9C46A), Color::rgb(0x8A6A1E), Color::rgb(0x3A2A08)};
const FaceStyle cream{Color::rgb(0xF4EBD6), Color::rgb(0x6B4F2A), Color::rgb(0x2A1A0A)};
const FaceStyle fruit{Color::rgb(0xFFF6E0), Color::rgb(0xB5651D), Color::rgb(0x2A1A0A), true};
const FaceStyle dots{Color::rgb(0xFAFAFA), Color::rgb(0x7A6A5A), Color::rgb(0x2A1A0A), true};
const FaceStyle phone{Color::rgb(0x0F2A3A), Color::rgb(0x4FC3F7), Color::rgb(0x9CFFB0)};
const FaceStyle tag{Color::rgb(0xFFFFFF), Color::rgb(0x1E4FA0), Color::rgb(0x1E4FA0)};
const FaceStyle letters{Color::rgb(0xD8DEE6), Color::rgb(0x56606C), Color::rgb(0x6A1B9A)};
} // namespace style

const Color kCardColours[4] = {Color::rgb(0xD32F2F), Color::rgb(0x1E63C8), Color::rgb(0x2E9D45),
                               Color::rgb(0xF2C200)};

void drawFace(Painter& p, Rect b, const std::string& symbol, const FaceStyle& s, bool mark) {
    p.rect(b, s.face, s.rim, 5, 12);
    if (mark)
        art::Decor(p).polygon(
            {{b.x + b.w / 2 - 8, b.y + 10}, {b.x + b.w / 2 + 8, b.y + 10}, {b.x + b.w / 2, b.y + 2}}, s.rim);
    double m = std::min(b.w, b.h);
    if (s.pictures)
        art::Decor(p).picture({b.x + (b.w - m * 0.62) / 2, b.y + (b.h - m * 0.62) / 2, m * 0.62, m * 0.62},
                              symbol);
    else
        art::Decor(p).text(b, symbol, m * (symbol.size() > 1 ? 0.42 : 0.55), s.ink, plat::Align::Center,
                           true);
}

void drawClock(Painter& p, double cx, double cy, double r, int h) {
    p.circle(cx, cy, r, Color::rgb(0xFFF8E7), Color::rgb(0x5D4037), 4);
    for (int k = 1; k <= 12; ++k) {
        double a = k * M_PI / 6;
        art::Decor(p).circle(cx + std::sin(a) * r * 0.82, cy - std::cos(a) * r * 0.82, k % 3 ? 1.5 : 3,
                             Color::rgb(0x5D4037));
    }
    double a = h * M_PI / 6;
    art::Decor(p).line({cx, cy}, {cx + std::sin(a) * r * 0.7, cy - std::cos(a) * r * 0.7},
                       Color::rgb(0xC62828), 4);
    art::Decor(p).circle(cx, cy + r * 0.38, r * 0.26, Color::rgb(0xFFF8E7, 230));
    art::Decor(p).text({cx - r * 0.4, cy + r * 0.14, r * 0.8, r * 0.48}, std::to_string(h), r * 0.36,
                       Color::rgb(0x2A1A0A), plat::Align::Center, true);
}

void drawRow(Painter& p, double x, double y, double size, double pitch,
             const std::vector<std::string>& symbols, const FaceStyle& s) {
    for (size_t k = 0; k < symbols.size(); ++k)
        drawFace(p, {x + pitch * double(k), y, size, size * 1.15}, symbols[k], s);
}

namespace {

// A clue drawn on a backing (paper, wood, cork) with a line of text above its faces.
void defineClueRow(plat::Library& lib, const std::string& cls, Color backing, const std::string& title,
                   std::vector<std::string> symbols, const FaceStyle& s,
                   Color titleInk = Color::rgb(0x2A1A0A)) {
    plat::ClipClass& c = lib.define(cls);
    c.draw = [=](const Clip&, Painter& p) {
        double size = 76, pitch = 92;
        double w = pitch * double(symbols.size()) + 40;
        p.rect({0, 0, w, 170}, backing, Color::rgb(0x3B2A18), 3, 10);
        art::Decor(p).text({0, 8, w, 36}, title, 20, titleInk, plat::Align::Center, true);
        drawRow(p, 24, 54, size, pitch, symbols, s);
    };
    c.init = [](Clip& k) { k.mouseEnabled = false; };
}

// A coloured card with a big number, the colour of one of the safe's rims.
void defineCard(plat::Library& lib, const std::string& cls, int colour, const std::string& digit) {
    plat::ClipClass& c = lib.define(cls);
    c.draw = [=](const Clip&, Painter& p) {
        p.rect({0, 0, 200, 260}, kCardColours[colour], Color::rgb(0xFFFFFF), 5, 14);
        FaceStyle rimmed = style::cream;
        rimmed.rim = kCardColours[colour];
        drawFace(p, {40, 60, 120, 140}, digit, rimmed);
    };
    c.init = [](Clip& k) { k.mouseEnabled = false; };
}

// A line of text on a dark band: what a close-up with nothing in it says.
void defineSaying(plat::Library& lib, const std::string& cls, const std::string& text) {
    plat::ClipClass& c = lib.define(cls);
    c.draw = [=](const Clip&, Painter& p) {
        p.rect({0, 0, 700, 56}, Color::rgb(0x000000, 130), Color::rgb(0xC9A66B, 120), 1.5, 16);
        art::Decor(p).text({0, 0, 700, 56}, text, 24, kInk);
    };
    c.init = [](Clip& k) { k.mouseEnabled = false; };
}

// Things lying in the close-ups, each with its picture in the room, seen from
// afar: it is taken in the close-up.
const kit::ScenePickUp kScenePickUps[] = {
    {.item = 2, .holderClass = "PickUp2", .copyClass = "RoomPicture2", .size = 90, .name = "lever2"},
    {.item = 4, .holderClass = "PickUp4", .copyClass = "RoomPicture4", .size = 90, .name = "lever4"},
    {.item = 6, .holderClass = "PickUp6", .copyClass = "RoomPicture6", .size = 90, .name = "cup6"},
    {.item = 9, .holderClass = "PickUp9", .copyClass = "RoomPicture9", .size = 90, .name = "sponge9"},
    {.item = 15, .holderClass = "PickUp15", .copyClass = "RoomPicture15", .size = 90, .name = "knife15"},
    {.item = 17, .holderClass = "PickUp17", .copyClass = "RoomPicture17", .size = 90, .name = "bottle17"},
};

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

void definePictures(plat::Library& lib) {
    // Digit clues for the strongbox (grey digit wheels).
    defineClueRow(lib, "FridgeNote", Color::rgb(0xFFF59D), "A note under a magnet:", lockAnswer("rah_169"),
                  style::grey);
    defineClueRow(lib, "CounterScratch", Color::rgb(0x8D6E63),
                  "Scratched into the wood:", lockAnswer("rah_169"), style::grey, Color::rgb(0xF2EEE4));
    // The four coloured cards for the colour safe.
    const std::vector<std::string> safe = lockAnswer("HATJST_368");
    defineCard(lib, "RedCard", 0, safe[0]);
    defineCard(lib, "BlueCard", 1, safe[1]);
    defineCard(lib, "GreenCard", 2, safe[2]);
    defineCard(lib, "YellowCard", 3, safe[3]);
    // The still life for the fruit box, in its fruit wheels.
    defineClueRow(lib, "StillLife", Color::rgb(0x4E342E),
                  "A still life, left to right:", lockAnswer("easej_449"), style::fruit,
                  Color::rgb(0xF2EEE4));
    // The painted dots on the glazed cup, in the saucer's dot wheels.
    defineClueRow(lib, "CupDots", Color::rgb(0x37474F), "Painted around the cup:", lockAnswer("wgawh_383"),
                  style::dots, Color::rgb(0xF2EEE4));

    const std::pair<const char*, const char*> sayings[] = {{"zoom2", "Only old letters in the desk."},
                                                           {"zoom8", "A comfortable armchair."},
                                                           {"zoom14", "Tins of beans."},
                                                           {"zoom15", "The clock has stopped."},
                                                           {"zoom18", "A dusty plant."},
                                                           {"zoom19", "The lamp has no bulb."},
                                                           {"zoom21", "Plates for four."},
                                                           {"zoom22", "Only static."},
                                                           {"zoom25", "Empty."},
                                                           {"zoom27", "Books about gardens."},
                                                           {"zoom31", "Cold ashes."},
                                                           {"zoom34", "An empty glass."},
                                                           {"zoom35", "The garden, out of reach."}};
    for (const auto& [label, text] : sayings)
        defineSaying(lib, std::string("Saying.") + label, text);

    for (const kit::ScenePickUp& pu : kScenePickUps)
        kit::defineScenePickUp(lib, pu);

    // The title page's art beside the door.
    plat::ClipClass& art = lib.define("TitleArt");
    art.draw = [](const Clip&, Painter& p) {
        art::Decor(p).picture({0, 0, 90, 90}, "🕹️");
        art::Decor(p).picture({560, 0, 90, 90}, "🕹️");
    };
    art.init = [](Clip& k) { k.mouseEnabled = false; };
}

} // namespace level05
