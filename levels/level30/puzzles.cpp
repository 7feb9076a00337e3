// Level 30's twelve dial locks. Every dial counts from 1 to 10 and stays on
// its last number; a press plays "click"; 400 ms after the solve the lock opens
// on its reward, or sends the player on to a room.
//
//   lock               where   answer            gates                         used up       then
//   sthsryjyj_32       zoom2   2 5 8 10          clue_seen1                    -             Key (1)
//   Symbol70_196       zoom13  4 5 2 3           allweight_hitted              -             Key (10)
//   rhatj_238          zoom14  7 4 6 9           knife_hitted                  Apple 12      Screw driver (13)
//   rhatjcopy_256      zoom15  3 2 4 1           clue_seen4                    -             Screw driver (14)
//   Symbol49copy_275   zoom27  4 3 2 1           (its dials come with alldbut_hitted)        Key (20)
//   Symbol69copy3_302  zoom32  2 6 5 9 2 1 4 3   clue_seen6 clue1..clue4       -             Key (22)
//   Symbol4copy12_867  zoom38  7 5 9             puzzlesolved7                 -             Key (24)
//   Symbol11copy3_904  zoom43  4 6 8 10          open17                        -             Bulb (28)
//   Symbol13copy3_874  zoom44  5 2 3 4           bclue1..bclue4                -             on to main7
//   Symbol1copy10_921  zoom52  2 5 3 4           clue_seen11                   -             Pencil (32)
//   Symbol13copy2_961  zoom54  2 4 6 8           pencil_hitted1..4             Pencils 29-32 on to main8
//   Symbol13copy6_945  (not placed: the second form of the exit lock, pencils kept, no move)

#include "levels/level30/level.h"

#include <map>

namespace level30 {

using namespace engine;

namespace {

struct LockRow {
    const char* className;
    std::vector<int> answer;
    std::vector<std::string> gates;
    const char* solved;
    std::vector<int> used;
    int item;      // its reward, 0: none
    int frames;    // the last frame
    int unlock;    // the frame that gives the input back, 0: no opening run
    LockBody body; // what the lock is: the padlock of a box, a safe's dial, a keypad
};

const LockRow kLocks[] = {
    {"sthsryjyj_32", {2, 5, 8, 10}, {"clue_seen1"}, "puzzlesolved1", {}, 1, 13, 12, LockBody::SafeDial},
    {"Symbol70_196", {4, 5, 2, 3}, {"allweight_hitted"}, "puzzlesolved2", {}, 10, 12, 11, LockBody::Padlock},
    {"rhatj_238", {7, 4, 6, 9}, {"knife_hitted"}, "puzzlesolved3", {12}, 13, 11, 10, LockBody::SafeDial},
    {"rhatjcopy_256", {3, 2, 4, 1}, {"clue_seen4"}, "puzzlesolved4", {}, 14, 12, 11, LockBody::Padlock},
    {"Symbol69copy3_302",
     {2, 6, 5, 9, 2, 1, 4, 3},
     {"clue_seen6", "clue1", "clue2", "clue3", "clue4"},
     "puzzlesolved6",
     {},
     22,
     11,
     10,
     LockBody::Keypad},
    {"Symbol4copy12_867", {7, 5, 9}, {"puzzlesolved7"}, "puzzlesolved8", {}, 24, 10, 9, LockBody::Padlock},
    {"Symbol11copy3_904", {4, 6, 8, 10}, {"open17"}, "puzzlesolved9", {}, 28, 10, 9, LockBody::Padlock},
    {"Symbol1copy10_921",
     {2, 5, 3, 4},
     {"clue_seen11"},
     "puzzlesolved11",
     {},
     32,
     11,
     10,
     LockBody::SafeDial},
};

CycleDialSpec dialLock(const LockRow& r) {
    double dial = r.answer.size() > 4 ? 72 : 80;
    double w = std::max(360.0, static_cast<double>(r.answer.size()) * (dial + 16) + 40);
    CycleDialSpec s{.solvedFlag = r.solved,
                    .positions = 10,
                    .symbols = countingSymbols(10),
                    .answer = r.answer,
                    .gates = r.gates,
                    .usedItems = r.used,
                    .opening = {.frames = r.frames},
                    .look = {.w = w, .h = 240},
                    .dialSize = dial,
                    .body = r.body};
    if (r.unlock) s.opening.unlockFrame = r.unlock;
    if (r.item) s.opening.rewards = {Reward::of(r.item, w - 110, 70)};
    return s;
}

// A lock that opens no box: 400 ms after the solve it stands on its last frame
// (4) and, until `until` is set, sends the player on to `room`.
CycleDialSpec doorLock(std::string solved, std::vector<int> answer, std::vector<std::string> gates,
                       std::vector<int> used, std::string room, std::string until) {
    CycleDialSpec s{.solvedFlag = std::move(solved),
                    .positions = 10,
                    .symbols = countingSymbols(10),
                    .answer = std::move(answer),
                    .gates = std::move(gates),
                    .usedItems = std::move(used),
                    .finishAtOnce = true,
                    .opening = {.frames = 4,
                                .lock = false,
                                .goScene = std::move(room),
                                .goSceneUnless = std::move(until)},
                    .look = {.w = 420, .h = 240},
                    .dialSize = 80,
                    .body = LockBody::Keypad};
    return s;
}

std::map<std::string, CycleDialSpec>& locks() {
    static std::map<std::string, CycleDialSpec> all = [] {
        std::map<std::string, CycleDialSpec> m;
        for (const LockRow& r : kLocks)
            m[r.className] = dialLock(r);

        // The button lock: the four buttons go in on frame 1; 300 ms after the
        // fourth it stands at "a2" with its dials; solved, it plays on from
        // there, input off from frame 3 to 10, and offers the key on frame 11.
        CycleDialSpec board{.solvedFlag = "puzzlesolved5",
                            .positions = 10,
                            .symbols = countingSymbols(10),
                            .answer = {4, 3, 2, 1},
                            .dialFrame = 2,
                            .dialLabel = "a2",
                            .before = {{.frame = 1, .flag = "alldbut_hitted", .lock = false, .emoji = ""}},
                            .opening = {.frames = 11,
                                        .lockFrame = 3,
                                        .unlockFrame = 10,
                                        .rewards = {Reward::of(20, 310, 70)}},
                            .look = {.w = 420, .h = 260, .emoji = ""},
                            .dialSize = 80,
                            .body = LockBody::Keypad};
        const char* places[] = {"fgdfg_285", "_3erer_283", "dcfdg_290", "erfe4_292"};
        for (int k = 0; k < 4; ++k)
            board.children.push_back({places[k], "v" + std::to_string(k + 1), 1, 1, 30 + k * 95.0, 140});
        board.children.push_back({"ButtonLockHole", "vhit", 1, 1, 20, 40});
        m["Symbol49copy_275"] = board;

        m["Symbol13copy3_874"] =
            doorLock("puzzlesolved10", {5, 2, 3, 4}, {"bclue1", "bclue2", "bclue3", "bclue4"}, {}, "main7",
                     "anim_over2");
        std::vector<std::string> pencils = {"pencil_hitted1", "pencil_hitted2", "pencil_hitted3",
                                            "pencil_hitted4"};
        m["Symbol13copy2_961"] =
            doorLock("puzzlesolved12", {2, 4, 6, 8}, pencils, {29, 30, 31, 32}, "main8", "anim_over3");
        // Its second form keeps the pencils and stays where it is.
        m["Symbol13copy6_945"] = doorLock("puzzlesolved12", {2, 4, 6, 8}, pencils, {}, "", "");
        return m;
    }();
    return all;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return locks().at(className);
}

void definePuzzles(plat::Library& lib) {
    defineDropArea(lib, "ButtonLockHole", {.area = {0, 0, 390, 80}, .kind = DropAreaKind::Slot});
    for (const auto& [name, lockDef] : locks())
        defineCycleDial(lib, name, lockDef);
}

} // namespace level30
