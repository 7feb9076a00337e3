// Level 29's props: the pick-ups, three openers, four drop targets, the sticker
// board, the letter holder and the coin board with their places, the coin
// board's tile swap, the two thermometer cups and the two doors of the way out.

#include "levels/level29/level.h"

#include "engine/families/slot_set.h"
#include "engine/game_mc.h"
#include "engine/scenery.h"

namespace level29 {

using namespace engine;

namespace {

// A cup: the thermometer dropped on `thit` plays it; frame 42 gives the
// thermometer back and frame 43 rewinds to frame 1, ready for the next dip.
constexpr int kCupLast = 43;
constexpr int kCupGiveBack = 42;

void drawCup(const plat::Clip& c, plat::Painter& p, bool reads) {
    look::Decor d(p);
    int f = c.currentFrame();
    // A white mug, its handle on the right, the water in its mouth; the hot
    // one steams.
    const plat::Color china = plat::Color::rgb(0xF4F1EA);
    const plat::Color edge = plat::Color::rgb(0x8E877A);
    d.shadow(plat::Painter::ellipsePoints({40, 250, 220, 26}), plat::Color::rgb(0x000000, 90), 10);
    d.ellipse({226, 112, 70, 100}, {}, edge, 16);
    d.ellipse({226, 112, 70, 100}, {}, china, 11);
    plat::Path body;
    body.moveTo({50, 90}).lineTo({250, 90}).lineTo({238, 236}).quadTo({236, 262}, {206, 262});
    body.lineTo({94, 262}).quadTo({64, 262}, {62, 236}).lineTo({50, 90});
    p.path(body, china, edge, 2.5);
    d.linear(body.points(), {50, 0}, plat::Color::rgb(0xFFFFFF, 0), {250, 0}, plat::Color::rgb(0xC9C4B8, 160))
        .hit = false;
    d.ellipse({50, 74, 200, 34}, china, edge, 2.5);
    d.ellipse({62, 80, 176, 24}, plat::Color::rgb(0x7A5838), plat::Color::rgb(0x5A3E26), 1.5);
    if (reads && f == 1)
        for (int k = 0; k < 3; ++k) {
            double x = 110 + k * 40;
            plat::Path steam;
            steam.moveTo({x, 70}).quadTo({x - 16, 48}, {x, 30}).quadTo({x + 16, 12}, {x, -6});
            p.path(steam, {}, plat::Color::rgb(0xFFFFFF, 150), 5).hit = false;
        }
    if (f == 1) return;
    // The thermometer stands in the water, and the hot cup shows the code on its side.
    d.rect({170, 0, 14, 96}, plat::Color::rgb(0xFFFFFF, 220), edge, 1.5, 7);
    d.rect({174, reads ? 14.0 : 56.0, 6, reads ? 76.0 : 34.0}, plat::Color::rgb(0xD8342C), {}, 0, 3);
    if (reads) {
        d.text({60, 120, 180, 24}, "THERMO LOCK", 16, look::kDark, plat::Align::Center, true);
        look::answerDials(p, lockDefinition("atje_314"), 116, 180, 24, 56);
    }
}

// The three holders seen near, each the library's piece: the sticker board, the
// letter holder and the coin board, and the boxes their places stand in.
constexpr plat::Rect kStickerBoard{0, 0, 460, 340};
constexpr plat::Rect kLetterHolder{0, 0, 520, 440};
constexpr plat::Rect kCoinBoard{0, 0, 560, 300};
// Where the key hangs in the hollow behind the coin board, and its tiles: one
// over each hollow.
constexpr plat::Point kCoinKey{275, 140};
constexpr double kTile = 66;
// The one item each letter pocket and each coin hollow takes.
constexpr int kLetterItems[] = {10, 12, 13, 15};
constexpr int kCoinItems[] = {16, 18, 19, 20, 21, 25};

// Where place K (from 0) of a holder's row stands: its square in the row the
// piece's places share.
plat::Rect placeOf(const char* kind, plat::Rect box, int k, int n) {
    return scenery::placeInRow(scenery::inside(kind, box), k, n);
}

// The coin board: its six hollows, then its tiles, then swung open on the key.
void drawCoinBoard(const plat::Clip& c, plat::Painter& p) {
    int f = c.currentFrame();
    scenery::drawPiece(p, "coinboard", kCoinBoard, {.open = f > 2});
    if (f == 2) look::note(p, {0, 44, kCoinBoard.w, 30}, "Swap two tiles at a time", 20, look::kWood);
    // Swinging open, the key hangs in the hollow behind it until it is offered.
    if (f > 2 && f < 15) look::Decor(p).picture({kCoinKey.x - 45, kCoinKey.y - 45, 90, 90}, "🗝️");
}

// A place on a holder, `side` across: the very piece put in it once filled
// (`only`, for a place that takes that one alone), settling as it plays,
// standing `lift` higher (a letter sticking up out of its pocket), with its
// mark (none: no mark) under it. The holder draws the hollow, pocket or outline
// it is.
ReactClipSpec place(const std::string& flag, int last, const std::string& mark, double side, int only = 0,
                    double lift = 0) {
    return {
        .flag = flag,
        .opening = {.frames = last},
        .look = {.w = side, .h = side + 24, .draw = [=](const plat::Clip& c, plat::Painter& p) {
                     p.rect({0, 0, side, side}, plat::Color::rgb(0x000000, 1));
                     if (!mark.empty())
                         look::Decor(p).text({0, side + 2, side, 22}, mark, 18, look::kPaper,
                                             plat::Align::Center, true);
                     const GameMc* g = gameOf(c);
                     if (!g || c.currentFrame() <= 1) return;
                     int item = only > 0 ? only : placedItem(*g, flag);
                     if (item <= 0) return;
                     double s = side * (c.currentFrame() >= last ? 0.86 : 0.56);
                     art::itemPicture(p, g->config(), item, {(side - s) / 2, (side - s) / 2 - lift, s, s});
                 }}};
}

// The places of a slot set's holder stood on the row of its piece, which the
// holder is drawn as; what of the piece stands in front of them is drawn over
// what is put in them, each place's mark (if any) on it.
void standInRow(plat::Library& lib, const std::string& holder, const std::string& prefix, const char* kind,
                plat::Rect box, int n, std::vector<std::string> marks = {}) {
    plat::ClipClass& cls = lib.extend(holder);
    for (plat::Placement& at : cls.children)
        for (int k = 0; k < n; ++k)
            if (at.name == prefix + std::to_string(k + 1)) {
                plat::Rect r = placeOf(kind, box, k, n);
                at.x = r.x;
                at.y = r.y;
            }
    cls.draw = [kind, box](const plat::Clip&, plat::Painter& p) { scenery::drawPiece(p, kind, box); };
    // What of the piece stands in front of the places, over what is put in them.
    plat::ClipClass& front = lib.define(holder + ".front");
    front.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    front.draw = [kind, box, n, marks](const plat::Clip&, plat::Painter& p) {
        scenery::drawFront(p, kind, box);
        for (int k = 0; k < static_cast<int>(marks.size()); ++k) {
            plat::Rect r = placeOf(kind, box, k, n);
            look::Decor(p).text({r.x, r.bottom() + 2, r.w, 22}, marks[static_cast<size_t>(k)], 18,
                                look::kPaper, plat::Align::Center, true);
        }
    };
    cls.children.push_back({holder + ".front", "", 1, cls.frames, 0, 0});
}

// A lock's code written on a board in marker, under its name.
void boardWriting(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [lock, title](const plat::Clip&, plat::Painter& p) {
        const CycleDialSpec& dialDef = lockDefinition(lock);
        double w = 40 + 70.0 * static_cast<double>(dialDef.answer.size());
        look::Decor(p).text({0, 0, w, 28}, title, 22, plat::Color::rgb(0x1E3A7A), plat::Align::Center, true);
        look::answerDials(p, dialDef, 55, 70, 28, 70);
    };
}

// A paper showing a lock's code inside an opened target.
void codeNote(plat::Library& lib, const std::string& cls, const std::string& lock, std::string title) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [lock, title](const plat::Clip&, plat::Painter& p) {
        const CycleDialSpec& dialDef = lockDefinition(lock);
        double w = 40 + 70.0 * static_cast<double>(dialDef.answer.size());
        look::Decor(p).rect({0, 0, w, 130}, look::kPaper, look::kPaperEdge, 3, 8);
        look::Decor(p).text({0, 8, w, 26}, title, 18, look::kDark, plat::Align::Center, true);
        look::answerDials(p, dialDef, 55, 85, 28, 70);
    };
}

} // namespace

const std::vector<kit::ScenePickUp>& scenePickUps() {
    static const std::vector<kit::ScenePickUp> rows = {
        {.item = 1, .holderClass = "pick1", .copyClass = "pick1Room", .size = 110},
        {.item = 3, .holderClass = "pick3", .copyClass = "pick3Room", .size = 110},
        {.item = 6, .holderClass = "pick6", .copyClass = "pick6Room", .size = 110},
        {.item = 9, .holderClass = "pick9", .copyClass = "pick9Room", .size = 110},
        // The Box has no room picture: it is seen only in its close-up.
        {.item = 17, .holderClass = "pick17", .copyClass = "", .size = 110},
        {.item = 19, .holderClass = "pick19", .copyClass = "pick19Room", .size = 90},
        {.item = 20, .holderClass = "pick20", .copyClass = "pick20Room", .size = 90},
    };
    return rows;
}

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(scenePickUps(), item);
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    for (const kit::ScenePickUp& p : scenePickUps())
        kit::defineScenePickUp(lib, p);
    definePickUp(lib, "_5rtsr_230", {.item = 5, .size = 110});
    definePickUp(lib, "wreh_326", {.item = 21, .size = 90});

    // The openers: one click on `mc` opens each for good.
    struct Open {
        const char* cls;
        int n;
        int last;
        int reward;        // 0: none
        const char* piece; // what it is drawn as, seen near in its close-up
    };
    const Open openers[] = {{"ed_382", 1, 16, 0, "cupboard"},
                            {"Symbol2copy13_289", 2, 13, 11, "drawers"},
                            {"Symbol2copy15_297", 3, 13, 14, "box"}};
    for (const Open& o : openers) {
        OpenerSpec s = OpenerSpec::movefun(o.n, o.last);
        if (o.reward) s.opening.rewards = {Reward::of(o.reward, 0, 0, 80)};
        plat::Rect near = kit::nearBox({.kind = o.piece});
        s.look = {.w = near.w, .h = near.h, .piece = o.piece};
        defineOpener(lib, o.cls, s);
    }

    // The drop targets; the scale and the pin board show a lock's code once used.
    codeNote(lib, "RedCode", "tjdy_copy_299", "RED LOCK");
    codeNote(lib, "BlueCode", "tjdy_copy2_301", "BLUE LOCK");
    // Each is drawn as its piece: the scale and the pin board seen near in
    // their close-ups, the gift box and the book in the item's own close-up.
    struct Target {
        const char* cls;
        const char* flag;
        const char* hit;
        DropAreaKind kind; // what the drop area is drawn as
        plat::Rect area;   // where it lies on the piece
        int last;
        int reward; // 0: none
        const char* code;
        const char* piece;
        plat::Rect near; // the piece's box
        // Where the area's middle lies on the piece, across and down: a little
        // below its centre, unless something pinned there is in the way.
        plat::Point at = {0.5, 0.55};
    };
    // In the item's own close-up, each as large as the close-up holds it, in its shape.
    const plat::Rect gift = kGiftBox, book = kBook;
    const Target targets[] = {
        {"stjdy_212",
         "weight_hitted",
         "whit",
         DropAreaKind::Plate,
         {0, 0, 160, 60},
         34,
         0,
         "RedCode",
         "scale",
         kit::nearBox({.kind = "scale"})},
        {"cyuhjkj_221",
         "nail_hitted",
         "nhit",
         DropAreaKind::Hole,
         {0, 0, 80, 80},
         45,
         0,
         "BlueCode",
         "noticeboard",
         kit::nearBox({.kind = "noticeboard"}),
         // The calendar is pinned in the board's middle; the hole is bare cork
         // under the note on the left.
         {0.22, 0.74}},
        {"rhswt_380",
         "knife_hitted",
         "khit",
         DropAreaKind::Bare,
         {0, 0, 200, 120},
         69,
         23,
         "",
         "giftbox",
         gift},
        {"Symbol29copy_306",
         "key_hitted1",
         "khit",
         DropAreaKind::Keyhole,
         {0, 0, 60, 80},
         30,
         24,
         "",
         "booksafe",
         book},
    };
    for (const Target& t : targets) {
        std::string hitClass = std::string(t.cls) + ".hit";
        defineDropArea(lib, hitClass, {.area = t.area, .kind = t.kind});
        double hx = t.near.w * t.at.x - t.area.w / 2, hy = t.near.h * t.at.y - t.area.h / 2;
        ReactClipSpec s{.flag = t.flag,
                        .opening = {.frames = t.last},
                        .look = {.w = t.near.w, .h = t.near.h, .piece = t.piece},
                        .children = {{hitClass, t.hit, 1, 1, hx, hy}}};
        if (t.reward) s.opening.rewards = {Reward::of(t.reward, 0, 0, 90)};
        if (*t.code) s.children.push_back({t.code, "code", t.last, t.last, 20, 20});
        defineReactClip(lib, t.cls, s);
    }

    // The sticker board: any sticker takes the next free place; 300 ms after the
    // fourth the board stands on its last frame, the gold lock's code written on it.
    const char* stickers[][2] = {{"vb_39", "13"}, {"edf_40", "12"}, {"uiu_41", "10"}, {"ttyy7i_42", "12"}};
    std::vector<std::string> stickerClasses;
    double stickerSide = placeOf("stickerboard", kStickerBoard, 0, 4).w;
    for (int k = 0; k < 4; ++k) {
        defineReactClip(
            lib, stickers[k][0],
            place("stick_hitted" + std::to_string(k + 1), std::atoi(stickers[k][1]), "", stickerSide));
        stickerClasses.push_back(stickers[k][0]);
    }
    plat::Rect stickerRow = scenery::inside("stickerboard", kStickerBoard);
    defineDropArea(lib, "StickerHit",
                   {.area = {0, 0, stickerRow.w, stickerRow.h}, .kind = DropAreaKind::Bare});
    boardWriting(lib, "GoldCode", "reaj_232", "GOLD LOCK");
    addSlotSet(c, lib, "sresrtkj_38",
               {.scene = "zoom11",
                .holder = "smc",
                .hitPart = "shit",
                .flagPrefix = "stick_hitted",
                .count = 4,
                .choice = PlaceChoice::NextFree,
                .items = {"i2", "i4", "i7", "i23"},
                .groupFlag = "allstick_hitted",
                .completion = SetCompletion::StopLater,
                .stopFrame = 2,
                .partPrefix = "s",
                .opening = {.frames = 2},
                .look = {.w = kStickerBoard.w, .h = kStickerBoard.h},
                .placeSize = stickerSide,
                .children = {{"StickerHit", "shit", 1, 1, stickerRow.x, stickerRow.y},
                             {"GoldCode", "code", 2, 2, (kStickerBoard.w - 320) / 2, 48}},
                .placeClasses = stickerClasses});
    standInRow(lib, "sresrtkj_38", "s", "stickerboard", kStickerBoard, 4);

    // The letter holder: each letter has its own pocket, its letter on the pocket;
    // 300 ms after the fourth it plays, and a coin drops out of it.
    const char* letters[] = {"ewr_256", "ewaerhcopy_255", "_3ere3_258", "_2we_257"};
    std::vector<std::string> letterClasses;
    double letterSide = placeOf("letterholder", kLetterHolder, 0, 4).w;
    std::vector<std::string> marks;
    for (int k = 0; k < 4; ++k) {
        marks.emplace_back(1, static_cast<char>('A' + k));
        defineReactClip(lib, letters[k],
                        place("alph_hitted" + std::to_string(k + 1), 11, "", letterSide, kLetterItems[k],
                              letterSide * 0.7));
        letterClasses.push_back(letters[k]);
    }
    plat::Rect pockets = scenery::inside("letterholder", kLetterHolder);
    defineDropArea(lib, "LetterHit", {.area = {0, 0, pockets.w, pockets.h}, .kind = DropAreaKind::Bare});
    Reward dropped = Reward::of(16, kLetterHolder.w / 2, kLetterHolder.h + 40, 80);
    dropped.pickUp.lying = true;
    addSlotSet(c, lib, "raeaertj_253",
               {.scene = "zoom22",
                .holder = "cmc",
                .hitPart = "ahit",
                .flagPrefix = "alph_hitted",
                .count = 4,
                .choice = PlaceChoice::Fixed,
                .fixed = {{"i10"}, {"i12"}, {"i13"}, {"i15"}},
                .groupFlag = "allalph_hitted",
                .completion = SetCompletion::PlayLater,
                .partPrefix = "a",
                .opening = {.frames = 14, .rewards = {dropped}},
                .look = {.w = kLetterHolder.w, .h = kLetterHolder.h},
                .placeSize = letterSide,
                .children = {{"LetterHit", "ahit", 1, 1, pockets.x, pockets.y}},
                .placeClasses = letterClasses});
    standInRow(lib, "raeaertj_253", "a", "letterholder", kLetterHolder, 4, marks);

    // The coin board: each coin has its own place on frame 1; 300 ms after the
    // sixth the board stops on frame 2, the six-tile swap; solved, it opens from
    // frame 3 and offers the key on frame 15.
    const char* coins[][2] = {{"jk_361", "12"},     {"ujk_358", "11"},  {"esdf_359", "12"},
                              {"ffgvbv_360", "13"}, {"uyuj_363", "11"}, {"mnm__362", "12"}};
    StagedClipSpec board;
    board.stages = {StageSpec{.frame = 1, .flag = "allcoin_hitted"},
                    StageSpec{.frame = 2, .flag = "puzzlesolved11"}};
    Reward key = Reward::of(22, kCoinKey.x, kCoinKey.y, 90);
    key.pickUp.lying = true;
    board.opening = {.frames = 15, .lockFrame = 3, .unlockFrame = 14, .rewards = {key}};
    board.look = {.w = kCoinBoard.w, .h = kCoinBoard.h, .draw = drawCoinBoard};
    plat::Rect hollows = scenery::inside("coinboard", kCoinBoard);
    defineDropArea(lib, "CoinHit", {.area = {0, 0, hollows.w, hollows.h}, .kind = DropAreaKind::Bare});
    board.children = {{"CoinHit", "chit", 1, 1, hollows.x, hollows.y}};
    for (int k = 0; k < 6; ++k) {
        std::string n = std::to_string(k + 1);
        plat::Rect at = placeOf("coinboard", kCoinBoard, k, 6);
        defineReactClip(lib, coins[k][0],
                        place("coin_hitted" + n, std::atoi(coins[k][1]), n, at.w, kCoinItems[k]));
        board.children.push_back({coins[k][0], "c" + n, 1, 1, at.x, at.y});
    }
    defineStagedClip(lib, "atjecopy_331", board);
    addSlotSetRule(c, {.scene = "zoom29",
                       .holder = "dmc",
                       .hitPart = "chit",
                       .flagPrefix = "coin_hitted",
                       .count = 6,
                       .choice = PlaceChoice::Fixed,
                       .fixed = {{"i16"}, {"i18"}, {"i19"}, {"i20"}, {"i21"}, {"i25"}},
                       .groupFlag = "allcoin_hitted",
                       .completion = SetCompletion::StopLater,
                       .stopFrame = 2,
                       .partPrefix = "c"});
    addTileSwap(lib, "atjecopy_331",
                {.solvedFlag = "puzzlesolved11",
                 .columns = 6,
                 .start = {5, 4, 1, 2, 6, 3},
                 .goal = {1, 2, 3, 4, 5, 6},
                 .symbols = countingSymbols(6),
                 .tile = kTile,
                 .gap = hollows.w / 6 - kTile,
                 .tilePrefix = "M",
                 .onSolved =
                     [](GameMc& g) {
                         plat::ClipPtr b = g.find("dmc");
                         if (plat::Clip* d = b.get())
                             d->after(400, [d] {
                                 if (FamilyClip* f = familyClip(d)) f->runOn();
                             });
                     }},
                hollows.x + (hollows.w / 6 - kTile) / 2, hollows.y + (hollows.h - kTile) / 2, 2);

    // The two cups: the thermometer comes back after every dip; only the hot cup
    // reads the thermo lock's code and sets its gate.
    defineDropArea(lib, "CupHit", {.area = {0, 0, 160, 90}, .kind = DropAreaKind::Bare});
    for (bool reads : {true, false})
        defineToolDip(
            lib, reads ? "ydmut_64" : "ydmutcopy_66",
            {.tool = 14,
             .frames = kCupLast,
             .giveBackFrame = kCupGiveBack,
             .clueFlag = reads ? "clue_seen8a" : "",
             .look = {.w = 300,
                      .h = 280,
                      .draw = [reads](const plat::Clip& k, plat::Painter& p) { drawCup(k, p, reads); }},
             .children = {{"CupHit", "thit", 1, 1, 70, 60}}});

    // The way out: the key turns in the door, which sends the scene to the room,
    // where the exit door plays on from "a2" and ends the level.
    plat::Rect door = kit::nearBox({.kind = "door"});
    defineDropArea(lib, "DoorHit", {.area = {0, 0, 50, 70}, .kind = DropAreaKind::Keyhole});
    defineReactClip(
        lib, "doorcopy_378",
        {.flag = "key_hitted2",
         .opening = {.frames = 24, .label = "a2", .holdLock = true, .goScene = "main3", .keepLock = true},
         .look = {.w = door.w, .h = door.h, .piece = "door"},
         .children = {{"DoorHit", "khit", 1, 1, door.w * 0.72, door.h * 0.48}}});
    // In the hall, the door stands shut until the key has turned; then it
    // swings open on the daylight outside and the level ends.
    defineExitClip(
        lib, "door_366",
        {.finalFlag = "key_hitted2",
         .trigger = Trigger::Code,
         .frames = 43,
         .lockFrame = 24,
         .replayOnEntry = true,
         .look = {.w = kHallDoor.w, .h = kHallDoor.h, .draw = [](const plat::Clip& c, plat::Painter& p) {
                      int f = c.currentFrame();
                      if (f <= 1) return;
                      plat::Rect box{0, 0, kHallDoor.w, kHallDoor.h};
                      scenery::drawPiece(p, "door", box, {.open = true});
                      plat::Rect in = scenery::inside("door", box);
                      double a = std::min(1.0, f / 30.0);
                      p.radial(plat::Painter::corners(in), {in.x + in.w / 2, in.bottom()}, in.h,
                               plat::Color::rgb(0xFFF3C4, static_cast<uint8_t>(230 * a)),
                               plat::Color::rgb(0xFFD27A, 0))
                          .hit = false;
                  }}});
    lib.extend("door_366").labels[2] = "a2";
}

} // namespace level29
