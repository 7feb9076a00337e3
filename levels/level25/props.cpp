// Level 25's props: the pick-ups, the drawer, the piggy bank, the magnet and
// its two targets, the doll board with its five places, the lamp, the number
// plate, the link to the developer page and the door of the way out.

#include "levels/level25/level.h"

#include "engine/game_mc.h"

namespace level25 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// A drop area of a clip, marked with what it waits for, shown from frame 1 to `to`.
plat::Placement area(plat::Library& lib, const std::string& owner, const std::string& name,
                     const std::string& caption, plat::Rect at, int to = 1) {
    std::string cls = owner + "." + name;
    defineDropArea(lib, cls, {.area = {0, 0, at.w, at.h}, .caption = caption});
    return {cls, name, 1, to, at.x, at.y};
}

// A magnet target: the magnet dropped on `mhit` (over the hole) plays it; the
// frame that ends its run gives the input back and checks the magnet; the last
// frame offers a plate.
void defineMagnetTarget(plat::Library& lib, const std::string& cls, const std::string& flag, int last,
                        int reward, const std::string& caption, const std::string& emoji) {
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = flag, .trigger = Trigger::Drop}};
    s.opening = {.frames = last, .unlockFrame = last - 1, .rewards = {Reward::of(reward, 320, 150, 90)}};
    s.look = {
        .w = 420, .h = 280, .draw = [last, caption, emoji](const Clip& c, plat::Painter& p) {
            int f = c.currentFrame();
            engine::look::panel(p, 420, 280, f == last);
            look::Decor d(p);
            d.picture({50, 60, 160, 160}, emoji);
            if (f == 1) {
                look::note(p, {225, 70, 185, 60}, "Something metal glints deep inside", 18, look::kWood);
            } else if (f < last) {
                d.picture({90, 20 + 40.0 * f / last, 80, 80}, "🧲");
            } else {
                look::note(p, {225, 70, 185, 30}, "Pulled out:", 18, look::kGold);
            }
            look::caption(p, 420, 280, caption);
        }};
    s.children = {area(lib, cls, "mhit", "Too deep for fingers", {40, 50, 180, 180})};
    s.onFrame = [last](GameMc& g, Clip&, int frame) {
        if (frame == last - 1) checkmagnet(g);
    };
    defineStagedClip(lib, cls, std::move(s));
}

// The number plate: a piece missing at its right end, then dusty, then clean
// on the plate lock's code (the code is a part on the last frame).
void drawPlate(const Clip& c, plat::Painter& p) {
    int f = c.currentFrame();
    engine::look::panel(p, 520, 300, f == 39);
    if (f == 39) return look::caption(p, 520, 300, "Number plate: clean");
    look::Decor d(p);
    d.rect({40, 60, 440, 170}, look::kMetalEdge, look::kMetal, 5, 14);
    if (f < 10) d.rect({360, 58, 124, 174}, plat::Color::rgb(0x1E140A), look::kWoodEdge, 2, 6);
    for (int k = 0; k < (f < 10 ? 7 : 9); ++k)
        d.circle(80 + 40.0 * k, 110 + (k % 3) * 30, 24, plat::Color::rgb(0x8A7A60, 200));
    look::caption(p, 520, 300,
                  f < 10 ? "Number plate: a piece is missing" : "Number plate: too dusty to read");
}

// The piggy bank: a coin at each of its five stops, its clue paper once full.
void drawPiggyBank(const Clip& c, plat::Painter& p) {
    look::Decor d(p);
    int f = c.currentFrame();
    int in = f >= 55 ? 5 : f >= 38 ? 4 : f >= 29 ? 3 : f >= 20 ? 2 : f >= 11 ? 1 : 0;
    d.rect({0, 0, 520, 340}, Color::rgb(0x5A3550), look::kWoodEdge, 4, 14);
    d.picture({40, 40, 200, 200}, f >= 55 ? "💥" : "🐷");
    std::string told = in == 5 ? "Full: it broke open" : std::to_string(in) + " of 5 coins in";
    d.text({260, 60, 240, 40}, told, 24, look::kInk, plat::Align::Left, true);
    for (int k = 0; k < 5; ++k)
        d.circle(290 + k * 44, 140, 16, k < in ? look::kGold : Color::rgb(0x1E140A), look::kWoodEdge, 2);
    look::caption(p, 520, 340, "Piggy bank: any five coins");
}

} // namespace

const ReusableToolSpec& magnet() {
    static const ReusableToolSpec tool{.item = 1, .useFlags = {"magnet_hitted1", "magnet_hitted2"}};
    return tool;
}

void checkmagnet(GameMc& g) {
    checkTool(g, magnet());
}

const std::vector<kit::ScenePickUp>& scenePickUps() {
    static const std::vector<kit::ScenePickUp> rows = {
        {.item = 1, .holderClass = "pick1", .copyClass = "pick1Room", .size = 110},
        {.item = 4, .holderClass = "pick4", .copyClass = "pick4Room", .size = 110},
        {.item = 7, .holderClass = "pick7", .copyClass = "pick7Room", .size = 90},
        {.item = 8, .holderClass = "pick8", .copyClass = "pick8Room", .size = 90},
        {.item = 10, .holderClass = "pick10", .copyClass = "pick10Room", .size = 90},
        {.item = 11, .holderClass = "pick11", .copyClass = "pick11Room", .size = 90},
        {.item = 12, .holderClass = "pick12", .copyClass = "pick12Room", .size = 110},
        {.item = 18, .holderClass = "pick18", .copyClass = "pick18Room", .size = 110},
        // Taken in the room itself: no close-up, no copy.
        {.item = 20, .holderClass = "pick20", .copyClass = "", .size = 80},
    };
    return rows;
}

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(scenePickUps(), item);
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    for (const kit::ScenePickUp& p : scenePickUps())
        kit::defineScenePickUp(lib, p);

    // The drawer: one click opens it for good; a coin inside.
    OpenerSpec drawer = OpenerSpec::movefun(2, 5);
    drawer.opening.rewards = {Reward::of(9, 150, 190)};
    drawer.look = {.w = 300, .h = 250, .caption = "Drawer", .emoji = "🗄️", .openEmoji = "📭"};
    defineOpener(lib, "Symbol2copy11_303", drawer);

    // The piggy bank, in the close-up of the piggy bank: any coin at each stop.
    StagedClipSpec bank;
    const char* stops[] = {"", "a2", "a3", "a4", "a5"};
    const int frames[] = {1, 11, 20, 29, 38};
    for (int k = 0; k < 5; ++k)
        bank.stages.push_back(StageSpec{.frame = frames[k],
                                        .label = stops[k],
                                        .flag = "coin_hitted" + std::to_string(k + 1),
                                        .trigger = Trigger::Drop});
    bank.opening = {.frames = 55, .rewards = {Reward::of(21, 400, 200, 90)}};
    bank.look = {.w = 520, .h = 340, .draw = drawPiggyBank};
    bank.children = {area(lib, "are_315", "chit", "Coin slot", {260, 190, 200, 90}, 54)};
    defineStagedClip(lib, "are_315", bank);

    // The magnet's two targets: the hole in "zoom2", the socket in "zoom3".
    defineMagnetTarget(lib, "areet_19", "magnet_hitted1", 21, 2, "Hole in the wall: something metal inside",
                       "🕳️");
    defineMagnetTarget(lib, "rhe_369", "magnet_hitted2", 20, 3, "Deep socket: something metal inside", "⚫");

    // The doll board: each doll has its own place, marked with its number and
    // colour; 300 ms after the fifth the board plays and offers the lever.
    const int dolls[] = {6, 13, 15, 17, 18};
    std::vector<std::string> places;
    for (int k = 1; k <= 5; ++k) {
        std::string cls = "raher_418.place" + std::to_string(k);
        int doll = dolls[k - 1];
        defineReactClip(
            lib, cls,
            {.flag = "doll_hitted" + std::to_string(k),
             .opening = {.frames = 6, .lock = false},
             .look = {.w = 96, .h = 96, .draw = [k, doll](const Clip& pc, plat::Painter& p) {
                          const GameMc* g = gameOf(const_cast<Clip&>(pc));
                          if (!g) return;
                          look::Decor d(p);
                          plat::Color ring = g->config().badgeColorOf(doll);
                          d.circle(48, 48, 50, plat::Color::rgb(0x1E140A), ring, 5);
                          if (pc.currentFrame() > 1)
                              look::itemPicture(p, g->config(), doll, {12, 12, 72, 72});
                          else
                              d.text({0, 24, 96, 48}, std::to_string(k), 40, ring, plat::Align::Center, true);
                      }}});
        places.push_back(cls);
    }
    SlotSetSpec board{
        .scene = "zoom22",
        .holder = "dollMc",
        .hitPart = "dhit",
        .flagPrefix = "doll_hitted",
        .count = 5,
        .choice = PlaceChoice::Fixed,
        .fixed = {{"i6"}, {"i13"}, {"i15"}, {"i17"}, {"i18"}},
        .groupFlag = "alldoll_hitted",
        .completion = SetCompletion::PlayLater,
        .delayMs = 300,
        .partPrefix = "d",
        .opening = {.frames = 11, .rewards = {Reward::of(19, 480, 70, 90)}},
        .look = {.w = 560, .h = 300, .caption = "Doll board", .emoji = "🪆", .openEmoji = "🪆"},
        .placeSize = 96,
        .placeClasses = places};
    board.children = {area(lib, "raher_418", "dhit", "Set a doll here", {120, 20, 320, 120}, 11)};
    addSlotSet(c, lib, "raher_418", board);
    // The board draws its panel and what it asks; the places draw themselves.
    lib.extend("raher_418").draw = [](const Clip& k, plat::Painter& p) {
        bool done = static_cast<const FamilyClip&>(k).atEnd();
        engine::look::panel(p, 560, 300, done);
        look::note(p, {0, 146, 560, 24},
                   done ? "All five dolls are home" : "Each doll has its own place, by its number", 18,
                   look::kWood);
        look::caption(p, 560, 300, done ? "Doll board: full" : "Doll board");
    };

    // The lamp: the plug goes in, then its switch lights it and shows the lamp lock's code.
    StagedClipSpec lamp;
    lamp.stages = {StageSpec{.frame = 1, .flag = "plug_hitted", .trigger = Trigger::Drop},
                   StageSpec{.frame = 7,
                             .label = "a2",
                             .flag = "open1",
                             .trigger = Trigger::Click,
                             .part = "mc",
                             .handler = "movefun1",
                             .caption = "Switch"}};
    lamp.opening = {.frames = 20};
    lamp.stages[1].caption = "Switch on";
    lamp.look = {.w = 420, .h = 300, .draw = [](const Clip& k, plat::Painter& p) {
                     int f = k.currentFrame();
                     engine::look::panel(p, 420, 300, f == 20);
                     look::Decor d(p);
                     if (f < 20) d.picture({60, 40, 170, 170}, "💡");
                     d.rect({300, 210, 100, 60}, look::kPaper, look::kPaperEdge, 3, 8);
                     if (f >= 7) d.picture({320, 190, 60, 60}, "🔌");
                     look::caption(p, 420, 300,
                                   f == 20  ? "Lamp: lit"
                                   : f >= 7 ? "Lamp: plugged in, switched off"
                                            : "Lamp: not plugged in");
                 }};
    lamp.children = {area(lib, "tjrs_309", "phit", "Wall socket", {290, 200, 120, 80}, 6),
                     {"LampCode", "code", 20, 20, 20, 30}};
    defineStagedClip(lib, "tjrs_309", lamp);

    // The number plate: the missing piece, then the duster shows the plate lock's code.
    StagedClipSpec plate;
    plate.stages = {StageSpec{.frame = 1, .flag = "piece_hitted", .trigger = Trigger::Drop},
                    StageSpec{.frame = 10, .label = "a2", .flag = "duster_hitted", .trigger = Trigger::Drop}};
    plate.opening = {.frames = 39};
    plate.look = {.w = 520, .h = 300, .draw = drawPlate};
    plate.children = {area(lib, "tz_446", "phit", "The missing piece", {360, 60, 120, 170}),
                      {"tz_446.dhit", "dhit", 10, 10, 40, 60},
                      {"PlateCode", "code", 39, 39, 70, 60}};
    defineDropArea(lib, "tz_446.dhit", {.area = {0, 0, 440, 170}, .caption = "Dust it off"});
    defineStagedClip(lib, "tz_446", plate);

    defineLinkButton(lib, "arjcopy2_13",
                     {.address = kDeveloperPage, .caption = "More games", .emoji = "🕹️"});

    // The way out: the lever goes in its socket, its handle turns and the door opens.
    StagedClipSpec door;
    door.stages = {StageSpec{.frame = 1, .flag = "lever_hitted", .trigger = Trigger::Drop},
                   StageSpec{.frame = 13,
                             .label = "a2",
                             .flag = "open3",
                             .trigger = Trigger::Click,
                             .part = "mc",
                             .handler = "movefun3",
                             .caption = "Pull it"}};
    door.opening = {.frames = 118, .holdLock = true, .ending = Ending::Exit, .exitDelayMs = 500};
    door.look = {.w = 360, .h = 380, .draw = [](const Clip& k, plat::Painter& p) {
                     int f = k.currentFrame();
                     engine::look::panel(p, 360, 380, f >= 14);
                     look::Decor d(p);
                     d.picture({90, 30, 180, 180}, f >= 60 ? "🌅" : "🚪");
                     d.rect({110, 250, 140, 80}, look::kMetal, look::kMetalEdge, 3, 8);
                     if (f >= 13) d.picture({150, 240, 60, 60}, "🕹️");
                     look::caption(p, 360, 380,
                                   f >= 14   ? "Door: opening"
                                   : f >= 13 ? "Door: the lever is in, pull it"
                                             : "Door: its lever is missing");
                 }};
    door.children = {area(lib, "srtjytdj_321", "lhit", "Lever socket", {110, 250, 140, 80}, 12)};
    defineStagedClip(lib, "srtjytdj_321", door);
}

} // namespace level25
