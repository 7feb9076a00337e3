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

// A bare drop area of a clip over what its owner draws there itself (a row
// of sockets, a chain, a flask's mouth).
plat::Placement over(plat::Library& lib, const std::string& owner, const std::string& name, plat::Rect at,
                     int to = 1) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = DropAreaKind::Bare}, at.x,
                           at.y, 1, to);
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
                  .look = {.w = kBoardW, .h = kBoardH},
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
    };
}

// A holder of buttons filled in the order they come, w wide: its row of
// sockets along its foot, each placed button showing itself in its socket.
// `kind` is what it is drawn as (its sockets drawn on it), open once full.
void defineButtonHolder(LevelConfig& c, plat::Library& lib, const std::string& cls, SlotSetSpec s,
                        const std::string& hit, double w, const char* kind) {
    constexpr double size = 80, gap = 12;
    s.choice = PlaceChoice::NextFree;
    s.completion = SetCompletion::PlayLater;
    s.look.w = w;
    s.look.h = kHolderH;
    s.placeSize = size;
    int count = s.count;
    double row = count * (size + gap) + gap;
    s.children.insert(s.children.begin(),
                      over(lib, cls, hit, {0, kHolderH - size - 42, row, size + 24}, s.opening.frames));
    addSlotSet(c, lib, cls, std::move(s));
    lib.extend(cls).draw = [w, kind, count](const Clip& k, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(k);
        // Drawn a little beyond the sockets so that its own corners stay clear of them.
        scenery::drawPiece(p, kind, {-24, -12, w + 48, kHolderH + 24}, {.open = fc.atEnd()});
        for (int n = 0; n < count; ++n)
            scenery::drawFitting(p, scenery::Fitting::Socket,
                                 {gap + n * (size + gap) - 3, kHolderH - 30 - size - 3, size + 6, size + 6});
    };
}

// The door's lock plate, seen near on the door.
constexpr double kLockW = 72, kLockH = 120;

// The flask of the test tubes, filled to `full` (0 to 1): a round glass
// body on a short neck, the liquid inside it, a shine on the glass.
void drawFlask(plat::Painter& p, double full) {
    look::Decor d(p);
    const double cx = 170, cy = 240, r = 110;
    d.ellipse({cx - r, cy + r - 14, 2 * r, 28}, Color::rgb(0x000000, 60));
    // The liquid: the round body filled from its foot, up to its level.
    if (full > 0) {
        double top = cy + r - 2 * r * std::min(full, 1.0) * 0.92;
        std::vector<plat::Point> liquid =
            plat::clipPolygon(plat::Painter::ellipsePoints({cx - r + 6, cy - r + 6, 2 * r - 12, 2 * r - 12}),
                              plat::Painter::corners({cx - r, top, 2 * r, cy + r - top}));
        if (!liquid.empty())
            p.linear(liquid, {cx, top}, Color::rgb(0x8EE0A4, 230), {cx, cy + r}, Color::rgb(0x2F8A52, 230))
                .hit = false;
    }
    d.ellipse({cx - r, cy - r, 2 * r, 2 * r}, Color::rgb(0xFFFFFF, 40), Color::rgb(0xDDE8F0, 220), 5);
    d.rect({cx - 28, cy - r - 110, 56, 118}, Color::rgb(0xFFFFFF, 40), Color::rgb(0xDDE8F0, 220), 5, 6);
    d.rect({cx - 36, cy - r - 120, 72, 18}, Color::rgb(0xDDE8F0, 200), Color::rgb(0x9AA8B4), 2, 6);
    d.ellipse({cx - 70, cy - 70, 40, 60}, Color::rgb(0xFFFFFF, 70));
}

} // namespace

std::vector<Prop> gameCorner() {
    // The poster above, the four links in a row under it.
    std::vector<Prop> props = {{"raecopy_249", "raecopy_249", 392, 150}};
    const char* links[] = {"XCVVcopy2_254", "XCVVcopy_253", "dfcdcopy4_260", "rrtcopy2_255"};
    for (int k = 0; k < 4; ++k)
        props.push_back({links[k], links[k], 122.0 + 220 * k, 420});
    return props;
}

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
    // The screwed panel: a flap held by four screws, the test tubes behind it.
    defineReactClip(lib, "sjrt_45",
                    {.flag = "sdriver_hitted",
                     .opening = {.frames = 95, .rewards = {reward(14, 0, 0)}},
                     .look = {.w = kTargetW, .h = kTargetH, .piece = "flap"},
                     .children = {kit::dropAreaOn(
                         lib, "sjrt_45", "shit",
                         {.area = {0, 0, 240, 40}, .kind = DropAreaKind::Screw, .count = 4}, 120, 100)}});
    // The chained box: a trunk with a chain across it, the button inside.
    defineReactClip(lib, "rae_239",
                    {.flag = "hacksaw_hitted",
                     .opening = {.frames = 35, .rewards = {reward(18, 0, 0)}},
                     .look = {.w = kTargetW, .h = kTargetH, .piece = "trunk"},
                     .children = {over(lib, "rae_239", "hhit", {150, 70, 180, 200})}});
    lib.extend("rae_239").draw = [](const Clip& k, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(k);
        scenery::drawPiece(p, "trunk", {0, 0, kTargetW, kTargetH}, {.open = fc.atEnd()});
        if (fc.atEnd()) return;
        // Two runs of links down its front, held by a padlock where they cross.
        look::Decor d(p);
        for (double x : {200.0, 280.0})
            for (int n = 0; n < 8; ++n) {
                double y = 80 + n * 24.0;
                d.ellipse({x - 10 + (n % 2) * 4, y, 20, 30}, {}, Color::rgb(0x9AA3AC), 6);
                d.ellipse({x - 10 + (n % 2) * 4, y, 20, 30}, {}, Color::rgb(0x4A5058), 1.5);
            }
        d.rect({214, 170, 52, 46}, Color::rgb(0x8C949C), Color::rgb(0x3A4048), 2, 6);
        d.ellipse({234, 186, 12, 16}, Color::rgb(0x22262A));
    };

    // ---- the holders: the key panel gives the key, the dress board a button
    defineButtonHolder(c, lib, "raekrs_69",
                       {.scene = "zoom25",
                        .holder = "amc",
                        .hitPart = "ahit",
                        .flagPrefix = "abut_hitted",
                        .count = 4,
                        .items = {"i12", "i18", "i19", "i20"},
                        .groupFlag = "allabut_hitted",
                        .partPrefix = "a",
                        .opening = {.frames = 11, .rewards = {reward(22, kHolderW / 2 + 120, 90)}}},
                       "ahit", kHolderW, "panel");
    defineDressBoard(c, lib);
    SlotSetSpec box{.scene = "zoom12",
                    .holder = "bmc",
                    .hitPart = "bhit",
                    .flagPrefix = "button_hitted",
                    .count = 3,
                    .items = {"i9", "i10", "i11"},
                    .groupFlag = "allbutton_hitted",
                    .partPrefix = "b",
                    .opening = {.frames = 2, .lock = false}};
    // Full, the box shows the code of the button safe.
    box.children.push_back({"buttonSafeCode", "code", 2, 2, 50, 10});
    defineButtonHolder(c, lib, "tjsrk_218", box, "bhit", kBoxW, "sewingbox");

    // ---- the flask of the test tubes: a chemical at each stop, the code once full
    StagedClipSpec flask;
    flask.stages = {{.frame = 1, .flag = "syrup_hitted1", .trigger = Trigger::Drop},
                    {.frame = 35, .label = "a2", .flag = "syrup_hitted2", .trigger = Trigger::Drop},
                    {.frame = 70, .label = "a3", .flag = "syrup_hitted3", .trigger = Trigger::Drop}};
    flask.opening = {.frames = 110, .label = "a4"};
    flask.children = {over(lib, "aew_265", "shit", {70, 30, 200, 310}, 110),
                      {"chemistCode", "code", 110, 110, 360, 110}};
    flask.look.draw = [](const Clip& k, plat::Painter& p) {
        int f = k.currentFrame();
        // How full: a third a chemical, rising while a run plays.
        double level = f >= 110  ? 3
                       : f >= 70 ? 2 + (f - 70) / 40.0
                       : f >= 35 ? 1 + (f - 35) / 35.0
                                 : (f - 1) / 34.0;
        drawFlask(p, level / 3);
    };
    defineStagedClip(lib, "aew_265", flask);

    // ---- the wardrobes: a click on the wardrobe opens it, and its two dresses hang inside
    struct Wardrobe {
        const char* cls;
        int n, frames, first;
        const char* piece;
    };
    for (const Wardrobe& w : {Wardrobe{"xjttkty_13", 1, 18, 1, "wardrobe:pink"},
                              Wardrobe{"xjttktycopy_210", 2, 20, 3, "wardrobe:blue"},
                              Wardrobe{"xjttktycopy2_181", 3, 20, 5, "wardrobe:green"}}) {
        OpenerSpec s = OpenerSpec::movefun(w.n, w.frames);
        s.opening.rewards = {reward(w.first, 0, 0), reward(w.first + 1, 0, 0)};
        plat::Rect near = kit::nearBox({.kind = w.piece});
        s.look = {.w = near.w, .h = near.h, .piece = w.piece};
        defineOpener(lib, w.cls, s);
    }

    // ---- the way out: the key turns in the door's lock, then the workshop door opens
    const plat::Rect doorNear = kit::nearBox({.kind = "door"});
    ReactClipSpec lock{.flag = "key_hitted"};
    lock.opening = {
        .frames = 22, .label = "a2", .lockFrame = 2, .holdLock = true, .goScene = "main3", .keepLock = true};
    lock.look = {.w = kLockW, .h = kLockH};
    lock.look.draw = [](const Clip& k, plat::Painter& p) {
        // The lock's brass plate on the door, its keyhole turning as the key turns.
        look::Decor d(p);
        d.rect({4, 6, kLockW - 4, kLockH - 4}, Color::rgb(0x000000, 60), {}, 0, 12);
        d.linear(plat::Painter::rounded({0, 0, kLockW, kLockH}, 12), {0, 0}, Color::rgb(0xE2C27A),
                 {kLockW, kLockH}, Color::rgb(0x8A6A2A));
        d.rect({0, 0, kLockW, kLockH}, {}, Color::rgb(0x5A421A), 2, 12);
        for (double y : {14.0, kLockH - 14})
            scenery::drawFitting(p, scenery::Fitting::Screw, {kLockW / 2 - 8, y - 8, 16, 16});
        (void)k;
    };
    lock.children = {kit::dropAreaOn(lib, "tsjsrcopy_251", "khit",
                                     {.area = {0, 0, 60, 90}, .kind = DropAreaKind::Keyhole},
                                     (kLockW - 60) / 2, (kLockH - 90) / 2)};
    defineReactClip(lib, "tsjsrcopy_251", lock);
    plat::ClipClass& door = lib.define("doorCloseUp");
    door.draw = [doorNear](const Clip& k, plat::Painter& p) {
        const GameMc* g = gameOf(k);
        scenery::drawPiece(p, "door", {0, 0, doorNear.w, doorNear.h}, {.open = g && g->flag("key_hitted")});
    };
    door.children = {{"tsjsrcopy_251", "doorMc1", 1, 1, doorNear.w * 0.68, doorNear.h * 0.42}};

    // The exit: the workshop door itself is drawn by the room, open once the key has turned;
    // the exit only ends the level when the room is shown again.
    ExitClipSpec exit{.finalFlag = "key_hitted",
                      .trigger = Trigger::Code,
                      .frames = 43,
                      .delayMs = 500,
                      .replayOnEntry = true,
                      .look = {.w = kDoorBox.w, .h = kDoorBox.h, .draw = [](const Clip&, plat::Painter&) {}}};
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
