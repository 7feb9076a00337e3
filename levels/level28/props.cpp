// Level 28's props: six openers, the pot that the magnifier shows a code
// through, the box the blade cuts open, the man who is dressed piece by piece,
// the cup of six coins, the pick-ups with their room pictures, the exit and the
// two link buttons.

#include "levels/level28/level.h"

#include "engine/families/slot_set.h"
#include "engine/game_mc.h"
#include "engine/scenery.h"

#include <algorithm>

namespace level28 {

using namespace engine;

namespace {

// The pot: the magnifier dropped on `mhit` plays it; frame 106 gives the
// magnifier back and frame 107 rewinds to frame 1, ready for the next look.
constexpr int kPotLast = 107;
constexpr int kPotGiveBack = 106;

void drawPot(const plat::Clip& c, plat::Painter& p) {
    look::Decor d(p);
    int f = c.currentFrame();
    const plat::Rect pot{120, 10, 180, 280};
    scenery::drawPiece(p, "vase", pot);
    // A band of writing on its label, far too small to read from here.
    plat::Rect label = scenery::inside("vase", pot);
    for (int row = 0; row < 2; ++row)
        for (double x = label.x + 4; x + 6 < label.right(); x += 9)
            d.rect({x, label.y + label.h * 0.3 + row * 6.0, 6, 2}, plat::Color::rgb(0x2A2420, 200));
    if (f == 1) return;
    // The magnifier over the writing: the strongbox's code, large enough to read.
    d.circle(210, 130, 118, look::kPaper, look::kMetalEdge, 8);
    d.line({290, 215}, {350, 280}, look::kMetalEdge, 14);
    d.text({92, 58, 236, 30}, "STRONGBOX", 22, look::kDark, plat::Align::Center, true);
    look::answerDials(p, lockDefinition("rajekz_441"), 126, 140, 24, 56);
}

void drawBox(const plat::Clip& c, plat::Painter& p) {
    look::Decor d(p);
    bool done = c.currentFrame() == 46;
    const plat::Rect box{40, 20, 340, 270};
    scenery::drawPiece(p, "box", box, {.open = done});
    if (done) return;
    // The brown tape across its lid, where the blade goes.
    plat::Rect top = scenery::inside("box", box);
    d.rect({box.x + box.w * 0.08, top.y - 6, box.w * 0.78, 18}, plat::Color::rgb(0xB08850, 230),
           plat::Color::rgb(0x7A5A30), 1.5);
}

// A place on the man or in the cup: empty, or once filled the very piece put
// in it (its own `item`, or, in the cup, whichever coin went in), settling as
// it plays.
ReactClipSpec place(const std::string& flag, int last, int own = 0) {
    return {.flag = flag,
            .opening = {.frames = last},
            .look = {.w = 74, .h = 74, .draw = [flag, last, own](const plat::Clip& c, plat::Painter& p) {
                         const GameMc* g = gameOf(c);
                         int item = !g || c.currentFrame() <= 1 ? 0 : own ? own : placedItem(*g, flag);
                         if (item <= 0) return;
                         double s = c.currentFrame() >= last ? 64 : 44;
                         art::itemPicture(p, g->config(), item, {37 - s / 2, 37 - s / 2, s, s});
                     }}};
}

} // namespace

const std::vector<kit::ScenePickUp>& scenePickUps() {
    static const std::vector<kit::ScenePickUp> rows = {
        {.item = 3, .holderClass = "pick3", .copyClass = "pick3Room", .size = 110},
        {.item = 4, .holderClass = "pick4", .copyClass = "pick4Room", .size = 110},
        {.item = 6, .holderClass = "pick6", .copyClass = "pick6Room", .size = 110},
        {.item = 10, .holderClass = "pick10", .copyClass = "pick10Room", .size = 110},
        {.item = 11, .holderClass = "pick11", .copyClass = "pick11Room", .size = 110},
        {.item = 12, .holderClass = "pick12", .copyClass = "pick12Room", .size = 110},
        // The pant's room picture is the picture clip that shows it until it is taken.
        {.item = 13, .holderClass = "pick13", .copyClass = "Symbol5copy4_240", .size = 110},
        {.item = 15, .holderClass = "pick15", .copyClass = "pick15Room", .size = 90},
        {.item = 16, .holderClass = "pick16", .copyClass = "pick16Room", .size = 90},
        {.item = 17, .holderClass = "pick17", .copyClass = "pick17Room", .size = 90},
        {.item = 18, .holderClass = "pick18", .copyClass = "pick18Room", .size = 90},
    };
    return rows;
}

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(scenePickUps(), item);
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    for (const kit::ScenePickUp& p : scenePickUps())
        kit::defineScenePickUp(lib, p);

    // The openers: one click on `mc` opens each for good.
    struct Open {
        const char* cls;
        int n;
        int last;
        std::vector<Reward> rewards;
        const char* note;  // the part of the opened inside that tells something ("" none)
        const char* piece; // what it is drawn as, where its close-up shows it near
    };
    const Open openers[] = {
        {"_4AWcopy_58", 1, 23, {}, "SafeDial1", "wardrobe"},
        {"SRT_402", 2, 15, {}, "SafeDial2", "drawers"},
        {"_4AW_410", 3, 19, {}, "SafeDial3", "chest"},
        {"AEWHr_64", 4, 27, {Reward::of(2, 0, 0, 80), Reward::of(25, 0, 0, 80)}, "", "suitcase"},
        {"sdjasd_478", 5, 21, {Reward::of(23, 0, 0, 80)}, "", "jewelbox"},
        {"Symbol17copy2_471", 8, 55, {Reward::of(21, 0, 0, 80)}, "", "box"},
    };
    for (const Open& o : openers) {
        OpenerSpec s = OpenerSpec::movefun(o.n, o.last);
        s.opening.rewards = o.rewards;
        // Seen near in its room's close-up, or beside the item it is found in.
        plat::Rect near = o.n >= 5 ? plat::Rect{0, 0, 300, 240} : nearOf(o.piece);
        s.look = {.w = near.w, .h = near.h, .piece = o.piece};
        if (*o.note) {
            // The paper lies inside, made small enough to fit.
            plat::Rect in = scenery::inside(o.piece, {0, 0, near.w, near.h});
            double k = std::min(1.0, std::min(in.w / 300, in.h / 150));
            s.children.push_back(
                {o.note, "note", o.last, o.last, in.x + (in.w - 300 * k) / 2, in.bottom() - 150 * k, k, k});
        }
        defineOpener(lib, o.cls, s);
    }

    // The pot, the magnifier's target again and again (no flag of its own).
    defineDropArea(lib, "PotHit", {.area = {0, 0, 200, 90}, .kind = DropAreaKind::Bare});
    defineToolDip(lib, "Symbol48_258",
                  {.tool = 8,
                   .frames = kPotLast,
                   .giveBackFrame = kPotGiveBack,
                   .look = {.w = 420, .h = 300, .draw = drawPot},
                   .children = {{"PotHit", "mhit", 1, 1, 110, 110}}});

    // The box, which the blade cuts open.
    defineDropArea(lib, "BoxHit", {.area = {0, 0, 220, 90}, .kind = DropAreaKind::Bare});
    defineReactClip(lib, "arejcopy3_377",
                    {.flag = "blade_hitted",
                     .opening = {.frames = 46, .rewards = {Reward::of(22, 350, 110)}},
                     .look = {.w = 420, .h = 300, .draw = drawBox},
                     .children = {{"BoxHit", "bhit", 1, 1, 100, 110}}});

    // The man: each piece of clothing has its own place, once the hint paper was
    // read; the fourth uses up the hint paper and plays the man 300 ms later.
    // Cap, tie, shirt and pant: items 10 to 13, each in its own place.
    const char* dresses[][2] = {{"Symbol3copy10_489", "28"},
                                {"Symbol4copy10_491", "14"},
                                {"Symbol1copy10_485", "28"},
                                {"Symbol2copy15_487", "28"}};
    std::vector<std::string> dressClasses;
    for (int k = 0; k < 4; ++k) {
        const auto& r = dresses[k];
        defineReactClip(lib, r[0], place("dress_hitted" + std::to_string(k + 1), std::atoi(r[1]), 10 + k));
        dressClasses.push_back(r[0]);
    }
    // The man himself takes the clothes: the area over him draws nothing.
    defineDropArea(lib, "ManHit", {.area = {0, 0, 200, 150}, .kind = DropAreaKind::Bare});
    addSlotSet(c, lib, "haercopy3_480",
               {.scene = "iner8",
                .holder = "manMc",
                .hitPart = "dhit",
                .flagPrefix = "dress_hitted",
                .count = 4,
                .choice = PlaceChoice::Fixed,
                .fixed = {{"i10"}, {"i11"}, {"i12"}, {"i13"}},
                .groupFlag = "alldress_hitted",
                .completion = SetCompletion::PlayLater,
                .gates = {"hint_seen"},
                .partPrefix = "d",
                .opening = {.frames = 24, .rewards = {Reward::of(24, 400, 60)}},
                .look = {.w = 520, .h = 380, .emoji = "🧍", .openEmoji = "🕴️"},
                .placeSize = 74,
                .onDelayed = [](GameMc& g) { g.visiblefalse(7); },
                .children = {{"ManHit", "dhit", 1, 1, 160, 30}},
                .placeClasses = dressClasses});

    // The cup: any coin goes into the next free place; the sixth plays the cup 300 ms later.
    const char* coins[][2] = {{"ffdf_458", "14"},  {"rrg_459", "14"},  {"grg_453", "17"},
                              {"hthth_457", "16"}, {"htht_456", "16"}, {"hghh_455", "16"}};
    std::vector<std::string> coinClasses;
    for (int k = 0; k < 6; ++k) {
        defineReactClip(lib, coins[k][0],
                        place("coin_hitted" + std::to_string(k + 1), std::atoi(coins[k][1])));
        coinClasses.push_back(coins[k][0]);
    }
    // The cup itself takes the coins: the area over it draws nothing.
    defineDropArea(lib, "CupHit", {.area = {0, 0, 180, 120}, .kind = DropAreaKind::Bare});
    addSlotSet(c, lib, "raeh_450",
               {.scene = "zoom24",
                .holder = "cupMc",
                .hitPart = "chit",
                .flagPrefix = "coin_hitted",
                .count = 6,
                .choice = PlaceChoice::NextFree,
                .items = {"i14", "i15", "i16", "i17", "i18", "i24"},
                .groupFlag = "allcoin_hitted",
                .completion = SetCompletion::PlayLater,
                .partPrefix = "c",
                .opening = {.frames = 19, .rewards = {Reward::of(19, 440, 40)}},
                .look = {.w = 560, .h = 300, .emoji = "☕", .openEmoji = "🏆"},
                .placeSize = 74,
                .children = {{"CupHit", "chit", 1, 1, 190, 20}},
                .placeClasses = coinClasses});

    // The exit: one click on the door, and the level ends 500 ms after its last frame.
    defineExitClip(lib, "sdfedf_493",
                   {.finalFlag = "open7",
                    .trigger = Trigger::Click,
                    .part = "mc",
                    .handler = "movefun7",
                    .frames = 71,
                    .look = {.w = 190, .h = 380, .piece = "door"}});

    defineLinkButton(lib, "dfcdcopy_2", {.address = kPortalPage1, .caption = "More games"});
    defineLinkButton(lib, "gtrf_3", {.address = kPortalPage2, .caption = "More rooms"});
}

} // namespace level28
