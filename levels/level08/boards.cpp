// The three boards. Each filled socket plays its own short run; 300 ms after
// the last one the board opens.
//
// clang-format off
// | board       | class      | instance | scene | sockets, flags           | takes                                  | full flag       | gives         |
// |-------------|------------|----------|-------|--------------------------|----------------------------------------|-----------------|---------------|
// | gem board   | rherts_200 | gmc      | zoom7 | g1..g5, gem_hitted1..5   | 1-4: lowest free of 1-4; 5: socket 5   | allgem_hitted   | 10 Bulb       |
// | knife board | restj_250  | hmc      | zoom9 | k1..k4, knife_hitted1..4 | 6-9 once knife_hitted, lowest free     | allknife_hitted | - (its code)  |
// | star board  | rehae_216  | smc      | main5 | s1..s4, star_hitted1..4  | 27-30, lowest free                     | allstar_hitted  | 31 Main Diary |
// clang-format on

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kSocket = 80;

// A socket: empty, a dark round hole (the gem board's own one for the red gem
// shows that gem faded in it); filled, the picture grows in and then stands.
void defineSocket(plat::Library& lib, const std::string& className, std::string flag, int frames,
                  std::string emoji, bool hinted) {
    ReactClipSpec s{.flag = flag};
    s.opening = {.frames = frames};
    s.look.draw = [emoji, frames, hinted](const Clip& c, plat::Painter& p) {
        art::Decor d(p);
        p.circle(kSocket / 2, kSocket / 2, kSocket / 2, Color::rgb(0x000000, 1));
        scenery::drawFitting(p, scenery::Fitting::Socket, {0, 0, kSocket, kSocket});
        int f = c.currentFrame();
        if (f == 1) {
            if (hinted) {
                d.picture({20, 20, kSocket - 40, kSocket - 40}, emoji);
                d.circle(kSocket / 2, kSocket / 2, kSocket / 2 - 10, Color::rgb(0x1E140A, 150));
            }
            return;
        }
        double grow = std::min(1.0, double(f) / frames);
        double s = 20 + (kSocket - 24) * grow;
        d.picture({(kSocket - s) / 2, (kSocket - s) / 2, s, s}, emoji);
    };
    defineReactClip(lib, className, s);
}

// A board's drop area lies over its row of sockets, which are what is seen there.
DropAreaLook overSockets(plat::Rect area) {
    return {.area = area, .kind = DropAreaKind::Bare};
}

struct SocketRow {
    const char* className;
    int last;
};

} // namespace

void defineBoards(LevelConfig& c, plat::Library& lib) {
    constexpr double kH = 300;
    auto sockets = [&](const char* prefix, std::initializer_list<SocketRow> rows, const char* emojiAll,
                       const char* emojiLast) {
        std::vector<std::string> classes;
        int k = 0;
        for (const SocketRow& r : rows) {
            ++k;
            bool last = k == static_cast<int>(rows.size());
            defineSocket(lib, r.className, prefix + std::to_string(k), r.last,
                         last && emojiLast ? emojiLast : emojiAll, last && emojiLast);
            classes.push_back(r.className);
        }
        return classes;
    };
    auto area = [&](const std::string& cls, int count) {
        double w = count * (kSocket + 12) + 12;
        defineDropArea(lib, cls, overSockets({0, 0, w - 12, kSocket + 20}));
    };

    // The gem board: gems 1 to 4 take the lowest free socket of the first four, gem 5 the fifth alone.
    SlotSetSpec gems;
    gems.scene = "zoom7";
    gems.holder = "gmc";
    gems.hitPart = "ghit";
    gems.flagPrefix = "gem_hitted";
    gems.count = 5;
    gems.choice = PlaceChoice::Fixed;
    gems.fixed = {{"i1", "i2", "i3", "i4"},
                  {"i1", "i2", "i3", "i4"},
                  {"i1", "i2", "i3", "i4"},
                  {"i1", "i2", "i3", "i4"},
                  {"i5"}};
    gems.groupFlag = "allgem_hitted";
    gems.completion = SetCompletion::PlayLater;
    gems.delayMs = 300;
    gems.partPrefix = "g";
    gems.placeClasses = sockets(
        "gem_hitted", {{"tty_203", 11}, {"fb_206", 11}, {"gt_207", 9}, {"wew_205", 10}, {"xxcvvdc_204", 11}},
        "💎", "🔴");
    gems.placeSize = kSocket;
    gems.opening = {.frames = 10, .rewards = {Reward::of(10, 210, 60)}};
    gems.look = {.w = 480, .h = kH, .caption = "", .emoji = "💍", .openEmoji = "🔓"};
    area("gemBoardArea", 5);
    gems.children = {{"gemBoardArea", "ghit", 1, 10, 6, kH - kSocket - 40}};
    addSlotSet(c, lib, "rherts_200", gems);

    // The knife board: only once a knife has lain on the chair; full, it shows a code.
    SlotSetSpec knives;
    knives.scene = "zoom9";
    knives.holder = "hmc";
    knives.hitPart = "khit";
    knives.flagPrefix = "knife_hitted";
    knives.count = 4;
    knives.choice = PlaceChoice::NextFree;
    knives.items = {"i6", "i7", "i8", "i9"};
    knives.gates = {"knife_hitted"};
    knives.groupFlag = "allknife_hitted";
    knives.completion = SetCompletion::PlayLater;
    knives.delayMs = 300;
    knives.partPrefix = "k";
    knives.placeClasses =
        sockets("knife_hitted", {{"_7iu7i_253", 12}, {"o9pop_252", 12}, {"yuyu_251", 12}, {"rgr_254", 12}},
                "🔪", nullptr);
    knives.placeSize = kSocket;
    knives.opening = {.frames = 4};
    knives.look = {.w = 400, .h = kH, .caption = "", .emoji = "🎯", .openEmoji = "🎯"};
    // Until a knife has lain on the chair the board's slots say where to try one first.
    defineDropArea(lib, "knifeBoardArea", overSockets({0, 0, 4 * (kSocket + 12), kSocket + 20}));
    plat::ClipClass& hint = lib.define("KnifeHint");
    hint.init = [](Clip& k) { k.mouseEnabled = false; };
    hint.draw = [](const Clip& k, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(k));
        if (!g || g->flag("knife_hitted")) return;
        art::Decor d(p);
        d.rect({0, 0, 300, 30}, art::kShade, {}, 0, 12);
        d.text({0, 0, 300, 30}, "A knife on the chair comes first", 16, art::kInk);
    };
    knives.children = {{"knifeBoardArea", "khit", 1, 4, 6, kH - kSocket - 40},
                       {"KnifeCode", "code", 4, 4, 50, 20},
                       {"KnifeHint", "hint", 1, 1, 50, -40}};
    addSlotSet(c, lib, "restj_250", knives);

    // The star board: any star in the lowest free socket.
    SlotSetSpec stars;
    stars.scene = "main5";
    stars.holder = "smc";
    stars.hitPart = "shit";
    stars.flagPrefix = "star_hitted";
    stars.count = 4;
    stars.choice = PlaceChoice::NextFree;
    stars.items = {"i27", "i28", "i29", "i30"};
    stars.groupFlag = "allstar_hitted";
    stars.completion = SetCompletion::PlayLater;
    stars.delayMs = 300;
    stars.partPrefix = "s";
    stars.placeClasses =
        sockets("star_hitted", {{"efef_219", 11}, {"rfre_220", 11}, {"ssdfd_221", 11}, {"rrtt_222", 11}}, "⭐",
                nullptr);
    stars.placeSize = kSocket;
    stars.opening = {.frames = 10, .rewards = {Reward::of(31, 165, 60)}};
    stars.look = {.w = 400, .h = kH, .caption = "", .emoji = "🌌", .openEmoji = "🔓"};
    area("starBoardArea", 4);
    stars.children = {{"starBoardArea", "shit", 1, 10, 6, kH - kSocket - 40}};
    addSlotSet(c, lib, "rehae_216", stars);
}

} // namespace level08
