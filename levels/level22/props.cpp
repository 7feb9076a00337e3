// Level 22's props: the seven pick-ups lying in close-ups, the five targets
// that a drop plays (the knife, the wall, the two lights, the lock box), the
// star holder with its four drop rules, the staged shoe and cup, five
// one-click openers, the five-click paper fold, the exit door and the three
// share buttons.
//
// | clip              | instance  | flag(s)                           | frames (last) | gives         |
// |-------------------|-----------|-----------------------------------|---------------|---------------|
// | Symbol22copy_374  | kmc       | cloth_hitted2                     | 19            | Wrapped Knife |
// | djydrky_120       | wall      | readyknife_hitted                 | 40            | Lever 12      |
// | hsaecopy_378      | lightMc   | rocket_hitted (part zoom26 on 1, 118) | 118       | Clue Paper 15 |
// | rydtrtrtr_386     | light     | rocket_hitted                     | 118           | Clue Paper 15 |
// | ytktydkcopy3_249  | lockMc    | key_hitted                        | 50            | Bollvane      |
// | aet_366           | starMc    | star_hitted1..4, allstar_hitted   | 12            | Lever 9       |
// | ahaet_266         | shoeMc    | paste_hitted, open2 ("a2"), brush_hitted ("a3"), cloth_hitted1 ("a4"); "a5" at 106 | 106 | the shoe lock's code |
// | raehsej_130       | cupMc     | lever_hitted1, lever_hitted2 ("a2"), open7 ("a3") | 45 | Box    |
// | ktykdtykcopy3_394 | opMc      | open1                             | 11            | -             |
// | ghjfgn_256 .. _gi_258 | op3..op6 | open3..open6                   | 10            | a digit each  |
// | jsr_396           | foldMc    | open8, open9 ("a2" 17) .. open12 ("a5" 50) | 150  | Rocket        |
// | Symbol5copy9_387  | doorMc    | hole_hitted; "a2" on its last frame | 64          | the end       |

#include "levels/level22/level.h"

#include <map>

namespace level22 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

void hitArea(plat::Library& lib, const std::string& cls, double w, double h, std::string caption) {
    defineDropArea(lib, cls, {.area = {0, 0, w, h}, .caption = std::move(caption)});
}

// Words drawn on a clip's frame: the part of a picture that tells the player something.
void defineNote(plat::Library& lib, const std::string& cls, double w, double h,
                std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(cls);
    k.init = [](Clip& c) { c.mouseEnabled = false; };
    k.draw = [w, h, body](const Clip&, plat::Painter& p) {
        look::Decor(p).rect({0, 0, w, h}, look::kPaper, look::kPaperEdge, 3, 8);
        body(p);
    };
}

void definePickUps(plat::Library& lib) {
    for (int item : {20, 4, 5, 6, 7, 11, 14})
        kit::defineScenePickUp(lib, scenePickUp(item));
}

void defineTargets(plat::Library& lib) {
    hitArea(lib, "knifeHit", 160, 110, "Wrap it here");
    defineReactClip(lib, "Symbol22copy_374",
                    {.flag = "cloth_hitted2",
                     .opening = {.frames = 19, .rewards = {Reward::of(17, 300, 110)}},
                     .look = {.w = 480,
                              .h = 300,
                              .caption = "A broken knife: a cloth would wrap it",
                              .emoji = "🔪",
                              .openEmoji = "🧣"},
                     .children = {{"knifeHit", "chit", 1, 1, 40, 150}}});

    hitArea(lib, "wallHit", 160, 110, "Loose brick");
    defineReactClip(lib, "djydrky_120",
                    {.flag = "readyknife_hitted",
                     .opening = {.frames = 40, .rewards = {Reward::of(12, 270, 120)}},
                     .look = {.w = 420,
                              .h = 320,
                              .caption = "A brick wall, one brick loose",
                              .emoji = "🧱",
                              .openEmoji = "🕳️"},
                     .children = {{"wallHit", "rhit", 1, 1, 40, 170}}});

    hitArea(lib, "lockHit", 140, 100, "Keyhole");
    defineReactClip(
        lib, "ytktydkcopy3_249",
        {.flag = "key_hitted",
         .opening = {.frames = 50, .rewards = {Reward::of(16, 270, 120)}},
         .look = {.w = 420, .h = 320, .caption = "A locked box", .emoji = "🧰", .openEmoji = "📭"},
         .children = {{"lockHit", "khit", 1, 1, 40, 180}}});

    // The light: the same lamp in the room and close up. The room's has the way into its close-up.
    hitArea(lib, "lightHit", 130, 60, "Launch pad");
    plat::ClipClass& way = lib.define("lightWay");
    way.init = [](Clip& c) { c.buttonMode = true; };
    way.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 150, 48}, Color::rgb(0x000000, 160), look::kGold, 2, 12);
        look::Decor(p).text({0, 0, 150, 48}, "Look closer ▶", 18, look::kInk);
    };
    ReactClipSpec light{
        .flag = "rocket_hitted",
        .opening = {.frames = 118, .rewards = {Reward::of(15, 240, 120)}},
        .look = {.w = 300, .h = 280, .caption = "The lamp, high on its pole", .emoji = "💡", .openEmoji = "🔦"},
        .children = {{"lightHit", "rhit", 1, 1, 85, 205}}};
    defineReactClip(lib, "rydtrtrtr_386", light);
    light.children.push_back({"lightWay", "zoom26", 1, 1, 10, 10});
    light.children.push_back({"lightWay", "zoom26", 118, 118, 10, 10});
    defineReactClip(lib, "hsaecopy_378", light);
}

void defineStarHolder(LevelConfig& c, plat::Library& lib) {
    hitArea(lib, "starHit", 170, 160, "Place a star here");
    SlotSetSpec s{.scene = "zoom16",
                  .holder = "starMc",
                  .hitPart = "shit",
                  .flagPrefix = "star_hitted",
                  .count = 4,
                  .choice = PlaceChoice::Fixed,
                  .fixed = {{"i1"}, {"i2"}, {"i3"}, {"i8"}},
                  .groupFlag = "allstar_hitted",
                  .completion = SetCompletion::PlayLater,
                  .delayMs = 300,
                  .placeEmojis = {"⭐", "⭐", "⭐", "⭐"},
                  .opening = {.frames = 12, .rewards = {Reward::of(9, 530, 140)}},
                  .look = {.w = 640,
                           .h = 330,
                           .caption = "The star holder: four places, 1 to 4",
                           .emoji = "✨",
                           .openEmoji = "🌟"},
                  .children = {{"starHit", "shit", 1, 1, 450, 60}}};
    addSlotSet(c, lib, "aet_366", s);
}

void defineShoeAndCup(plat::Library& lib) {
    hitArea(lib, "shoeHit.paste", 150, 90, "Paste here");
    hitArea(lib, "shoeHit.brush", 150, 90, "Brush here");
    hitArea(lib, "shoeHit.cloth", 150, 90, "Polish here");
    const CycleDialSpec& code = dialLock("RED_260");
    defineNote(lib, "shoeCode", 300, 100, [&code](plat::Painter& p) {
        look::Decor(p).text({0, 6, 300, 30}, "ON THE SOLE:", 20, look::kDark, plat::Align::Center, true);
        look::answerDials(p, code, 60, 66, 24, 60);
    });
    StagedClipSpec shoe = shoeStages();
    shoe.children = {{"shoeHit.paste", "phit", 1, 1, 40, 170},
                     {"shoeHit.brush", "bhit", 30, 30, 40, 170},
                     {"shoeHit.cloth", "chit", 72, 72, 40, 170},
                     {"shoeCode", "code", 106, 106, 130, 205}};
    defineStagedClip(lib, "ahaet_266", shoe);

    hitArea(lib, "cupHit", 150, 90, "Lever slot");
    defineStagedClip(
        lib, "raehsej_130",
        {.stages = {{.frame = 1,
                     .flag = "lever_hitted1",
                     .trigger = Trigger::Drop,
                     .caption = "Two lever slots",
                     .hitPart = "lhit"},
                    {.frame = 14,
                     .label = "a2",
                     .flag = "lever_hitted2",
                     .trigger = Trigger::Drop,
                     .caption = "One lever slot left",
                     .hitPart = "lhit"},
                    {.frame = 32,
                     .label = "a3",
                     .flag = "open7",
                     .trigger = Trigger::Click,
                     .handler = "movefun7",
                     .caption = "Pull"}},
         .opening = {.frames = 45, .rewards = {Reward::of(13, 270, 110)}},
         .look = {.w = 420, .h = 320, .caption = "A cup with lever slots", .emoji = "🏆", .openEmoji = "🏆"},
         .children = {{"cupHit", "lhit", 1, 1, 40, 170}, {"cupHit", "lhit", 14, 14, 40, 170}}});
}

void defineOpeners(plat::Library& lib) {
    OpenerSpec cabinet = OpenerSpec::movefun(1, 11);
    cabinet.caption = "Open";
    cabinet.look = {.w = 300,
                    .h = 300,
                    .caption = "A cabinet: it holds the eight-dial safe's key",
                    .emoji = "🗄️",
                    .openEmoji = "🗝️"};
    defineOpener(lib, "ktykdtykcopy3_394", cabinet);

    // Each opens on one digit of the digit lock.
    const CycleDialSpec& steps = dialLock("ahaejate_370");
    const std::pair<const char*, int> digits[] = {
        {"ghjfgn_256", 3}, {"ghjfgncopy_127", 4}, {"ghjfgncopy2_369", 5}, {"_gi_258", 6}};
    const char* const order[] = {"FIRST", "SECOND", "THIRD", "FOURTH"};
    for (int k = 0; k < 4; ++k) {
        const auto& [cls, n] = digits[k];
        std::string noteClass = std::string(cls) + ".digit";
        std::string head = std::string(order[k]) + " DIGIT";
        std::string digit = dialSymbol(steps, steps.answer[static_cast<size_t>(k)]);
        defineNote(lib, noteClass, 200, 130, [head, digit](plat::Painter& p) {
            look::Decor d(p);
            d.text({0, 8, 200, 28}, head, 20, look::kDark, plat::Align::Center, true);
            d.text({0, 40, 200, 80}, digit, 64, look::kDark, plat::Align::Center, true);
        });
        OpenerSpec s = OpenerSpec::movefun(n, 10);
        s.look = {.w = 300,
                  .h = 300,
                  .caption = k < 2 ? "A drawer" : "A cupboard",
                  .emoji = k < 2 ? "🗃️" : "🚪",
                  .openEmoji = "📭"};
        s.children = {{noteClass, "digit", 10, 10, 50, 80}};
        defineOpener(lib, cls, s);
    }

    // The paper fold: five clicks, each stored, fold the paper into a rocket.
    OpenerSpec fold = OpenerSpec::movefun(8, 150);
    fold.caption = "Fold";
    const int stops[] = {17, 27, 37, 50};
    for (int k = 0; k < 4; ++k)
        fold.moreStages.push_back({.frame = stops[k],
                                   .label = "a" + std::to_string(k + 2),
                                   .flag = "open" + std::to_string(9 + k),
                                   .trigger = Trigger::Click,
                                   .handler = "movefun" + std::to_string(9 + k),
                                   .caption = "Fold"});
    fold.opening.rewards = {Reward::of(18, 240, 110)};
    fold.look = {.w = 480,
                 .h = 320,
                 .caption = "A sheet of paper: fold it five times",
                 .emoji = "📄",
                 .openEmoji = "🚀"};
    defineOpener(lib, "jsr_396", fold);
}

void defineExit(plat::Library& lib) {
    hitArea(lib, "doorHit", 120, 90, "Round hole");
    defineExitClip(lib, "Symbol5copy9_387",
                   {.finalFlag = "hole_hitted",
                    .frames = 64,
                    .look = {.w = 300,
                             .h = 440,
                             .caption = "The exit door: a round hole in it",
                             .emoji = "🚪",
                             .openEmoji = "🌅"},
                    .children = {{"doorHit", "hhit", 1, 1, 90, 200}}});
    lib.extend("Symbol5copy9_387").labels[64] = "a2";
}

void defineShare(plat::Library& lib) {
    defineShareButton(lib, "Symbol24_194",
                      {.address = "https://social-one.example.com/sharer.php",
                       .query = {{"u", "Game_url"}, {"t", "Game_Name"}},
                       .handler = "faceFun",
                       .caption = "Share",
                       .emoji = "👍"});
    defineShareButton(lib, "Symbol25_197",
                      {.address = "https://social-two.example.com/home",
                       .query = {{"status", "Game_url"}},
                       .handler = "tweetFun",
                       .caption = "Post",
                       .emoji = "🐦"});
    // The game's address follows the query name, form-encoded like the others.
    defineShareButton(lib, "Symbol26copy_200",
                      {.address = "https://social-three.example.com/share?url=",
                       .appendField = "Game_url",
                       .handler = "faceFun",
                       .caption = "Recommend",
                       .emoji = "➕"});
}

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    static const std::map<int, kit::ScenePickUp> pickUps = [] {
        std::map<int, kit::ScenePickUp> m;
        for (int k : {20, 4, 5, 6, 7, 11, 14})
            m[k] = {.item = k,
                    .holderClass = "pick" + std::to_string(k),
                    .copyClass = "pick" + std::to_string(k) + "copy",
                    .size = 110};
        return m;
    }();
    return pickUps.at(item);
}

const StagedClipSpec& shoeStages() {
    static const StagedClipSpec shoe{
        .stages = {{.frame = 1,
                    .flag = "paste_hitted",
                    .trigger = Trigger::Drop,
                    .caption = "A dirty shoe",
                    .accepts = 4,
                    .hitPart = "phit"},
                   {.frame = 12,
                    .label = "a2",
                    .flag = "open2",
                    .trigger = Trigger::Click,
                    .handler = "movefun2",
                    .caption = "Spread it"},
                   {.frame = 30,
                    .label = "a3",
                    .flag = "brush_hitted",
                    .trigger = Trigger::Drop,
                    .caption = "Pasted: now scrub it",
                    .accepts = 5,
                    .hitPart = "bhit"},
                   {.frame = 72,
                    .label = "a4",
                    .flag = "cloth_hitted1",
                    .trigger = Trigger::Drop,
                    .caption = "Scrubbed: now polish it",
                    .accepts = 7,
                    .hitPart = "chit"}},
        .opening = {.frames = 106, .label = "a5"},
        .look = {.w = 560, .h = 320, .caption = "The shoe", .emoji = "👞", .openEmoji = "👞"}};
    return shoe;
}

void defineProps(LevelConfig& c, plat::Library& lib) {
    definePickUps(lib);
    defineTargets(lib);
    defineStarHolder(c, lib);
    defineShoeAndCup(lib);
    defineOpeners(lib);
    defineExit(lib);
    defineShare(lib);
}

} // namespace level22
