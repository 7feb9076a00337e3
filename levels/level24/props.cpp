// Level 24's props: the two targets (the screwed panel, the chained box), the
// three holders (the button panel, the dress board, the button box), the
// flask, the three wardrobes that each give two dresses, the door lock and the
// way out, the game corner's four links and its poster, and the five items
// that lie in close-ups with their copies in the rooms.

#include "levels/level24/level.h"

#include "engine/game_mc.h"

#include <map>

namespace level24 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

Reward reward(int item, double x, double y) {
    return {.pickUp = {.item = item, .size = 80}, .x = x, .y = y};
}

// A drop area of a clip, with what it waits for written along its foot.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name,
                     const std::string& caption, plat::Rect at, int to = 1) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .caption = caption}, at.x, at.y, 1,
                           to);
}

// Where each doll of the dress board stands, and the board's size.
// The places stand in a row along the foot, 12 apart, as the slot set lays them out.
constexpr double kBoardW = 900, kBoardH = 500, kPlace = 130, kPlaceGap = 12;
constexpr double kDollW = 200, kDollH = 280, kDollTop = 30;

double dollX(int doll) {
    // Above its two places: places 2d-1 and 2d start at kPlaceGap + (2d-2) * (kPlace + kPlaceGap).
    double left = kPlaceGap + (2 * doll - 2) * (kPlace + kPlaceGap);
    double pair = 2 * kPlace + kPlaceGap;
    return left + (pair - kDollW) / 2;
}

// A doll of the board: what a dress is dropped on. Its figure is what the
// pixel test measures, and no doll's figure reaches another's.
void defineDoll(plat::Library& lib, int doll) {
    static const char* faces[] = {"👧", "👩", "👵"};
    lib.define("rjstr_214.doll" + std::to_string(doll)).draw = [doll](const Clip&, plat::Painter& p) {
        const Color skin = Color::rgb(0xF1C9A5), cloth = Color::rgb(0xE9DFF5);
        double cx = kDollW / 2;
        p.circle(cx, 50, 42, skin, Color::rgb(0x8A5A3A), 3);
        p.polygon({{cx - 30, 95}, {cx + 30, 95}, {cx + 90, kDollH - 10}, {cx - 90, kDollH - 10}}, cloth,
                  Color::rgb(0x8A6A9A), 3);
        look::Decor d(p);
        d.picture({cx - 30, 20, 60, 60}, faces[doll - 1]);
        d.text({0, 180, kDollW, 36}, "Doll " + std::to_string(doll), 26, look::kDark, plat::Align::Center,
               true);
    };
}

void defineDressBoard(LevelConfig& c, plat::Library& lib) {
    const std::vector<std::vector<int>>& dolls = dollDresses();
    SlotSetSpec s{.scene = "iner1",
                  .holder = "picMc",
                  .flagPrefix = "dress_hitted",
                  .count = 6,
                  .choice = PlaceChoice::Fixed,
                  .groupFlag = "alldress_hitted",
                  .completion = SetCompletion::PlayLater,
                  .gates = {"order_seen"},
                  .overlap = Overlap::Pixels,
                  .partPrefix = "d",
                  .opening = {.frames = 15, .rewards = {reward(19, kBoardW / 2 - 40, 150)}},
                  .look = {.w = kBoardW, .h = kBoardH, .caption = "The dolls: drag each dress onto its doll"},
                  .placeSize = kPlace};
    for (int doll = 1; doll <= 3; ++doll) {
        defineDoll(lib, doll);
        std::string hole = "hit" + std::to_string(doll);
        s.children.push_back({"rjstr_214.doll" + std::to_string(doll), hole, 1, 15, dollX(doll), kDollTop});
        for (int item : dolls[static_cast<size_t>(doll - 1)]) {
            s.fixed.push_back({"i" + std::to_string(item)});
            s.placeHits.push_back(hole);
            s.placeEmojis.push_back(c.emojiOf(item));
        }
    }
    addSlotSet(c, lib, "rjstr_214", s);
    // The board draws its panel and the sockets beneath the dolls; the dolls draw themselves.
    lib.extend("rjstr_214").draw = [](const Clip& k, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(k);
        look::Decor d(p);
        d.rect({0, 0, kBoardW, kBoardH}, fc.atEnd() ? Color::rgb(0x3E5B3A) : Color::rgb(0x5A3550),
               look::kWoodEdge, 4, 12);
        for (int n = 0; n < 6; ++n)
            d.circle(kPlaceGap + n * (kPlace + kPlaceGap) + kPlace / 2, kBoardH - 30 - kPlace / 2,
                     kPlace / 2 + 3, Color::rgb(0x1E140A), look::kWoodEdge, 2);
        if (fc.atEnd())
            d.text({0, 340, kBoardW, 30}, "All dressed!", 24, look::kInk, plat::Align::Center, true);
        look::caption(p, kBoardW, kBoardH, "The dolls: drag each dress onto its doll");
    };
}

// A holder of buttons filled in the order they come.
void defineButtonHolder(LevelConfig& c, plat::Library& lib, const std::string& cls, SlotSetSpec s,
                        const std::string& hit, const std::string& waits) {
    s.choice = PlaceChoice::NextFree;
    s.completion = SetCompletion::PlayLater;
    s.look.w = 520;
    s.look.h = 300;
    s.placeEmojis.assign(static_cast<size_t>(s.count), "🔘");
    s.children.insert(s.children.begin(), area(lib, cls, hit, waits, {160, 20, 200, 150}, s.opening.frames));
    addSlotSet(c, lib, cls, std::move(s));
}

} // namespace

const std::vector<std::vector<int>>& dollDresses() {
    static const std::vector<std::vector<int>> dolls = {{5, 2}, {6, 3}, {1, 4}};
    return dolls;
}

const kit::ScenePickUp& scenePickUp(int item) {
    static const std::map<int, kit::ScenePickUp> pickUps = {
        {10, {.item = 10, .holderClass = "sofaButton", .copyClass = "sofaButtonCopy", .size = 90}},
        {11, {.item = 11, .holderClass = "rugButton", .copyClass = "rugButtonCopy", .size = 90}},
        {16, {.item = 16, .holderClass = "shelfChemical", .copyClass = "shelfChemicalCopy", .size = 90}},
        {17, {.item = 17, .holderClass = "sinkChemical", .copyClass = "sinkChemicalCopy", .size = 90}},
        {21, {.item = 21, .holderClass = "benchHacksaw", .copyClass = "benchHacksawCopy", .size = 90}},
    };
    return pickUps.at(item);
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    for (int item : {10, 11, 16, 17, 21})
        kit::defineScenePickUp(lib, scenePickUp(item));

    // ---- the two targets: each takes its tool and gives an item
    defineReactClip(lib, "sjrt_45",
                    {.flag = "sdriver_hitted",
                     .opening = {.frames = 95, .rewards = {reward(14, 200, 60)}},
                     .look = {.w = 480, .h = 280, .caption = "Screwed panel", .emoji = "🔩", .openEmoji = "📭"},
                     .children = {area(lib, "sjrt_45", "shit", "four screws", {280, 60, 170, 150})}});
    defineReactClip(
        lib, "rae_239",
        {.flag = "hacksaw_hitted",
         .opening = {.frames = 35, .rewards = {reward(18, 200, 60)}},
         .look = {.w = 480, .h = 280, .caption = "Chained box", .emoji = "⛓️", .openEmoji = "📭"},
         .children = {area(lib, "rae_239", "hhit", "a thick chain", {280, 60, 170, 150})}});

    // ---- the holders: the button panel gives the key, the dress board a button
    defineButtonHolder(
        c, lib, "raekrs_69",
        {.scene = "zoom25",
         .holder = "amc",
         .hitPart = "ahit",
         .flagPrefix = "abut_hitted",
         .count = 4,
         .items = {"i12", "i18", "i19", "i20"},
         .groupFlag = "allabut_hitted",
         .partPrefix = "a",
         .opening = {.frames = 11, .rewards = {reward(22, 380, 60)}},
         .look = {.caption = "Key panel: four holes for the green, blue, purple and brown buttons",
                  .emoji = "",
                  .openEmoji = "🗝️"}},
        "ahit", "4 button holes");
    defineDressBoard(c, lib);
    SlotSetSpec box{.scene = "zoom12",
                    .holder = "bmc",
                    .hitPart = "bhit",
                    .flagPrefix = "button_hitted",
                    .count = 3,
                    .items = {"i9", "i10", "i11"},
                    .groupFlag = "allbutton_hitted",
                    .partPrefix = "b",
                    .opening = {.frames = 2, .lock = false},
                    .look = {.caption = "Button box: three holes for the red, orange and yellow buttons",
                             .emoji = "",
                             .openEmoji = ""}};
    // Full, the box shows the code of the button safe.
    box.children.push_back({"buttonSafeCode", "code", 2, 2, 120, 20});
    defineButtonHolder(c, lib, "tjsrk_218", box, "bhit", "3 button holes");

    // ---- the flask of the test tubes: a chemical at each stop, the code once full
    StagedClipSpec flask;
    flask.stages = {{.frame = 1, .flag = "syrup_hitted1", .trigger = Trigger::Drop},
                    {.frame = 35, .label = "a2", .flag = "syrup_hitted2", .trigger = Trigger::Drop},
                    {.frame = 70, .label = "a3", .flag = "syrup_hitted3", .trigger = Trigger::Drop}};
    flask.opening = {.frames = 110, .label = "a4"};
    flask.children = {area(lib, "aew_265", "shit", "pour a chemical here", {40, 40, 260, 300}, 110),
                      {"chemistCode", "code", 110, 110, 340, 120}};
    flask.look.draw = [](const Clip& k, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(k);
        int f = k.currentFrame();
        // How full: a third a chemical, rising while a run plays.
        double level = f >= 110  ? 3
                       : f >= 70 ? 2 + (f - 70) / 40.0
                       : f >= 35 ? 1 + (f - 35) / 35.0
                                 : (f - 1) / 34.0;
        look::Decor d(p);
        d.rect({0, 0, 700, 380}, Color::rgb(0x2A2438), look::kMetalEdge, 4, 12);
        d.rect({60, 60, 220, 260}, Color::rgb(0xFFFFFF, 30), look::kMetalEdge, 4, 30);
        double h = 250 * level / 3;
        d.rect({65, 315 - h, 210, h}, Color::rgb(0x6FD08C, 200), {}, 0, 24);
        int poured = f >= 110 ? 3 : f >= 70 ? 2 : f >= 35 ? 1 : 0;
        std::string told =
            poured == 3 ? "The flask is full" : std::to_string(poured) + " of 3 chemicals poured";
        d.text({330, 40, 350, 40}, told, 24, look::kInk, plat::Align::Left, true);
        (void)fc;
        look::caption(p, 700, 380, "The flask (three chemicals, any order)");
    };
    defineStagedClip(lib, "aew_265", flask);

    // ---- the wardrobes: a click opens each, and it gives two dresses
    struct Wardrobe {
        const char* cls;
        int n, frames, first;
        const char* caption;
    };
    for (const Wardrobe& w : {Wardrobe{"xjttkty_13", 1, 18, 1, "Pink wardrobe"},
                              Wardrobe{"xjttktycopy_210", 2, 20, 3, "Blue wardrobe"},
                              Wardrobe{"xjttktycopy2_181", 3, 20, 5, "Green wardrobe"}}) {
        OpenerSpec s = OpenerSpec::movefun(w.n, w.frames);
        s.opening.rewards = {reward(w.first, 90, 80), reward(w.first + 1, 290, 80)};
        s.look = {.w = 460, .h = 260, .caption = w.caption, .emoji = "🚪", .openEmoji = "🗄️"};
        defineOpener(lib, w.cls, s);
    }

    // ---- the way out: the key turns in the door lock, then the door of the third room opens
    ReactClipSpec lock{.flag = "key_hitted"};
    lock.opening = {
        .frames = 22, .label = "a2", .lockFrame = 2, .holdLock = true, .goScene = "main3", .keepLock = true};
    lock.look = {.w = 360,
                 .h = 360,
                 .caption = "Door lock: the way out of the third room",
                 .emoji = "🔒",
                 .openEmoji = "🔓"};
    lock.children = {area(lib, "tsjsrcopy_251", "khit", "keyhole", {110, 100, 140, 140})};
    defineReactClip(lib, "tsjsrcopy_251", lock);
    plat::ClipClass& door = lib.define("doorCloseUp");
    door.children = {{"tsjsrcopy_251", "doorMc1", 1, 1, 0, 0}};

    ExitClipSpec exit{.finalFlag = "key_hitted",
                      .trigger = Trigger::Code,
                      .frames = 43,
                      .delayMs = 500,
                      .replayOnEntry = true,
                      .look = {.w = 280,
                               .h = 150,
                               .caption = "The way out: its lock is in 'Door lock'",
                               .emoji = "🚪",
                               .openEmoji = "🌅"}};
    defineExitClip(lib, "tsjsr_242", exit);
    lib.extend("tsjsr_242").labels[2] = "a2";

    // ---- the game corner: four links to games, and a poster
    struct Link {
        const char* cls;
        const char* slug;
        const char* caption;
        const char* emoji;
    };
    for (const Link& l : {Link{"XCVVcopy2_254", "doll-house-escape", "Doll house", "🏠"},
                          Link{"XCVVcopy_253", "toy-shop-escape", "Toy shop", "🧸"},
                          Link{"dfcdcopy4_260", "tailor-room-escape", "Tailor room", "🧵"},
                          Link{"rrtcopy2_255", "attic-escape", "Old attic", "🕯️"}})
        defineLinkButton(lib, l.cls,
                         {.address = std::string(kPortalHost) + "/play/" + l.slug + "/overview",
                          .caption = l.caption,
                          .emoji = l.emoji});
    plat::ClipClass& poster = lib.define("raecopy_249");
    poster.init = [](Clip& k) { k.mouseEnabled = false, k.mouseChildren = false; };
    poster.scripts[1] = [](Clip& k) { k.stop(); };
    poster.draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        d.rect({0, 0, 300, 180}, look::kPaper, look::kPaperEdge, 4, 8);
        d.picture({20, 30, 100, 100}, "🎮");
        d.text({130, 40, 160, 100}, "More rooms to escape, one tap away", 20, look::kDark, plat::Align::Left,
               true);
    };
}

} // namespace level24
