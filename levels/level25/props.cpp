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

// A magnet target: the magnet dropped on `mhit` plays it; the frame that ends its
// run gives the input back and checks the magnet; the last frame offers a plate.
void defineMagnetTarget(plat::Library& lib, const std::string& cls, const std::string& flag, int last,
                        int reward, const std::string& caption, const std::string& emoji) {
    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = flag, .trigger = Trigger::Drop}};
    s.opening = {.frames = last, .unlockFrame = last - 1, .rewards = {Reward::of(reward, 300, 130, 90)}};
    s.look = {.w = 420, .h = 280, .caption = caption, .emoji = emoji, .openEmoji = emoji};
    s.children = {area(lib, cls, "mhit", "Out of reach", {40, 150, 200, 90})};
    s.onFrame = [last](GameMc& g, Clip&, int frame) {
        if (frame == last - 1) checkmagnet(g);
    };
    defineStagedClip(lib, cls, std::move(s));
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

    // The doll board: each doll has its own place; 300 ms after the fifth it plays
    // and offers the lever.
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
        .placeEmojis = {"🪆", "🪆", "🪆", "🪆", "🪆"},
        .opening = {.frames = 11, .rewards = {Reward::of(19, 460, 60, 90)}},
        .look = {.w = 560, .h = 300, .caption = "Doll board", .emoji = "🪆", .openEmoji = "🪆"},
        .placeSize = 70};
    board.children = {area(lib, "raher_418", "dhit", "Set a doll here", {160, 20, 240, 110}, 11)};
    addSlotSet(c, lib, "raher_418", board);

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
    lamp.look = {.w = 420, .h = 300, .caption = "Lamp", .emoji = "💡", .openEmoji = "💡"};
    lamp.children = {area(lib, "tjrs_309", "phit", "Socket", {40, 180, 160, 90}),
                     {"LampCode", "code", 20, 20, 60, 60}};
    defineStagedClip(lib, "tjrs_309", lamp);

    // The number plate: the missing piece, then the duster shows the plate lock's code.
    StagedClipSpec plate;
    plate.stages = {StageSpec{.frame = 1, .flag = "piece_hitted", .trigger = Trigger::Drop},
                    StageSpec{.frame = 10, .label = "a2", .flag = "duster_hitted", .trigger = Trigger::Drop}};
    plate.opening = {.frames = 39};
    plate.look = {.w = 520, .h = 300, .caption = "Number plate", .emoji = "🪪", .openEmoji = "🪪"};
    plate.children = {area(lib, "tz_446", "phit", "A piece is missing", {300, 170, 180, 90}),
                      {"tz_446.dhit", "dhit", 10, 10, 40, 170},
                      {"PlateCode", "code", 39, 39, 60, 40}};
    defineDropArea(lib, "tz_446.dhit", {.area = {0, 0, 260, 90}, .caption = "Too dusty to read"});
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
                             .caption = "Pull the lever"}};
    door.opening = {.frames = 118, .holdLock = true, .ending = Ending::Exit, .exitDelayMs = 500};
    door.look = {.w = 360, .h = 420, .caption = "Door", .emoji = "🚪", .openEmoji = "🌅"};
    door.children = {area(lib, "srtjytdj_321", "lhit", "Lever socket", {100, 260, 160, 90})};
    defineStagedClip(lib, "srtjytdj_321", door);
}

} // namespace level25
