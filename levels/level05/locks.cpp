// The eight dial locks of the house. A click turns a dial on (it stops at its
// last symbol); the lock opens when every dial shows its answer and its clue was
// read. The four locks in the item close-ups use up their item only once their
// reward is taken, so closing the close-up early loses nothing.

#include "levels/level05/level.h"

namespace level05 {

namespace {

struct LockArt {
    std::string caption;                                 // what the lock is
    std::string closedEmoji;                             // shown beside the dials
    std::string openEmoji;                               // the open lock
    std::string openText;                                // what the open lock says
    std::function<void(Painter&, double, double)> extra; // more on the open lock
};

struct Lock {
    std::string className;
    std::string solved;
    std::string prefix = "N";
    std::vector<std::string> symbols;
    std::vector<int> answer;
    std::vector<std::string> gates;
    int frames;
    FaceStyle face;
    bool rims = false; // each dial rimmed in its card colour
    bool lock = true;  // the opening takes the input lock
    int rewardItem = 0;
    int usedItem = 0; // leaves the strip when the reward lands
    LockArt art;
};

void defineLock(plat::Library& lib, const Lock& l) {
    constexpr double size = 72, gap = 16; // the family's spacing
    double w = 4 * (size + gap) + gap, h = 250;
    CycleDialSpec s;
    s.solvedFlag = l.solved;
    s.dials = 4;
    s.dialPrefix = l.prefix;
    s.symbols = l.symbols;
    s.answer = l.answer;
    s.gates = l.gates;
    s.delayMs = 400;
    s.dialSize = size;
    s.opening.frames = l.frames;
    if (!l.lock) s.opening.lock = false;
    if (l.rewardItem) {
        PickUpSpec reward{.item = l.rewardItem};
        if (l.usedItem) {
            int used = l.usedItem;
            reward.onTaken = [used](GameMc& g) { g.visiblefalse(used); };
        }
        s.opening.rewards = {{reward, w / 2, 150}};
    }
    FaceStyle face = l.face;
    bool rims = l.rims;
    std::vector<std::string> symbols = l.symbols;
    s.dialDraw = [face, rims, symbols](const Clip& c, Painter& p) {
        FaceStyle f = face;
        if (rims) f.rim = kCardColours[(c.name.back() - '1') & 3];
        size_t i = static_cast<size_t>(c.currentFrame() - 1);
        drawFace(p, {0, 0, size, size * 1.3}, i < symbols.size() ? symbols[i] : "", f, true);
    };
    LockArt art = l.art;
    int frames = l.frames;
    s.look = {.w = w,
              .h = h,
              .caption = art.caption,
              .emoji = art.closedEmoji,
              .openEmoji = art.openEmoji,
              .draw = [art, w, h, frames](const Clip& c, Painter& p) {
                  int f = c.currentFrame();
                  bool done = f == frames;
                  look::panel(p, w, h, done);
                  if (f == 1) {
                      art::Decor(p).picture({w - 46, 8, 34, 34}, art.closedEmoji);
                      art::Decor(p).text({12, 8, w - 60, 34}, art.caption, 18, Color::rgb(0xF2EEE4),
                                         plat::Align::Left, true);
                      art::Decor(p).text({0, 196, w, 40}, "Tap a wheel to turn it", 16, Color::rgb(0xD8D2C4));
                      return;
                  }
                  if (!done) {
                      double g = (f - 1) / double(frames - 1);
                      art::Decor(p).picture({w / 2 - 50, 40, 100, 100}, art.closedEmoji);
                      art::Decor(p).rect({20, h - 30, (w - 40) * g, 10}, Color::rgb(0xF5C451));
                      return;
                  }
                  art::Decor(p).text({0, 8, w, 34}, art.openText, 20, Color::rgb(0xF2EEE4),
                                     plat::Align::Center, true);
                  art::Decor(p).picture({20, 60, 70, 70}, art.openEmoji);
                  if (art.extra) art.extra(p, w, h);
              }};
    defineCycleDial(lib, l.className, std::move(s));
}

// The house's locks, one row each.
const std::vector<Lock>& lockTable() {
    static const std::vector<std::string> fruit = {"🍎", "🍌", "🍇", "🍒", "🍋", "🍐"};
    static const std::vector<std::string> colourDots = {"🔴", "🟢", "🔵", "🟡", "🟣"};
    static const std::vector<std::string> phoneDigits = [] {
        std::vector<std::string> d = countingSymbols(9);
        d.push_back("0");
        return d;
    }();

    static const std::vector<Lock> locks = {
        {.className = "rah_169",
         .solved = "puzzlesolved1",
         .symbols = countingSymbols(9),
         .answer = {2, 4, 1, 3},
         .gates = {"clue1"},
         .frames = 13,
         .face = style::grey,
         .rewardItem = 1,
         .art = {"Iron strongbox", "🧳", "🧳", "The lid is up"}},
        {.className = "HATJST_368",
         .solved = "puzzlesolved2",
         .symbols = countingSymbols(9),
         .answer = {3, 4, 2, 1},
         .gates = {"clue2", "clue3", "clue4", "clue5"},
         .frames = 14,
         .face = style::cream,
         .rims = true,
         .rewardItem = 3,
         .art = {"Wooden safe", "🧰", "🧰", "The door swings open"}},
        {.className = "easej_449",
         .solved = "puzzlesolved5",
         .symbols = fruit,
         .answer = {2, 4, 3, 5},
         .gates = {"clue7"},
         .frames = 14,
         .face = style::fruit,
         .art =
             {"Fruit crate", "🍱", "⚡", "A fuse lights up",
              [](Painter& p, double w, double) {
                  art::Decor(p).text({100, 64, w - 110, 26}, "A note: press the keys", 16,
                                     Color::rgb(0xF2EEE4));
                  for (int k = 1; k <= 7; ++k) {
                      double x = 100 + 40.0 * (k - 1);
                      art::Decor(p).rect({x, 96, 34, 34}, Color::rgb(0x37474F), Color::rgb(0x90A4AE), 2, 6);
                      art::Decor(p).text({x, 96, 34, 34}, std::to_string(k), 18, Color::rgb(0xF2EEE4),
                                         plat::Align::Center, true);
                      if (k < 7) art::Decor(p).text({x + 30, 100, 14, 26}, "›", 16, Color::rgb(0xFFE082));
                  }
              }}},
        {.className = "wgawhcopy_392",
         .solved = "puzzlesolved4",
         .symbols = countingSymbols(9),
         .answer = {7, 5, 9, 8},
         .gates = {"open19"},
         .frames = 15,
         .face = style::brass,
         .rewardItem = 11,
         .art = {"Brass wall safe", "🔐", "🔓", "The safe is open"}},
        {.className = "wgawh_383",
         .solved = "puzzlesolved3",
         .symbols = colourDots,
         .answer = {2, 4, 1, 3},
         .gates = {"clue6"},
         .frames = 14,
         .face = style::dots,
         .lock = false,
         .rewardItem = 8,
         .usedItem = 7,
         .art = {"Dots under the saucer", "☕", "🗄️", "A drawer slid out"}},
        {.className = "HATJSTcopy3_192",
         .solved = "puzzlesolved6",
         .symbols = phoneDigits,
         .answer = {9, 8, 4, 6},
         .gates = {"objtaken25"},
         .frames = 11,
         .face = style::phone,
         .rewardItem = 14,
         .usedItem = 13,
         .art = {"Enter code", "📱", "📲", "Unlocked: the back opens"}},
        {.className = "rsjrt_397",
         .solved = "puzzlesolved7",
         .symbols = countingSymbols(15),
         .answer = {2, 5, 10, 13},
         .gates = {"hitFin15"},
         .frames = 13,
         .face = style::tag,
         .rewardItem = 16,
         .usedItem = 14,
         .art = {"A tag on the pouch", "🏷️", "🏷️", "The tag opens"}},
        {.className = "HATJSTcopy4_400",
         .solved = "puzzlesolved8",
         .prefix = "L",
         .symbols = {"A", "B", "C", "D", "E"},
         .answer = {2, 1, 4, 3},
         .gates = {"hitFin17"},
         .frames = 15,
         .face = style::letters,
         .rewardItem = 18,
         .usedItem = 16,
         .art = {"Letters on the cap", "🍾", "🍾", "The cap unscrews"}},
    };
    return locks;
}

} // namespace

std::vector<std::string> lockAnswer(const std::string& className) {
    std::vector<std::string> faces;
    for (const Lock& l : lockTable())
        if (l.className == className)
            for (int a : l.answer)
                faces.push_back(l.symbols[static_cast<size_t>(a - 1)]);
    return faces;
}

void defineLocks(plat::Library& lib) {
    for (const Lock& l : lockTable())
        defineLock(lib, l);
}

} // namespace level05
