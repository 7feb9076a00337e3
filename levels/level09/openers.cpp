// The ten openers (one click each), the television that the cabinet's opener
// switches on, the two portal link buttons, and the pick-ups that lie in close-ups.
//
//   flag     class               last  reward          what it opens
//   open1    Symbol17_78         21    1 Clue paper    desk drawer (main1)
//   open2    ZXZXAXX_366         20    -               the owl safes' power (main1)
//   open3    fvfcdfcd_211        22    -               the lamp by the chalkboard (main2)
//   open4    Symbol2copy2_222    10    8 Wheel         tool box (main3)
//   open5    Symbol36copy_233    7     -               the television switch; frame 5 turns it on (main4)
//   open6    Symbol48_313        11    19 Jug          cupboard (main6)
//   open7    Symbol3copy5_326    35    -               wardrobe with the cactus chest's code (main7)
//   open8    Symbol29_257        5     -               the clover safe's power (main4)
//   open11   Symbol2copy10_103   15    -               the sunflower box's cover (main5)
//   open12   Symbol2copy6_370    15    -               the apple safe's cover (main8)

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

struct OpenerRow {
    int n;
    const char* className;
    int frames;
    int reward;         // 0: none
    const char* kind;   // the piece it is drawn as
    const char* button; // the word the pointer shows over it
};

const OpenerRow kOpeners[] = {
    {1, "Symbol17_78", 21, 1, "desk", "Pull"},
    {2, "ZXZXAXX_366", 21, 0, "lightpanel", "Switch on"},
    {3, "fvfcdfcd_211", 22, 0, "lamp", "Light"},
    {4, "Symbol2copy2_222", 10, 8, "toolbox", "Unlatch"},
    {5, "Symbol36copy_233", 7, 0, "lightpanel", "Switch on"},
    {6, "Symbol48_313", 11, 19, "cupboard", "Open"},
    {7, "Symbol3copy5_326", 35, 0, "wardrobe", "Open"},
    {8, "Symbol29_257", 5, 0, "lightpanel", "Switch on"},
    {11, "Symbol2copy10_103", 15, 0, "flap", "Lift"},
    {12, "Symbol2copy6_370", 15, 0, "flap", "Lift"},
};

constexpr double kW = 380, kH = 260;
constexpr double kNoteW = 220, kNoteH = 150; // the card in the wardrobe

} // namespace

void defineOpeners(plat::Library& lib) {
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec s = OpenerSpec::movefun(r.n, r.frames);
        s.caption = r.button;
        if (r.reward) s.opening.rewards = {Reward::of(r.reward, 0, 0)};
        s.look = {.w = kW, .h = kH, .piece = r.kind};
        if (r.n == 7) {
            // The wardrobe stands alone in its close-up, as large as the kit stands it near;
            // open, it shows the cactus chest's code on a card hung inside.
            plat::Rect near = kit::nearBox({.kind = r.kind});
            s.look.w = near.w;
            s.look.h = near.h;
            plat::Rect in = scenery::inside(r.kind, {0, 0, near.w, near.h});
            s.children = {
                {"WardrobeNote", "note", r.frames, r.frames, in.x + in.w / 2 - kNoteW / 2, in.y + 16}};
        }
        if (r.n == 5)
            // Half-way through its run the switch turns the television on.
            s.onFrame = [](GameMc& g, Clip&, int frame) {
                if (frame != 5) return;
                if (plat::ClipPtr tv = g.find("Tv")) tv->gotoAndStop(2);
            };
        defineOpener(lib, r.className, s);
    }

    plat::ClipClass& note = lib.define("WardrobeNote");
    note.init = [](Clip& k) { k.mouseEnabled = false; };
    note.draw = [](const Clip&, plat::Painter& p) {
        look::note(p, kNoteW, kNoteH, lockDefinition("Symbol16copy2_331"));
    };

    // The television: off on frame 1, on (showing the cabinet's code) on frame 2.
    plat::ClipClass& tv = lib.define("Symbol7copy8_235", 2);
    tv.init = [](Clip& k) { k.mouseEnabled = false; };
    tv.scripts[1] = [](Clip& k) {
        k.stop();
        if (GameMc* g = gameOf(k); g && g->flag("open5")) k.gotoAndStop(2);
    };
    tv.scripts[2] = [](Clip& k) { k.stop(); };
    tv.draw = [](const Clip& k, plat::Painter& p) {
        p.rect({0, 0, 400, 250}, Color::rgb(0x222222), Color::rgb(0x888888), 8, 14);
        if (k.currentFrame() == 1) {
            p.rect({20, 20, 360, 190}, Color::rgb(0x0A0A0A), {}, 0, 8).hit = false;
            p.text({20, 90, 360, 40}, "Off", 22, Color::rgb(0x505050)).hit = false;
        } else {
            p.rect({20, 20, 360, 190}, Color::rgb(0x2A5D8A), {}, 0, 8).hit = false;
            p.picture({32, 30, 44, 44}, "📺").hit = false;
            p.text({84, 32, 280, 40}, "Television cabinet", 20, look::kInk, plat::Align::Left, true).hit =
                false;
            p.text({20, 90, 360, 100}, "3 9 7 3", 64, look::kInk, plat::Align::Center, true).hit = false;
        }
        p.text({0, 220, 400, 28}, "Television", 18, look::kInk).hit = false;
    };

    defineLinkButton(lib, "CDCD_7", {.address = kPortalPage1, .caption = "More games"});
    defineLinkButton(lib, "ffedfr_2", {.address = kPortalPage2, .caption = "More rooms"});

    for (const kit::ScenePickUp& pu : scenePickUps())
        kit::defineScenePickUp(lib, pu);
    // Lying in the rooms themselves.
    definePickUp(lib, "StickPick", {.item = 6, .size = 64, .lying = true});
    definePickUp(lib, "HammerPick", {.item = 30, .size = 64, .lying = true});
    // The knob caught in the second net, seen in the net's close-up.
    definePickUp(lib, "jbhtuykjicopy_131", {.item = 29, .size = 96, .caption = "Caught in the net"});
}

const std::vector<kit::ScenePickUp>& scenePickUps() {
    static const std::vector<kit::ScenePickUp> rows = {
        {.item = 10, .holderClass = "BookPick", .copyClass = "BookCopy"},       // the bookshelf of room 4
        {.item = 12, .holderClass = "BatteryPick", .copyClass = "BatteryCopy"}, // the drawer of room 4
        {.item = 14, .holderClass = "PaperPick14", .copyClass = "PaperCopy14"}, // the chair of room 5
        {.item = 18, .holderClass = "GlassPick", .copyClass = "GlassCopy"},     // the sideboard of room 6
        {.item = 20, .holderClass = "PaperPick20", .copyClass = "PaperCopy20"}, // the bed of room 6
    };
    return rows;
}

} // namespace level09
