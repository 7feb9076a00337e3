// The six dial locks, the button board with its dial, the press panel of ten
// buttons and the pick-ups lying in close-ups. Every dial counts from 1 and
// stays on its last number; each lock names where its code is found.
//
//   lock              where   answer          gates                        used up        reward
//   aer_279           zoom2   2 3 5 4 1       clue_seen1                   -              Button (1)
//   Wegcopy_66        zoom8   2 4 1 3         hammer_hitted                -              - (the panel's order)
//   rytkdyuf_195      zoom16  4 1 2 3         open2 clue1 clue2 clue3      Clue Paper 8   Bulb (10)
//   Symbol6copy7_252  zoom19  4 4 2 1 2 2     clue_seen5                   Clue Paper 11  - (the bulb lock's code)
//   VYH_77            zoom20  2 3 1           puzzlesolved5                -              Bulb (12)
//   aercopy2_233      zoom21  3 8 5 10 6      aclue1 aclue2                -              Lever (13)
//   ert_74            zoom24  5 4 2 3         allbulb_hitted               -              Key (16)
//   dstnhryjns_256    zoom18  S1 S2 S3 S4 of S1..S10, gate puzzlesolved2, reward Clue Paper (8)

#include "levels/level27/level.h"

#include <map>

namespace level27 {

using namespace engine;

namespace {

struct LockRow {
    const char* className;
    std::vector<int> answer;
    std::vector<std::string> gates;
    const char* solved;
    std::vector<int> used;
    int item; // its reward, 0: none
    int frames;
    LockBody body;    // the padlock of a chest or a case, a safe's dial
    const char* note; // what its open frame shows, "" none
};

const LockRow kLocks[] = {
    {"aer_279", {2, 3, 5, 4, 1}, {"clue_seen1"}, "puzzlesolved1", {}, 1, 11, LockBody::Padlock, ""},
    {"Wegcopy_66",
     {2, 4, 1, 3},
     {"hammer_hitted"},
     "puzzlesolved2",
     {},
     0,
     21,
     LockBody::SafeDial,
     "PanelNote"},
    {"Symbol6copy7_252",
     {4, 4, 2, 1, 2, 2},
     {"clue_seen5"},
     "puzzlesolved5",
     {11},
     0,
     16,
     LockBody::SafeDial,
     "BulbLockNote"},
    {"VYH_77", {2, 3, 1}, {"puzzlesolved5"}, "puzzlesolved6", {}, 12, 28, LockBody::Padlock, ""},
    {"aercopy2_233",
     {3, 8, 5, 10, 6},
     {"aclue1", "aclue2"},
     "puzzlesolved7",
     {},
     13,
     20,
     LockBody::Padlock,
     ""},
    {"ert_74", {5, 4, 2, 3}, {"allbulb_hitted"}, "puzzlesolved8", {}, 16, 20, LockBody::SafeDial, ""},
};

const kit::ScenePickUp kPickUps[] = {
    {.item = 4, .holderClass = "StarOnShelf", .copyClass = "StarOnShelfCopy", .lying = true},
    {.item = 7, .holderClass = "HammerOnBench", .copyClass = "HammerOnBenchCopy", .lying = true},
    {.item = 9, .holderClass = "RemoteOnSofa", .copyClass = "RemoteOnSofaCopy", .lying = true},
    {.item = 11, .holderClass = "PaperOnDesk", .copyClass = "PaperOnDeskCopy", .lying = true},
    {.item = 15, .holderClass = "BulbInBox", .copyClass = "BulbInBoxCopy", .lying = true},
    // The button in its own little clip, and the same button seen from the attic.
    {.item = 3,
     .holderClass = "aghrhethbtrhcopy_291",
     .copyClass = "aghrhethbtrh_214",
     .name = "buttonMc",
     .lying = true},
};

std::map<std::string, CycleDialSpec>& locks() {
    static std::map<std::string, CycleDialSpec> all = [] {
        std::map<std::string, CycleDialSpec> m;
        for (const LockRow& r : kLocks) {
            int most = 9;
            for (int a : r.answer)
                most = std::max(most, a);
            CycleDialSpec s{
                .solvedFlag = r.solved,
                .positions = most,
                .symbols = countingSymbols(most),
                .answer = r.answer,
                .gates = r.gates,
                .usedItems = r.used,
                .opening = {.frames = r.frames},
                .look = {.w = std::max(420.0, 90.0 * static_cast<double>(r.answer.size()) + 40), .h = 240},
                .body = r.body,
            };
            if (r.item) s.opening.rewards = {Reward::of(r.item, s.look.w / 2, 150)};
            if (*r.note) {
                // What lies inside, in the middle of the opened lock.
                plat::Rect note = noteBox(r.note);
                s.children = {
                    {r.note, "note", r.frames, r.frames, (s.look.w - note.w) / 2, (s.look.h - note.h) / 2}};
            }
            m[r.className] = s;
        }
        // The button board: the four buttons first (frame 1), then its dial (frame 2);
        // solved, it uses up the first clue paper and opens from frame 3.
        CycleDialSpec board{
            .solvedFlag = "puzzlesolved4",
            .positions = 9,
            .symbols = countingSymbols(9),
            .answer = {4, 1, 2, 3},
            .gates = {"open2", "clue1", "clue2", "clue3"},
            .usedItems = {8},
            .dialFrame = 2,
            .unlockAtDials = true,
            .before = {{.frame = 1, .flag = "allbutton_hitted", .emoji = ""}},
            .opening = {.frames = 20, .rewards = {Reward::of(10, 210, 190)}},
            .look = {.w = 420, .h = 260, .emoji = ""},
            .body = LockBody::Keypad,
        };
        const char* places[] = {"GHFK_205", "HFU_207", "JEF_208", "UED_209"};
        for (int k = 0; k < 4; ++k)
            board.children.push_back({places[k], "b" + std::to_string(k + 1), 1, 20, 30 + k * 95.0, 150});
        board.children.push_back({"ButtonHole", "bhit", 1, 1, 22, 140});
        m["rytkdyuf_195"] = board;
        return m;
    }();
    return all;
}

} // namespace

const CycleDialSpec& lockDefinition(const std::string& className) {
    return locks().at(className);
}

const std::vector<std::string>& panelOrder() {
    static const std::vector<std::string> order = PressSequenceSpec::splitNames("S1S2S3S4");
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

    // Ten buttons; the mirror lock's paper gives the order. Silent, each lit 200 ms.
    definePressSequence(lib, "dstnhryjns_256",
                        {.solvedFlag = "puzzlesolved3",
                         .buttons = PressSequenceSpec::numbered("S", 10),
                         .answer = panelOrder(),
                         .gate = "puzzlesolved2",
                         .flashMs = 200,
                         .opening = {.frames = 19, .rewards = {Reward::of(8, 300, 110)}},
                         .look = {.w = 400, .h = 200, .emoji = "", .openEmoji = ""},
                         .columns = 5});
}

} // namespace level27
