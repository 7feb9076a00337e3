// The five dial locks. Every dial shows 1 to 10 and stops on 10; each lock is
// drawn as the lock it is (a safe's dials on its door, a padlock, the keypad on
// the desk drawer) and carries no words: the clue that answers it names it.
//
//   lock                         close-up  answer               gate                  reward
//   five-dial   VYH_378          zoom10    8 10 7 5 4           hint1..5, screwdriver doll (15)
//   camera      serjertcopy_317  zoom9     7 4 8 6              clue1..4 (uses camera) paper piece (13)
//   drawer      drawMc           zoom12    2 1 1 2              clue_seen3, 4 levers  camera (12)
//   ten-dial    srhrtjcopy_354   zoom3     3 1 9 1 4 1 6 1 7 1  clue_seen2 (uses paper) lever (8)
//   two-dial    hexMc            zoom31    3 1                  open7, selector       doll (20)

#include "levels/level10/level.h"

#include <algorithm>
#include <map>

namespace level10 {

using namespace engine;
using plat::Clip;
using plat::ClipPtr;
using plat::Color;

namespace hex {
constexpr double kPlateH = 110; // the brass plate the dials stand on
} // namespace hex

namespace {

// Every lock is drawn as the lock it is and carries no words: its clue names it.
CycleDialSpec lock(const char* solved, std::vector<int> answer, std::vector<std::string> gates, int frames,
                   int reward, LockBody body, double w = 0, double h = 200) {
    CycleDialSpec s;
    s.solvedFlag = solved;
    s.dials = static_cast<int>(answer.size());
    s.symbols = countingSymbols(10);
    s.positions = 10;
    s.answer = std::move(answer);
    s.gates = std::move(gates);
    s.delayMs = 400;
    s.opening.frames = frames;
    s.dialSize = s.dials > 5 ? 62 : 66;
    s.dialColumns = s.dials > 5 ? 5 : 0;
    s.body = body;
    s.look = {.w = w, .h = h, .emoji = "🔒", .openEmoji = "🔓"};
    plat::Rect box = lockBox(s);
    s.opening.rewards = {Reward::of(reward, box.w / 2, box.h / 2 + 10)};
    return s;
}

} // namespace

plat::Rect lockBox(const CycleDialSpec& s) {
    constexpr double gap = 16, top = 44;
    size_t n = s.answer.size();
    size_t perRow = s.dialColumns > 0 ? std::min(n, static_cast<size_t>(s.dialColumns)) : n;
    size_t rows = (n + perRow - 1) / perRow;
    double w = static_cast<double>(perRow) * (s.dialSize + gap) + gap;
    double h = top + static_cast<double>(rows) * (s.dialSize + gap) - gap + 12;
    return {0, 0, std::max(w, s.look.w), std::max(h, s.look.h)};
}

const CycleDialSpec& lockOf(const std::string& className) {
    static const std::map<std::string, CycleDialSpec> locks = [] {
        std::map<std::string, CycleDialSpec> m;
        m["VYH_378"] =
            lock("puzzlesolved6", answer::kFive,
                 {"hint1", "hint2", "hint3", "hint4", "hint5", "sdriver_hitted"}, 10, 15, LockBody::SafeDial);
        CycleDialSpec photo = lock("puzzlesolved4", answer::kCamera, {"clue1", "clue2", "clue3", "clue4"}, 10,
                                   13, LockBody::Padlock);
        photo.usedItems = {12};
        photo.itemsBeforeFlag = true;
        m["serjertcopy_317"] = photo;
        CycleDialSpec ten = lock("puzzlesolved2", answer::kTen, {"clue_seen2"}, 11, 8, LockBody::SafeDial);
        ten.usedItems = {7};
        ten.itemsBeforeFlag = false;
        m["srhrtjcopy_354"] = ten;

        // The desk drawer: four lever sockets where its four dials will stand.
        CycleDialSpec drawer =
            lock("puzzlesolved3", answer::kDrawer, {"clue_seen3"}, 10, 12, LockBody::Keypad);
        drawer.before = {{.frame = 1, .flag = "alllever_hitted", .trigger = Trigger::Drop}};
        drawer.look.emoji.clear();
        drawer.dialFrame = 2;
        drawer.dialLabel = "a2";
        drawer.unlockAtDials = true;
        drawer.opening.label = "a3";
        m["srhrtjcopy2_368"] = drawer;

        // The hex box: a click opens it, the selector lever goes in, then two dials.
        CycleDialSpec hex =
            lock("puzzlesolved7", answer::kTwo, {"open7"}, 16, 20, LockBody::Padlock, kHexW, kHexH);
        hex.before = {{.frame = 1,
                       .flag = "open8",
                       .trigger = Trigger::Click,
                       .handler = "movefun7",
                       .caption = "Open"},
                      {.frame = 8, .label = "a2", .flag = "selector_hitted", .trigger = Trigger::Drop}};
        hex.dialFrame = 9;
        hex.dialLabel = "a3";
        hex.unlockAtDials = true;
        hex.opening.lockFrame = 0;
        hex.opening.unlockFrame = 15;
        m["tjdy_copy3_278"] = hex;
        return m;
    }();
    return locks.at(className);
}

plat::Rect lockBox(const std::string& className) {
    return lockBox(lockOf(className));
}

void defineLocks(LevelConfig&, plat::Library& lib) {
    defineCycleDial(lib, "VYH_378", lockOf("VYH_378"));
    defineCycleDial(lib, "serjertcopy_317", lockOf("serjertcopy_317"));
    defineCycleDial(lib, "srhrtjcopy_354", lockOf("srhrtjcopy_354"));

    // Any lever fills the next free socket: each shows "a lever".
    CycleDialSpec drawer = lockOf("srhrtjcopy2_368");
    const char* const sockets[] = {"edcopy_373", "edd_372", "dty_370", "zzz_371"};
    double size = drawer.dialSize;
    for (int k = 0; k < 4; ++k) {
        defineReactClip(lib, sockets[k],
                        look::socket("lever_hitted" + std::to_string(k + 1), 12, "🕹️", size));
        drawer.children.push_back({sockets[k], "l" + std::to_string(k + 1), 1, 1, 16 + k * (size + 16), 44});
    }
    plat::Rect box = lockBox(drawer);
    drawer.children.insert(
        drawer.children.begin(),
        look::area(lib, "srhrtjcopy2_368", "lhit", {8, 36, box.w - 16, size + 16}, DropAreaKind::Bare));
    defineCycleDial(lib, "srhrtjcopy2_368", drawer);

    // The hex box: a wooden box, closed until its lid is lifted; inside, the
    // selector's socket, then the two dials on a brass plate with its hex mark.
    CycleDialSpec hex = lockOf("tjdy_copy3_278");
    const plat::Rect inner = scenery::inside("woodbox", {0, 0, kHexW, kHexH});
    const double plateW = lockBox(CycleDialSpec{.answer = hex.answer, .dialSize = hex.dialSize}).w;
    const double shift = (kHexW - plateW) / 2;
    hex.look.draw = [inner, plateW, shift](const Clip& c, plat::Painter& p) {
        const auto* fc = dynamic_cast<const FamilyClip*>(&c);
        if (!fc || (c.currentFrame() == 1 && !fc->atEnd())) return; // closed: the lid is the click part
        scenery::drawPiece(p, "woodbox", {0, 0, kHexW, kHexH}, {.open = true});
        if (c.currentFrame() < 9) return;
        art::Decor d(p);
        d.rect({shift, 36, plateW, hex::kPlateH}, Color::rgb(0xC9A24A), Color::rgb(0x6B4F2A), 3, 10);
        d.picture({shift + plateW / 2 - 12, 36 + hex::kPlateH - 30, 24, 24}, "🔶");
        (void)inner;
    };
    ReactClipSpec sel = look::socket("", 10, "🎚️", 90);
    sel.opening.onLast = [](GameMc&, Clip& c) {
        if (Clip* box = c.parent()) box->gotoAndStop("a3");
    };
    defineReactClip(lib, "gfghgv_286", sel);
    double mid = inner.x + inner.w / 2;
    hex.children = {look::area(lib, "tjdy_copy3_278", "shit", {mid - 80, inner.y - 20, 160, 130},
                               DropAreaKind::Bare, 8, 8),
                    {"gfghgv_286", "s1", 8, 8, mid - 45, inner.y}};
    defineCycleDial(lib, "tjdy_copy3_278", hex);
    // The dials stand in the middle of the plate.
    for (plat::Placement& child : lib.extend("tjdy_copy3_278").children)
        if (child.name == "N1" || child.name == "N2") child.x += shift;
    look::clickOn(lib, "tjdy_copy3_278", "mc", 0, [](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, "woodbox", {0, 0, kHexW, kHexH});
        art::Decor(p).picture({kHexW / 2 - 18, kHexH * 0.62, 36, 36}, "🔶");
    });
}

} // namespace level10
