// The five dial locks, the press panel of three buttons and the pick-ups that
// lie in close-ups. Every dial counts 1 to 9 and stays on 9; each lock names
// where its code is found.
//
//   lock              where   dials  answer          gate           used up         reward
//   Symbol48_291      iner7   2      4 3             clue_seen6     -               Key (21)
//   Symbol24copy3_41  zoom3   4      7 9 3 5         cloth_hitted   Dirty Plate 2   Hammer (4)
//   jvvd_218          zoom4   4      3 6 4 1         open3          Crushed Paper 6 Dice (7)
//   Symbol46_224      zoom7   5      1 4 3 2 7       puzzlesolved3  -               Wooden Clock (16)
//   Symbol16copy_231  zoom8   7      7 8 7 1 8 5 9   clue_hitted    Clue Paper 20   - (shows the clock case's code)
//   Symbol18copy2_257 zoom11  buttons 2 1 3 1 2 1 3 2, gate clue_seen7, reward Clue Paper (15)

#include "levels/level26/level.h"

#include "engine/families/lock_look.h"
#include "engine/game_mc.h"

#include <map>

namespace level26 {

using namespace engine;

namespace {

struct LockRow {
    const char* className;
    std::vector<int> answer;
    const char* gate;
    const char* solved;
    std::vector<int> used;
    int item; // its reward, 0: none
    int frames;
    LockBody body; // what it is drawn as; the close-up's title names it
};

const LockRow kLocks[] = {
    {"Symbol48_291", {4, 3}, "clue_seen6", "puzzlesolved6", {}, 21, 16, LockBody::SafeDial},
    {"Symbol24copy3_41", {7, 9, 3, 5}, "cloth_hitted", "puzzlesolved1", {2}, 4, 16, LockBody::Padlock},
    {"jvvd_218", {3, 6, 4, 1}, "open3", "puzzlesolved2", {6}, 7, 16, LockBody::Padlock},
    {"Symbol46_224", {1, 4, 3, 2, 7}, "puzzlesolved3", "puzzlesolved4", {}, 16, 19, LockBody::Keypad},
    {"Symbol16copy_231",
     {7, 8, 7, 1, 8, 5, 9},
     "clue_hitted",
     "puzzlesolved3",
     {20},
     0,
     22,
     LockBody::Padlock},
};

const kit::ScenePickUp kPickUps[] = {
    {.item = 1, .holderClass = "FoodBowl", .copyClass = "FoodBowlCopy"},
    {.item = 3, .holderClass = "ClothPiece", .copyClass = "ClothPieceCopy"},
    {.item = 8, .holderClass = "LadderLying", .copyClass = "LadderLyingCopy"},
    {.item = 9, .holderClass = "KeyOnShelf", .copyClass = "KeyOnShelfCopy"},
    {.item = 10, .holderClass = "PieceOne", .copyClass = "PieceOneCopy"},
    {.item = 12, .holderClass = "PieceThree", .copyClass = "PieceThreeCopy"},
    {.item = 17, .holderClass = "PotOnFloor", .copyClass = "PotOnFloorCopy"},
    {.item = 23, .holderClass = "SuitcaseStanding", .copyClass = "SuitcaseStandingCopy"},
    {.item = 24, .holderClass = "BalloonTied", .copyClass = "BalloonTiedCopy"},
};

std::map<std::string, CycleDialSpec>& locks() {
    static std::map<std::string, CycleDialSpec> all = [] {
        std::map<std::string, CycleDialSpec> m;
        for (const LockRow& r : kLocks) {
            CycleDialSpec s{
                .solvedFlag = r.solved,
                .positions = 9,
                .symbols = countingSymbols(9),
                .answer = r.answer,
                .gates = {r.gate},
                .usedItems = r.used,
                .opening = {.frames = r.frames},
                .look = {.w = 420, .h = 170, .emoji = "", .openEmoji = "🔓"},
                .body = r.body,
            };
            if (r.item) s.opening.rewards = {Reward::of(r.item, 180, 50)};
            m[r.className] = s;
        }
        // The open chest shows the clock case's code.
        m["Symbol16copy_231"].children = {{"ChestNote", "note", 22, 22, 120, 30}};
        return m;
    }();
    return all;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return locks().at(className);
}

const std::vector<std::string>& panelOrder() {
    static const std::vector<std::string> order = PressSequenceSpec::splitNames("S2S1S3S1S2S1S3S2");
    return order;
}

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kPickUps, item);
}

void definePuzzles(plat::Library& lib) {
    for (const auto& [name, lockDef] : locks())
        defineCycleDial(lib, name, lockDef);
    for (const kit::ScenePickUp& p : kPickUps)
        kit::defineScenePickUp(lib, p);

    // Three buttons pressed in the poster's order; silent, each lit for 200 ms.
    definePressSequence(lib, "Symbol18copy2_257",
                        {.solvedFlag = "puzzlesolved7",
                         .buttons = PressSequenceSpec::numbered("S", 3),
                         .answer = panelOrder(),
                         .gate = "clue_seen7",
                         .flashMs = 200,
                         .opening = {.frames = 15, .rewards = {Reward::of(15, 120, 40)}},
                         .look = {.w = 320, .h = 170, .draw = [](const plat::Clip& c, plat::Painter& p) {
                                      const auto* fc = dynamic_cast<const FamilyClip*>(&c);
                                      drawLockBody(p, LockBody::Keypad, 320, 170, fc && fc->atEnd());
                                  }}});
}

} // namespace level26
