// Level 28's props: six openers, the pot that the magnifier shows a code
// through, the box the blade cuts open, the man who is dressed piece by piece,
// the cup of six coins, the pick-ups with their room pictures, the exit and the
// two link buttons.

#include "levels/level28/level.h"

#include "engine/game_mc.h"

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
    d.rect({0, 0, 420, 300}, look::kWood, look::kWoodEdge, 4, 14);
    d.picture({140, 60, 140, 140}, "🏺");
    if (f == 1) {
        look::note(p, {0, 236, 420, 30}, "Small writing on the pot, too small to read", 18, look::kWood);
    } else {
        // The magnifier over the writing: the strongbox's code, large enough to read.
        d.circle(210, 130, 118, look::kPaper, look::kMetalEdge, 8);
        d.line({290, 215}, {350, 280}, look::kMetalEdge, 14);
        d.text({92, 58, 236, 30}, "STRONGBOX", 22, look::kDark, plat::Align::Center, true);
        look::answerDials(p, lockDefinition("rajekz_441"), 126, 140, 24, 56);
    }
    look::caption(p, 420, 300, "Pot");
}

void drawBox(const plat::Clip& c, plat::Painter& p) {
    look::Decor d(p);
    bool done = c.currentFrame() == 46;
    d.rect({0, 0, 420, 300}, look::kWood, look::kWoodEdge, 4, 12);
    d.picture({130, 30, 160, 160}, done ? "📭" : "📦");
    look::note(p, {0, 196, 420, 28}, done ? "Cut open" : "Taped shut: cut the tape", 20, look::kWood);
    look::caption(p, 420, 300, "Box");
}

// A place on the man or in the cup: empty, or showing its piece once filled.
ReactClipSpec place(const std::string& flag, int last, const std::string& emoji, const std::string& name) {
    return {.flag = flag,
            .opening = {.frames = last},
            .look = {.w = 74, .h = 96, .draw = [last, emoji, name](const plat::Clip& c, plat::Painter& p) {
                         look::Decor d(p);
                         bool filled = c.currentFrame() > 1;
                         if (filled) {
                             double s = c.currentFrame() >= last ? 60 : 40;
                             d.picture({37 - s / 2, 37 - s / 2, s, s}, emoji);
                         }
                         look::note(p, {-10, 76, 94, 20}, name, 14, look::kMetal);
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
        const char* note; // the part of the opened inside that tells something ("" none)
        const char* caption;
        const char* emoji;
        const char* openEmoji;
    };
    const Open openers[] = {
        {"_4AWcopy_58", 1, 23, {}, "SafeDial1", "Wardrobe", "🚪", "🧥"},
        {"SRT_402", 2, 15, {}, "SafeDial2", "Dresser drawer", "🗄️", "🧦"},
        {"_4AW_410", 3, 19, {}, "SafeDial3", "Chest", "🧳", "🧺"},
        {"AEWHr_64", 4, 27, {Reward::of(2, 60, 190), Reward::of(25, 240, 190)}, "", "Suitcase", "💼", "📭"},
        {"sdjasd_478", 5, 21, {Reward::of(23, 150, 190)}, "", "Inside pocket", "👜", "📭"},
        {"Symbol17copy2_471", 8, 55, {Reward::of(21, 150, 190)}, "", "Inside the shoe", "👞", "📭"},
    };
    for (const Open& o : openers) {
        OpenerSpec s = OpenerSpec::movefun(o.n, o.last);
        s.opening.rewards = o.rewards;
        // An opener with a note inside is wide enough for it.
        double w = *o.note ? 360 : 300;
        s.look = {.w = w, .h = 250, .caption = o.caption, .emoji = o.emoji, .openEmoji = o.openEmoji};
        if (*o.note) s.children.push_back({o.note, "note", o.last, o.last, 30, 40});
        defineOpener(lib, o.cls, s);
    }

    // The pot, the magnifier's target again and again (no flag of its own).
    defineDropArea(lib, "PotHit", {.area = {0, 0, 200, 90}, .caption = "Look here"});
    defineToolDip(lib, "Symbol48_258",
                  {.tool = 8,
                   .frames = kPotLast,
                   .giveBackFrame = kPotGiveBack,
                   .look = {.w = 420, .h = 300, .draw = drawPot},
                   .children = {{"PotHit", "mhit", 1, 1, 110, 110}}});

    // The box, which the blade cuts open.
    defineDropArea(lib, "BoxHit", {.area = {0, 0, 220, 90}, .caption = "Tape"});
    defineReactClip(lib, "arejcopy3_377",
                    {.flag = "blade_hitted",
                     .opening = {.frames = 46, .rewards = {Reward::of(22, 350, 110)}},
                     .look = {.w = 420, .h = 300, .draw = drawBox},
                     .children = {{"BoxHit", "bhit", 1, 1, 100, 110}}});

    // The man: each piece of clothing has its own place, once the hint paper was
    // read; the fourth uses up the hint paper and plays the man 300 ms later.
    const char* dresses[][4] = {{"Symbol3copy10_489", "28", "🧢", "Cap"},
                                {"Symbol4copy10_491", "14", "👔", "Tie"},
                                {"Symbol1copy10_485", "28", "👚", "Shirt"},
                                {"Symbol2copy15_487", "28", "👖", "Pant"}};
    std::vector<std::string> dressClasses;
    for (int k = 0; k < 4; ++k) {
        const auto& r = dresses[k];
        defineReactClip(lib, r[0],
                        place("dress_hitted" + std::to_string(k + 1), std::atoi(r[1]), r[2], r[3]));
        dressClasses.push_back(r[0]);
    }
    defineDropArea(lib, "ManHit", {.area = {0, 0, 200, 150}});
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
                .look = {.w = 520, .h = 380, .caption = "The man", .emoji = "🧍", .openEmoji = "🕴️"},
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
                        place("coin_hitted" + std::to_string(k + 1), std::atoi(coins[k][1]), "🪙",
                              "Place " + std::to_string(k + 1)));
        coinClasses.push_back(coins[k][0]);
    }
    defineDropArea(lib, "CupHit", {.area = {0, 0, 180, 120}});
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
                .look = {.w = 560, .h = 300, .caption = "Cup", .emoji = "☕", .openEmoji = "🏆"},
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
                    .look = {.w = 300, .h = 380, .caption = "Way out", .emoji = "🚪", .openEmoji = "🌅"}});

    defineLinkButton(lib, "dfcdcopy_2", {.address = kPortalPage1, .caption = "More games"});
    defineLinkButton(lib, "gtrf_3", {.address = kPortalPage2, .caption = "More rooms"});
}

} // namespace level28
