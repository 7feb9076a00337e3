// Level 21's puzzles and props: the two tools and their targets, the staged
// chest and cabinet, six reveal clips, twenty-one containers, the four dial
// locks, the thirty-one-cell grid, the star board with its twelve-tile swap,
// the three collect-all sets, the paper-piece window, the keypad and the door.

#include "levels/level21/level.h"

#include "engine/game_mc.h"

#include <cmath>

namespace level21 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;

namespace {

// A reward offered on part `mc` of a clip's frame, taken with `takeFun`.
Reward reward21(int item, double x, double y) {
    return {.pickUp = {.item = item, .part = "mc", .handler = "takeFun", .size = 80}, .x = x, .y = y};
}

// A clip drawn as the piece `kind` of the scenery, large where it stands near
// (a kind the library lacks: `emoji` standing there, `openEmoji` once done).
Look pieceLook(const std::string& kind, std::string emoji = "", std::string openEmoji = "") {
    plat::Rect box = nearOf(kind);
    return {
        .w = box.w, .h = box.h, .emoji = std::move(emoji), .openEmoji = std::move(openEmoji), .piece = kind};
}

// A clip that draws itself in a box of w by h, in its end state once there.
Look drawnLook(double w, double h, std::function<void(plat::Painter&, plat::Rect, bool)> draw) {
    return {.w = w, .h = h, .draw = drawnAt(w, h, std::move(draw))};
}

// A dial lock of level 21: dials s1.. that wrap, silent, tested only while the
// gates hold, the used-up items after the flag, the opening 300 ms later.
CycleDialSpec dials21(std::string solved, std::vector<int> answer, std::vector<std::string> gates, int last,
                      LockBody body) {
    return CycleDialSpec{.solvedFlag = std::move(solved),
                         .dialPrefix = "s",
                         .symbols = countingSymbols(9),
                         .answer = std::move(answer),
                         .wrap = true,
                         .handler = "clickFun7",
                         .sound = "",
                         .gates = std::move(gates),
                         .gatesFirst = true,
                         .itemsBeforeFlag = false,
                         .delayMs = 300,
                         .opening = {.frames = last},
                         .look = {.w = body == LockBody::Padlock ? 290.0 : 420.0,
                                  .h = body == LockBody::Padlock ? 200.0 : 170.0},
                         .dialSize = body == LockBody::Padlock ? 54.0 : 70.0,
                         .body = body};
}

// An item's picture as a part of a board: shown while `flag` is set, on every
// showing of the board (the drop rule shows it at once when the item goes in).
void defineFlagPart(plat::Library& lib, const std::string& cls, int item, const std::string& flag) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.mouseEnabled = false; };
    c.draw = [item](const Clip& k, plat::Painter& p) {
        if (const GameMc* g = gameOf(const_cast<Clip&>(k)))
            look::itemPicture(p, g->config(), item, {0, 0, 56, 56});
    };
    c.scripts[1] = [flag](Clip& k) {
        k.stop();
        if (GameMc* g = gameOf(k)) k.visible = g->flag(flag);
    };
}

// An item's picture as a piece of a display that shows and hides it.
void defineItemMark(plat::Library& lib, const std::string& cls, int item, double size = 56) {
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.mouseEnabled = false; };
    c.draw = [item, size](const Clip& k, plat::Painter& p) {
        if (const GameMc* g = gameOf(const_cast<Clip&>(k)))
            look::itemPicture(p, g->config(), item, {0, 0, size, size});
    };
}

std::vector<std::vector<std::string>> onePlaceEach(const std::vector<int>& items) {
    std::vector<std::vector<std::string>> out;
    for (int k : items)
        out.push_back({"i" + std::to_string(k)});
    return out;
}

std::vector<std::string> hitFlags(const std::vector<int>& items) {
    std::vector<std::string> out;
    for (int k : items)
        out.push_back("i" + std::to_string(k) + "_hit");
    return out;
}

// ---------------------------------------------------------------- tools and targets

// A fitting drawn on a piece where an item goes, on the clip's frames `from` to `to`.
plat::Placement fittingOn(plat::Library& lib, const std::string& owner, const std::string& name,
                          DropAreaKind kind, plat::Rect at, int from, int to = 0, int count = 1) {
    return kit::dropAreaOn(lib, owner, name, {.area = {0, 0, at.w, at.h}, .kind = kind, .count = count}, at.x,
                           at.y, from, to ? to : from);
}

// A part of a clip that only draws (a padlock hanging on a chest, wire round it).
plat::Placement drawnPart(plat::Library& lib, const std::string& owner, const std::string& name,
                          plat::Rect at, int from, int to,
                          std::function<void(plat::Painter&, plat::Rect)> draw) {
    std::string cls = owner + "." + name;
    plat::ClipClass& c = lib.define(cls);
    c.init = [](Clip& k) { k.mouseEnabled = false; };
    c.draw = [draw = std::move(draw), w = at.w, h = at.h](const Clip&, plat::Painter& p) {
        draw(p, {0, 0, w, h});
    };
    return {cls, name, from, to, at.x, at.y};
}

void defineTargets(plat::Library& lib) {
    // The mirror cabinet on "zoom4": screwed shut (frame 1), then an arrow-shaped
    // slot in its door (38), then it opens on the cap.
    Look mirror = pieceLook("cabinet:white");
    StagedClipSpec zm4{
        .stages = {{.frame = 1, .flag = "i2_hit", .trigger = Trigger::Drop, .accepts = 2},
                   {.frame = 38, .flag = "i45_hit", .trigger = Trigger::Drop, .accepts = 45}},
        .opening = {.frames = 73, .rewards = {reward21(4, 0, 0)}},
        .look = mirror,
        .children = {fittingOn(lib, "zm4Clip", "screws", DropAreaKind::Screw,
                               {mirror.w * 0.12, mirror.h * 0.06, mirror.w * 0.76, 34}, 1, 37, 2),
                     fittingOn(lib, "zm4Clip", "slot", DropAreaKind::Slot,
                               {mirror.w * 0.3, mirror.h * 0.42, mirror.w * 0.4, 40}, 38)},
        .onFrame = [](GameMc& g, Clip&, int f) {
            if (f == 38 || f == 73) checkTool(g, screwdriver());
        }};
    defineStagedClip(lib, "zm4Clip", zm4);

    // The chained chest on "zoom34": padlocked (1), its hasp screwed on (8), bound
    // with wire (58), then open.
    Look chest = pieceLook("chest");
    double cw = chest.w, ch = chest.h;
    StagedClipSpec zm34{
        .stages = {{.frame = 1, .flag = "i30_hit", .trigger = Trigger::Drop, .accepts = 30},
                   {.frame = 8, .flag = "puzzlesolved2", .trigger = Trigger::Drop, .accepts = 2},
                   {.frame = 58, .flag = "puzzlesolved3", .trigger = Trigger::Drop, .accepts = 31}},
        .opening = {.frames = 115},
        .look = chest,
        .children = {drawnPart(lib, "zm34Clip", "wire", {0, ch * 0.3, cw, ch * 0.5}, 1, 114,
                               drawn::wireBands),
                     drawnPart(lib, "zm34Clip", "padlock", {cw * 0.42, ch * 0.44, cw * 0.16, ch * 0.3}, 1, 7,
                               [](plat::Painter& p, plat::Rect b) { scenery::drawPiece(p, "padlock", b); }),
                     fittingOn(lib, "zm34Clip", "keyhole", DropAreaKind::Keyhole,
                               {cw * 0.47, ch * 0.6, cw * 0.06, ch * 0.12}, 1),
                     fittingOn(lib, "zm34Clip", "screws", DropAreaKind::Screw,
                               {cw * 0.36, ch * 0.48, cw * 0.28, 36}, 8, 57, 2)},
        .onFrame = [](GameMc& g, Clip&, int f) {
            // Frame 58 checks the screwdriver; a showing that jumps on past it checks it at 115.
            if (f == 58 || f == 115) checkTool(g, screwdriver());
            if (f == 115) checkTool(g, cutter());
        }};
    defineStagedClip(lib, "zm34Clip", zm34);

    // The cable on "zoom35" and the wire cage on "zoom20": the cutter's other two jobs.
    defineReactClip(lib, "zm35Clip",
                    {.flag = "puzzlesolved24",
                     .opening = {.frames = 25, .onLast = [](GameMc& g, Clip&) { checkTool(g, cutter()); }},
                     .look = drawnLook(560, 300, drawn::taughtCable)});

    auto cutterCheck = [](GameMc& g, Clip&) { checkTool(g, cutter()); };
    plat::Rect door = nearOf("door");
    defineReactClip(lib, "zm20Clip",
                    {.flag = "i31_hit",
                     .opening = {.frames = 60, .goScene = "main4", .onLast = cutterCheck},
                     .look = drawnLook(door.w, door.h, drawn::cagedDoor)});

    // The other targets that lead on once done: the brick wall, the loft hatch, the padlocked hatch.
    plat::Rect wall = nearOf("plaster");
    defineReactClip(lib, "zm31Clip",
                    {.flag = "i28_hit",
                     .opening = {.frames = 37, .goScene = "main8"},
                     .look = drawnLook(wall.w, wall.h, drawn::brickWall)});
    defineReactClip(
        lib, "zm50Clip",
        {.flag = "i48_hit", .opening = {.frames = 24, .goScene = "main5"}, .look = pieceLook("flap")});
    plat::Rect hatch = nearOf("trapdoor");
    defineReactClip(
        lib, "zm46Clip",
        {.flag = "i47_hit",
         .opening = {.frames = 22, .goScene = "main10"},
         .look = drawnLook(hatch.w, hatch.h, drawn::padlockedHatch),
         .children = {fittingOn(lib, "zm46Clip", "keyhole", DropAreaKind::Keyhole,
                                {hatch.w * 0.47, hatch.h * 0.42, hatch.w * 0.06, hatch.h * 0.22}, 1)}});

    // Room copies: never played; frame 1 or, once the flag is set, the last frame,
    // with the ways standing in them.
    defineDrawnWay(lib, "way.zoom31", 200, 150, drawn::brickWall);
    defineWay(lib, "way.main8", "hole", 140, 150);
    defineDrawnWay(lib, "way.zoom20", 150, 290, drawn::cagedDoor);
    defineWay(lib, "way.main4", "door", 150, 290, 1);
    defineDrawnWay(lib, "way.zoom46", 260, 100, drawn::padlockedHatch);
    defineWay(lib, "way.main10", "trapdoor", 260, 100, 1);
    defineDrawnWay(lib, "way.zoom51", 80, 350, drawn::ropeLadder);
    defineWay(lib, "way.zoom55", "hole", 170, 170);
    defineWay(lib, "way.zoom27", "boxshelf", 130, 70);
    defineWay(lib, "way.zoom28", "drawers", 110, 130);
    defineWay(lib, "way.zoom36", "strongbox", 110, 96);
    auto copy = [&lib](const char* cls, const char* flag, int last, std::vector<plat::Placement> ways,
                       Look lk, std::function<void(GameMc&, Clip&)> onLast = {}) {
        defineReactClip(lib, cls,
                        {.flag = flag,
                         .opening = {.frames = last, .lock = false, .onLast = std::move(onLast)},
                         .look = std::move(lk),
                         .children = std::move(ways)});
    };
    auto bare = [](double w, double h) { return drawnLook(w, h, [](plat::Painter&, plat::Rect, bool) {}); };
    copy("zm31Copy", "i28_hit", 37,
         {{"way.zoom31", "zoom31", 1, 1, 0, 20},
          {"way.zoom31", "zoom31", 37, 37, 0, 20},
          {"way.main8", "main8", 37, 37, 214, 20}},
         bare(360, 180));
    copy("zm20Copy", "i31_hit", 60,
         {{"way.zoom20", "zoom20", 1, 1, 0, 0},
          {"way.zoom20", "zoom20", 60, 60, 166, 0},
          {"way.main4", "main4", 60, 60, 0, 0}},
         bare(290, 290), cutterCheck);
    copy("zm46Copy", "i47_hit", 22,
         {{"way.zoom46", "zoom46", 1, 1, 0, 0},
          {"way.zoom46", "zoom46", 22, 22, 270, 10},
          {"way.main10", "main10", 22, 22, 0, 0}},
         bare(340, 110));
    copy("zm50Copy", "i48_hit", 24, {{"way.zoom51", "zoom51", 24, 24, 0, 0}}, bare(80, 350));

    // The wall in "main11" that the second dynamite blows open, with the way behind it.
    defineReactClip(
        lib, "zm54Clip",
        {.flag = "i50_hit",
         .opening = {.frames = 60},
         .look = drawnLook(kThickWallW, kThickWallH, drawn::thickWall),
         .children = {fittingOn(lib, "zm54Clip", "hole", DropAreaKind::Hole,
                                {kThickWallW / 2 - 22, kThickWallH * 0.45, 44, 44}, 1),
                      {"way.zoom55", "zoom55", 60, 60, kThickWallW / 2 - 85, kThickWallH - 190}}});

    // The bookcase wall of "main6": the symbol lock swings it open on the secret
    // shelf, drawer and safe.
    copy("openClip", "puzzlesolved7", 9,
         {{"way.zoom27", "zoom27", 9, 9, 40, 70},
          {"way.zoom28", "zoom28", 9, 9, 156, 160},
          {"way.zoom36", "zoom36", 9, 9, 276, 194}},
         drawnLook(420, 300, drawn::bookcaseWall));

    // The both-cuts lamps of "main8": none, one or both of the wire cuts done.
    plat::ClipClass& cuts = lib.define("cutsClip", 10);
    cuts.init = [](Clip& k) { k.mouseEnabled = false; };
    cuts.scripts[1] = [](Clip& k) {
        k.stop();
        GameMc* g = gameOf(k);
        if (!g) return;
        int done = (g->flag("puzzlesolved24") ? 1 : 0) + (g->flag("puzzlesolved3") ? 1 : 0);
        if (done == 2)
            k.gotoAndStop(10);
        else if (done == 1)
            k.gotoAndStop(2);
    };
    for (int f = 2; f <= 10; ++f)
        cuts.scripts[f] = [](Clip& k) { k.stop(); };
    cuts.draw = [](const Clip& k, plat::Painter& p) {
        int f = k.currentFrame();
        drawn::lampBox(p, {0, 0, 140, 60}, {f >= 2, f == 10});
    };
}

// ---------------------------------------------------------------- containers, reveals, pick-ups

void definePickUps(plat::Library& lib) {
    // Containers: a click on h1 opens them silently; the opened piece offers the item.
    struct Box {
        int flag;
        int k;
        int item; // 0: none
        const char* kind;
        const char* emoji; // where the library has no such piece
    };
    const Box boxes[] = {
        {1, 5, 2, "toolbox", ""},     {4, 11, 8, "oven", ""},        {5, 13, 10, "toolcase", ""},
        {6, 9, 11, "painttin", ""},   {8, 15, 13, "suitcase", ""},   {9, 12, 14, "sidetable", ""},
        {15, 5, 19, "barrel", ""},    {16, 10, 20, "woodbox", ""},   {17, 6, 22, "cupboard", ""},
        {18, 5, 24, "desk", ""},      {19, 8, 25, "drawers", ""},    {22, 5, 30, "strongbox", ""},
        {23, 9, 31, "jewelbox", ""},  {25, 7, 33, "cabinet", ""},    {26, 11, 34, "barrel", ""},
        {27, 5, 37, "locker", ""},    {34, 13, 46, "cap", "🧢"},   {36, 5, 47, "jar", ""},
        {37, 16, 0, "flap:grey", ""}, {38, 35, 49, "matchbox", "📦"}, {45, 7, 12, "flap:white", ""},
    };
    for (const Box& b : boxes) {
        OpenerSpec s = OpenerSpec::puzfun(b.flag, b.k + 1, "h1");
        if (b.item) s.opening.rewards = {reward21(b.item, 0, 0)};
        s.caption = "";
        s.look = pieceLook(b.kind, b.emoji, b.emoji);
        defineOpener(lib, "Container" + std::to_string(b.flag), s);
    }
    // The second view of item 25's drawer, seen from behind through the rubble:
    // never armed, open once the study's secret drawer is.
    defineReactClip(lib, "Container19b",
                    {.flag = "puzzlesolved19",
                     .opening = {.frames = 9, .lock = false, .rewards = {reward21(25, 0, 0)}},
                     .look = pieceLook("drawers")});

    // Reveal clips: played by a drop rule, their open frame offers an item.
    struct Reveal {
        const char* cls;
        const char* flag;
        int k;
        int item;
        const char* kind;
        const char* emoji; // where the library has no such piece
    };
    const Reveal reveals[] = {
        {"zm17Clip", "i16_hit", 32, 17, "sink", ""},      {"zm18Clip", "i17_hit", 35, 18, "flowerpot", ""},
        {"zm49Clip", "i41_hit", 23, 42, "tiles", "🟫"}, {"in1Clip", "i3_hit", 20, 45, "broom", "🧹"},
        {"in5Clip", "i39_hit", 14, 48, "hook", "🪝"},   {"in8Clip", "i49_hit", 11, 50, "dynamite", "🧨"},
    };
    for (const Reveal& r : reveals)
        defineReactClip(lib, r.cls,
                        {.flag = r.flag,
                         .opening = {.frames = r.k + 1, .rewards = {reward21(r.item, 0, 0)}},
                         .look = pieceLook(r.kind, r.emoji, r.emoji)});

    // Plain pick-ups, part mc, lying where they are found; items 26 and 32 also
    // show on their pieces in the room until taken.
    for (const kit::ScenePickUp& pu : plainPickUps())
        kit::defineScenePickUp(lib, pu);
}

// ---------------------------------------------------------------- boards

void defineBoards(LevelConfig& c, plat::Library& lib) {
    // The symbol board on "zoom19": three symbols, then the three-dial lock.
    const std::vector<int> symbols = {15, 18, 46};
    for (size_t k = 0; k < symbols.size(); ++k)
        defineFlagPart(lib, "zm19.i" + std::to_string(k + 1), symbols[k],
                       "i" + std::to_string(symbols[k]) + "_hit");
    CycleDialSpec sym = symbolLock();
    // Beneath each dial, the symbol it stands for (as the desk note pairs them).
    for (size_t k = 0; k < symbols.size(); ++k) {
        defineItemMark(lib, "zm19.sym" + std::to_string(k + 1), symbols[k], 36);
        sym.children.push_back(
            {"zm19.sym" + std::to_string(k + 1), "sym" + std::to_string(k + 1), 3, 8, 33 + k * 86.0, 122});
    }
    // Three empty sockets, each showing the symbol put in it.
    sym.children.push_back(
        fittingOn(lib, "zm19Clip", "sockets", DropAreaKind::Socket, {22, 50, 270, 64}, 1, 1, 3));
    for (size_t k = 0; k < symbols.size(); ++k)
        sym.children.push_back(
            {"zm19.i" + std::to_string(k + 1), "i" + std::to_string(k + 1), 1, 1, 40 + k * 90.0, 60});
    defineCycleDial(lib, "zm19Clip", sym);
    addSlotSetRule(c, {.scene = "zoom19",
                       .holder = "zm19_mc",
                       .placeFlags = hitFlags(symbols),
                       .count = 3,
                       .choice = PlaceChoice::Fixed,
                       .fixed = onePlaceEach(symbols),
                       .groupFlag = "puzzlesolved14",
                       .completion = SetCompletion::PlayNow,
                       .partPrefix = "i",
                       .placesPlay = false});

    // The star board on "zoom15": ten stars, then the twelve-tile swap, then the symbol.
    std::vector<int> stars;
    for (int k = 5; k <= 14; ++k)
        stars.push_back(k);
    StagedClipSpec board{
        .stages = {{.frame = 1, .flag = "puzzlesolved10"}, {.frame = 9, .flag = "puzzlesolved11"}},
        .opening = {.frames = 16, .rewards = {reward21(15, 250, 200)}},
        .look = {.w = 600, .h = 470, .draw = [](const Clip& k, plat::Painter& p) {
                     look::Decor d(p);
                     int f = k.currentFrame();
                     engine::look::board(p, 600, 470, f == 16);
                     if (f == 1) {
                         // Ten empty star sockets, each where its star goes.
                         for (int i = 0; i < 10; ++i)
                             scenery::drawFitting(
                                 p, scenery::Fitting::Socket,
                                 {40 + (i % 5) * 110.0 - 6, 120 + (i / 5) * 120.0 - 6, 68, 68});
                     } else if (f < 16) {
                         look::progress(p, 40, 440, 520, f, f < 9 ? 1 : 9, f < 9 ? 9 : 16);
                     }
                 }}};
    for (size_t k = 0; k < stars.size(); ++k) {
        std::string cls = "zm15.i" + std::to_string(k + 1);
        defineFlagPart(lib, cls, stars[k], "i" + std::to_string(stars[k]) + "_hit");
        board.children.push_back(
            {cls, "i" + std::to_string(k + 1), 1, 1, 40 + (k % 5) * 110.0, 120 + (k / 5) * 120.0});
    }
    TileSwapSpec swap{.solvedFlag = "puzzlesolved11",
                      .columns = 1,
                      .rows = 1,
                      .start = swapStart(),
                      .form = SwapForm::Glide,
                      .adjacentOnly = true,
                      .tile = 62,
                      .tilePrefix = "i",
                      .neighbours = {{2, 12},
                                     {1, 3, 12, 4},
                                     {2, 4},
                                     {3, 5, 2, 6},
                                     {4, 6},
                                     {5, 7, 4, 8},
                                     {6, 8},
                                     {6, 7, 9, 10},
                                     {8, 10},
                                     {8, 9, 11, 12},
                                     {10, 12},
                                     {11, 10, 1, 2}},
                      .holderInput = true,
                      .onSolved = [](GameMc& g) {
                          ClipPtr holder = g.find("zm15_mc");
                          FamilyClip* fc = familyClip(holder.get());
                          if (!fc) return;
                          fc->after(500, [fc] { fc->runOn(); });
                      }};
    for (int k = 1; k <= 12; ++k) {
        swap.goal.push_back(k);
        swap.symbols.push_back(std::to_string(k));
        // Even tiles on the inner ring, odd tiles outside between their two even neighbours.
        double a = (k - 1) * M_PI / 6;
        double r = k % 2 == 0 ? 100 : 170;
        swap.places.push_back({170 + r * std::sin(a), 170 - r * std::cos(a)});
    }
    defineTileSwap(lib, "zm15Puz", swap);
    board.children.push_back({"zm15Puz", "puz1", 9, 9, 99, 40});
    board.children.push_back({"swapMarks", "marks", 9, 9, 99, 40});
    defineStagedClip(lib, "zm15Clip", board);
    addSlotSetRule(c, {.scene = "zoom15",
                       .holder = "zm15_mc",
                       .placeFlags = hitFlags(stars),
                       .count = 10,
                       .choice = PlaceChoice::Fixed,
                       .fixed = onePlaceEach(stars),
                       .groupFlag = "puzzlesolved10",
                       .completion = SetCompletion::PlayNow,
                       .partPrefix = "i",
                       .placesPlay = false});

    // The ID-card holder on "zoom43": seven cards; the full holder plays once and shows the wardrobe code.
    std::vector<int> cards;
    for (int k = 32; k <= 38; ++k)
        cards.push_back(k);
    PieceDisplaySpec holder{.pieceFlags = hitFlags(cards),
                            .partPrefix = "i",
                            .completion = PieceCompletion::StoreFlag,
                            .completeFlag = "puzzlesolved28",
                            .runFrames = 12,
                            .children = {{"cardCode", "code", 1, 13, 10, 80}},
                            .pieceSize = 56};
    for (size_t k = 0; k < cards.size(); ++k) {
        std::string cls = "zm43.i" + std::to_string(k + 1);
        defineItemMark(lib, cls, cards[k]);
        holder.pieceClasses.push_back(cls);
    }
    definePieceDisplay(lib, "zm43Clip", holder);
    addSlotSetRule(c, {.scene = "zoom43",
                       .holder = "zm43_mc",
                       .placeFlags = hitFlags(cards),
                       .count = 7,
                       .choice = PlaceChoice::Fixed,
                       .fixed = onePlaceEach(cards),
                       .groupFlag = "puzzlesolved28",
                       .completion = SetCompletion::PlayNow,
                       .partPrefix = "i",
                       .placesPlay = false});

    // The paper-piece window in "iner3": the pieces held, then the joined paper
    // for the magnifier, then the magnified paper with the paper-code lock's code.
    StagedClipSpec window{
        .stages = {{.frame = 1, .flag = "puzzlesolved35"},
                   {.frame = 7, .flag = "i27_hit", .trigger = Trigger::Drop, .accepts = 27}},
        .opening = {.frames = 20, .lockFrame = 8, .unlockFrame = 19},
        .look = {
            .w = 560, .h = 300, .draw = [](const Clip& k, plat::Painter& p) {
                look::Decor d(p);
                int f = k.currentFrame();
                engine::look::board(p, 560, 300, false);
                if (f < 7) {
                    for (int i = 0; i < 8; ++i)
                        d.rect({30 + (i % 4) * 130.0, 50 + (i / 4) * 120.0, 100, 100},
                               plat::Color::rgb(0x000000, 60), look::kWoodEdge, 2, 6);
                    return;
                }
                d.rect({60, 40, 440, 210}, look::kPaper, look::kPaperEdge, 3, 6);
                // The eight pieces joined: their seams, and print too small to read
                // until the magnifier is held over it.
                for (double x : {170.0, 280.0, 390.0})
                    d.line({x, 40}, {x + 6, 250}, look::kPaperEdge, 1.5);
                d.line({60, 145}, {500, 150}, look::kPaperEdge, 1.5);
                if (f < 20) {
                    for (int row = 0; row < 3; ++row)
                        d.text({90, 90 + row * 40.0, 380, 20}, "· · · · · · · · · · · · · ·", 12,
                               look::kDark);
                } else {
                    d.text({60, 50, 440, 30}, "Hall cabinet", 22, look::kDark, plat::Align::Center, true);
                    look::answerText(p, paperLock(), {60, 110, 440, 90}, 64);
                }
            }}};
    for (int k = 1; k <= 8; ++k) {
        std::string cls = "in3.i" + std::to_string(k);
        defineItemMark(lib, cls, 18 + k, 90);
        window.children.push_back(
            {cls, "i" + std::to_string(k), 1, 1, 35 + ((k - 1) % 4) * 130.0, 55 + ((k - 1) / 4) * 120.0});
    }
    window.arm = [](GameMc& g, Clip& k, size_t i) {
        if (i != 0) return;
        bool all = true;
        for (int n = 1; n <= 8; ++n) {
            bool has = g.flag("i" + std::to_string(18 + n) + "_taken");
            all = all && has;
            if (ClipPtr part = k.child("i" + std::to_string(n))) part->visible = has;
        }
        // Seen together once: from the next showing on the window opens on the joined paper.
        if (all) g.setFlag("puzzlesolved35");
    };
    defineStagedClip(lib, "in3Clip", window);
}

// ---------------------------------------------------------------- keypad and door

void defineExit(plat::Library& lib) {
    std::vector<std::string> captions;
    for (int k = 1; k <= 9; ++k)
        captions.push_back(std::to_string(k));
    captions.push_back("0");
    definePressSequence(lib, "keypadClip",
                        {.solvedFlag = "puzzlesolved39",
                         .buttons = PressSequenceSpec::numbered("n", 10),
                         .captions = captions,
                         .answer = keypadCode(),
                         .gate = "puzzlesolved33",
                         .handler = "listenfun",
                         .onPress = true,
                         .buttonCursor = false, // only clear and enter show the hand
                         .flashMs = 100,
                         .flashAll = true,
                         .delayMs = 300,
                         .flagAfterDelay = true,
                         .enterButton = "enter_mc",
                         .clearButton = "clr",
                         .displayPart = "numr_mc",
                         .afterScene = "main1",
                         .opening = {.frames = 3, .lock = false},
                         .look = {.w = 400, .h = 200, .emoji = "", .openEmoji = ""},
                         .columns = 5});
    defineExitClip(lib, "exitClip",
                   {.finalFlag = "puzzlesolved39",
                    .trigger = Trigger::Code,
                    .frames = 14,
                    .immediate = true,
                    .lock = false,
                    .replayOnEntry = true,
                    .look = {.w = 150, .h = 290, .emoji = "🚪", .openEmoji = "🌅", .piece = "door"}});
}

} // namespace

const std::vector<kit::ScenePickUp>& plainPickUps() {
    static const std::vector<kit::ScenePickUp> rows = [] {
        std::vector<kit::ScenePickUp> out;
        for (int item : {1, 3, 5, 6, 7, 9, 16, 21, 23, 26, 27, 28, 29, 32, 35, 36, 38, 40, 43}) {
            std::string n = std::to_string(item);
            bool inRoom = item == 26 || item == 32;
            out.push_back({.item = item,
                           .holderClass = "PickUp" + n,
                           .copyClass = inRoom ? "ViewCopy" + n : "",
                           .size = 88,
                           .name = "pick" + n,
                           .part = "mc",
                           .handler = "takeFun",
                           .lying = true});
        }
        return out;
    }();
    return rows;
}

const kit::ScenePickUp& pickUpOf(int item) {
    return kit::pickUpOf(plainPickUps(), item);
}

plat::Rect nearOf(const std::string& kind) {
    return kit::nearBox(Piece{.kind = kind});
}

const ReusableToolSpec& screwdriver() {
    static const ReusableToolSpec tool{.item = 2, .useFlags = {"i2_hit", "puzzlesolved2"}};
    return tool;
}

const ReusableToolSpec& cutter() {
    static const ReusableToolSpec tool{.item = 31,
                                       .useFlags = {"i31_hit", "puzzlesolved3", "puzzlesolved24"}};
    return tool;
}

const CycleDialSpec& hammerLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved31", {5, 4, 3, 2}, {"puzzlesolved30"}, 9, LockBody::SafeDial);
        s.opening.rewards = {reward21(41, 170, 50)};
        return s;
    }();
    return lock;
}

const CycleDialSpec& ropeLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved29", {4, 2, 8, 6}, {"puzzlesolved28"}, 13, LockBody::Padlock);
        s.opening.rewards = {reward21(39, 170, 50)};
        return s;
    }();
    return lock;
}

const CycleDialSpec& paperLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved20", {2, 4, 3, 5}, {"i27_hit"}, 10, LockBody::Padlock);
        s.usedItems = {19, 20, 21, 22, 23, 24, 25, 26};
        return s;
    }();
    return lock;
}

const CycleDialSpec& symbolLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved7", {5, 8, 3}, {}, 8, LockBody::Keypad);
        s.gatesFirst = false;
        s.delayMs = 100;
        s.finishAtOnce = true;
        s.dialFrame = 3;
        s.before = {StageSpec{.frame = 1, .flag = "puzzlesolved14", .lock = false}};
        s.opening.goScene = "main6";
        s.look = {.w = 340, .h = 170, .emoji = "", .openEmoji = ""};
        return s;
    }();
    return lock;
}

const CycleDialSpec& gridLock() {
    static const CycleDialSpec lock = [] {
        CycleDialSpec s = dials21("puzzlesolved32", {4, 3, 2, 1, 2, 0, 0, 0, 4, 4, 1, 4, 1, 0, 0, 0,
                                                     0, 4, 3, 4, 4, 3, 3, 1, 0, 3, 4, 3, 3, 3, 4},
                                  {"puzzlesolved37"}, 20, LockBody::Keypad);
        s.symbols = {"▲", "●", "■", "★"};
        s.usedItems = {43};
        s.dialSize = 52;
        s.dialColumns = 8;
        s.opening.rewards = {reward21(44, 220, 110)};
        return s;
    }();
    return lock;
}

const std::vector<std::string>& keypadCode() {
    static const std::vector<std::string> code = {"n3", "n3", "n5", "n8", "n10", "n10"};
    return code;
}

const std::vector<int>& swapStart() {
    static const std::vector<int> start = {6, 7, 11, 8, 12, 9, 1, 2, 3, 10, 4, 5};
    return start;
}

void definePuzzles(LevelConfig& c, plat::Library& lib) {
    defineTargets(lib);
    definePickUps(lib);
    defineCycleDial(lib, "lock31Clip", hammerLock());
    defineCycleDial(lib, "lock29Clip", ropeLock());
    defineCycleDial(lib, "lock20Clip", paperLock());
    defineCycleDial(lib, "lock32Clip", gridLock());
    defineBoards(c, lib);
    defineExit(lib);
}

} // namespace level21
