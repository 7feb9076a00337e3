// Targets the player drops things on: nine react once and give a reward, two
// take two items in turn, and the remote in the close-up of item 13 opens, takes
// two batteries and gives the working remote.

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kW = 420, kH = 280;
// Where a target's drop area `mc` stands: the right half of its panel.
constexpr double kHitX = 230, kHitY = 50, kHitW = 170, kHitH = 170;

// What a target shows: a pictogram by state and a line of text.
struct Shown {
    std::string emoji, text;
};
using StateFn = std::function<Shown(const FamilyClip&)>;

plat::DrawFn drawTarget(std::string title, StateFn state) {
    return [title, state](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        Shown s = state(fc);
        engine::look::panel(p, kW, kH, fc.atEnd());
        p.text({0, 6, kW, 30}, title, 22, look::kInk, plat::Align::Center, true).hit = false;
        p.picture({24, 56, 180, 180}, s.emoji).hit = false;
        p.text({10, kH - 40, kW - 20, 32}, s.text, 17, look::kInk).hit = false;
        if (fc.stageIndex() < 0 && !fc.atEnd()) {
            double f = double(c.currentFrame()) / fc.def().opening.frames;
            p.rect({10, kH - 8, (kW - 20) * f, 5}, look::kGold).hit = false;
        }
    };
}

struct ReactRow {
    const char* className;
    const char* flag;
    int frames;
    int item;   // the item it waits for
    int reward; // what its last frame offers
    const char* title;
    const char *waiting, *waitText;
    const char *done, *doneText;
};

const ReactRow kReacts[] = {
    {"Symbol7copy3_208", "lighter_hitted", 22, 3, 4, "Coin box", "🎰", "A slot for a coin.", "🎰",
     "It paid out a key."},
    {"Symbol5_185", "cloth_hitted", 20, 4, 5, "Tool locker", "🔒", "Locked. A small keyhole.", "🧰",
     "Open: an axe inside."},
    {"ddffd_220", "zip_hitted", 27, 6, 7, "Behind the pipe", "🕳️",
     "Something is stuck back there. Poke it out.", "🪛", "A screw driver fell out."},
    {"esrjsrtj_271", "key_hitted3", 66, 15, 16, "Notepad", "🗒️",
     "Pressed writing. Shade it with a pencil.", "📋", "The writing shows on a sheet."},
    {"Symbol30copy2_353", "hitFin4", 24, 30, 23, "Glass case", "🪟", "A thick glass case. Break it.", "💎",
     "A glass piece is left."},
    {"Symbol59_359", "hitFin5", 12, 23, 24, "Wall clock", "🕰️", "Its glass is missing.", "🕰️",
     "The clock opened: a handle."},
    {"Symbol58_349", "hitFin6", 18, 24, 25, "Crank box", "📦", "A hole for a crank handle.", "📦",
     "Cranked open: a paper inside."},
    {"Symbol8copy3_369", "hitFin7", 36, 19, 28, "The glass", "🥃", "An empty glass.", "🥛", "Filled up."},
};

// A drop area `mc` on the stop frames [from, to] of a target, waiting for `item`.
plat::Placement hitFor(plat::Library& lib, const std::string& owner, int item, int from, int to) {
    std::string cls = owner + ".hit" + std::to_string(item);
    look::defineHit(lib, cls, kHitW, kHitH, item, "Drop here");
    return {cls, "mc", from, to, kHitX, kHitY};
}

void defineReacts(plat::Library& lib) {
    for (const ReactRow& r : kReacts) {
        ReactClipSpec s{.flag = r.flag};
        s.opening = {.frames = r.frames, .rewards = {Reward::of(r.reward, 280, 90)}};
        Shown wait{r.waiting, r.waitText}, done{r.done, r.doneText};
        s.look.draw = drawTarget(r.title, [wait, done](const FamilyClip& c) -> Shown {
            if (c.atEnd()) return done;
            if (c.currentFrame() > 1) return {wait.emoji, "..."};
            return wait;
        });
        s.children = {hitFor(lib, r.className, r.item, 1, 1)};
        defineReactClip(lib, r.className, s);
    }
}

// Two items in turn: the first at frame 1, the second at the middle stop.
void defineTwoStage(plat::Library& lib, const std::string& cls, const std::string& title, int first,
                    const std::string& flag1, int middle, int second, const std::string& flag2, int frames,
                    std::vector<Reward> rewards, Shown waiting, Shown half, Shown done) {
    StagedClipSpec s;
    s.stages = {{.frame = 1, .flag = flag1, .trigger = Trigger::Drop},
                {.frame = middle, .label = "a2", .flag = flag2, .trigger = Trigger::Drop}};
    s.opening = {.frames = frames, .rewards = std::move(rewards)};
    s.children = {hitFor(lib, cls, first, 1, 1), hitFor(lib, cls, second, middle, middle)};
    s.look.draw = drawTarget(title, [middle, waiting, half, done](const FamilyClip& c) -> Shown {
        if (c.atEnd()) return done;
        if (c.currentFrame() == 1) return waiting;
        if (c.currentFrame() == middle) return half;
        return {half.emoji, "..."};
    });
    defineStagedClip(lib, cls, std::move(s));
}

// The pond on room 7's floor: the net dropped in it comes up holding the
// second net (item 31).
void definePond(plat::Library& lib) {
    const double w = kPondBox.w, h = kPondBox.h;
    ReactClipSpec s{.flag = "hitFin3"};
    s.opening = {.frames = 16, .rewards = {Reward::of(31, w / 2, h / 2, 60)}};
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        look::Decor d(p);
        std::vector<plat::Point> rim = plat::Painter::ellipsePoints({0, 0, w, h});
        d.shadow(rim, Color::rgb(0x000000, 80), 6);
        d.polygon(rim, Color::rgb(0x8A8E92), Color::rgb(0x5A5E62), 3);
        plat::Rect water{10, 8, w - 20, h - 16};
        d.radial(plat::Painter::ellipsePoints(water), {w / 2, h * 0.6}, w / 2, Color::rgb(0x2E6F8E),
                 Color::rgb(0x173A4E));
        d.ellipse({w * 0.2, h * 0.3, w * 0.25, h * 0.14}, Color::rgb(0xFFFFFF, 50), {});
        if (c.currentFrame() == 1) d.circle(w * 0.66, h * 0.58, 5, Color::rgb(0xF5C451, 220));
        int f = c.currentFrame();
        if (f > 1) {
            double r = 10 + f * 4;
            d.ellipse({w / 2 - r, h / 2 - r / 3, 2 * r, 2 * r / 1.5}, {}, Color::rgb(0xFFFFFF, 90), 2);
        }
    };
    s.children = {kit::dropAreaOn(lib, "Symbol67_329", "mc",
                                  {.area = {0, 0, w - 60, h - 30}, .kind = DropAreaKind::Bare}, 30, 15)};
    defineReactClip(lib, "Symbol67_329", s);
}

// A battery place of the remote: empty, it shows the faded battery; filled, it stands lit.
void defineBatteryPlace(plat::Library& lib, const std::string& cls, const std::string& flag) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = 14};
    s.look.draw = [](const Clip& c, plat::Painter& p) {
        bool full = c.currentFrame() > 1;
        p.rect({0, 0, 70, 110}, Color::rgb(0x1E140A), full ? Color::rgb(0x9CD67A) : look::kGold, 3, 8);
        p.picture({8, 25, 54, 54}, "🔋").hit = false;
        if (!full) p.rect({8, 25, 54, 54}, Color::rgb(0x1E140A, 170), {}, 0, 6).hit = false;
    };
    defineReactClip(lib, cls, s);
}

void defineRemote(plat::Library& lib) {
    defineBatteryPlace(lib, "DFF_230", "button_hitted1");
    defineBatteryPlace(lib, "DFF_230copy", "button_hitted2");
    look::defineHit(lib, "RemoteBatteryHit", 200, 150, 0, "Batteries here");

    // Frame 1 closed, 3 open waiting for the batteries ("a2"), 5 batteries in ("a3"),
    // 6 working. Nothing in it takes the input lock.
    StagedClipSpec s;
    s.stages = {{.frame = 1,
                 .flag = "open9",
                 .trigger = Trigger::Click,
                 .handler = "movefun9",
                 .lock = false,
                 .caption = "Open cover",
                 .emoji = "📟"},
                {.frame = 3,
                 .label = "a2",
                 .flag = "allbuttons_hitted",
                 .trigger = Trigger::Code,
                 .lock = false,
                 .caption = "two batteries are missing",
                 .emoji = "🪛"},
                {.frame = 5,
                 .label = "a3",
                 .flag = "open10",
                 .trigger = Trigger::Click,
                 .handler = "movefun10",
                 .lock = false,
                 .caption = "Power on",
                 .emoji = "📟"}};
    s.opening = {.frames = 6, .lockFrame = 0, .unlockFrame = 0, .rewards = {Reward::of(27, 320, 120)}};
    // The places stand from the open frame to the last, so a filled one plays its
    // run to the end and both show filled once the remote plays on.
    s.children = {{"RemoteBatteryHit", "chit", 3, 6, 385, 90},
                  {"DFF_230", "b1", 3, 6, 405, 100},
                  {"DFF_230copy", "b2", 3, 6, 495, 100}};
    s.look = {.w = 600, .h = 300, .caption = "Remote", .emoji = "📟", .openEmoji = "🎮"};
    defineStagedClip(lib, "vbvbvbvb_227", std::move(s));
}

} // namespace

void defineTargets(plat::Library& lib) {
    defineReacts(lib);
    definePond(lib);
    defineTwoStage(lib, "Symbol30_214", "Toy car", 7, "key_hitted1", 89, 8, "key_hitted2", 127,
                   {Reward::of(9, 280, 90)}, {"🚙", "Its wheel is screwed off. Loosen the screws."},
                   {"🚙", "A wheel is missing."}, {"🚗", "It drove out of its box: a paper."});
    defineTwoStage(lib, "Symbol6_290", "Squirrel feeder", 21, "coin_hitted1", 80, 28, "coin_hitted2", 118, {},
                   {"🐿️", "An empty feeder."}, {"🐿️", "Full of nuts. Now a drink."},
                   {"🐿️", "The squirrel is happy."});
    defineRemote(lib);
}

} // namespace level09
