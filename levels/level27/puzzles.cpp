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
    const char* caption;
    const char* emblem;
    const char* note; // what its open frame shows, "" none
};

const LockRow kLocks[] = {
    {"aer_279",
     {2, 3, 5, 4, 1},
     {"clue_seen1"},
     "puzzlesolved1",
     {},
     1,
     11,
     "Red lock: the hall's note",
     "🔴",
     ""},
    {"Wegcopy_66",
     {2, 4, 1, 3},
     {"hammer_hitted"},
     "puzzlesolved2",
     {},
     0,
     21,
     "Mirror lock: behind the broken mirror",
     "🪞",
     "PanelNote"},
    {"Symbol6copy7_252",
     {4, 4, 2, 1, 2, 2},
     {"clue_seen5"},
     "puzzlesolved5",
     {11},
     0,
     16,
     "Six-dial lock: the second clue paper",
     "📃",
     "BulbLockNote"},
    {"VYH_77",
     {2, 3, 1},
     {"puzzlesolved5"},
     "puzzlesolved6",
     {},
     12,
     28,
     "Bulb lock: inside the six-dial lock",
     "💡",
     ""},
    {"aercopy2_233",
     {3, 8, 5, 10, 6},
     {"aclue1", "aclue2"},
     "puzzlesolved7",
     {},
     13,
     20,
     "Lever lock: the two halves of the code",
     "🕹️",
     ""},
    {"ert_74",
     {5, 4, 2, 3},
     {"allbulb_hitted"},
     "puzzlesolved8",
     {},
     16,
     20,
     "Key lock: the lit bulb board",
     "🗝️",
     ""},
};

const kit::ScenePickUp kPickUps[] = {
    {.item = 4, .holderClass = "StarOnShelf", .copyClass = "StarOnShelfCopy"},
    {.item = 7, .holderClass = "HammerOnBench", .copyClass = "HammerOnBenchCopy"},
    {.item = 9, .holderClass = "RemoteOnSofa", .copyClass = "RemoteOnSofaCopy"},
    {.item = 11, .holderClass = "PaperOnDesk", .copyClass = "PaperOnDeskCopy"},
    {.item = 15, .holderClass = "BulbInBox", .copyClass = "BulbInBoxCopy"},
    // The button in its own little clip, and the same button seen from the attic.
    {.item = 3, .holderClass = "aghrhethbtrhcopy_291", .copyClass = "aghrhethbtrh_214"},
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
                .look = {.w = 420, .h = 170, .caption = r.caption, .emoji = r.emblem, .openEmoji = "🔓"},
            };
            if (r.item) s.opening.rewards = {Reward::of(r.item, 180, 50)};
            if (*r.note) s.children = {{r.note, "note", r.frames, r.frames, 40, 20}};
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
            .before =
                {{.frame = 1, .flag = "allbutton_hitted", .caption = "four buttons to put in", .emoji = "🔲"}},
            .opening = {.frames = 20, .rewards = {Reward::of(10, 180, 60)}},
            .look = {.w = 420, .h = 260, .caption = "Button board", .emoji = "🔲", .openEmoji = "🔓"},
        };
        const char* places[] = {"GHFK_205", "HFU_207", "JEF_208", "UED_209"};
        for (int k = 0; k < 4; ++k)
            board.children.push_back({places[k], "b" + std::to_string(k + 1), 1, 20, 30 + k * 95.0, 150});
        board.children.push_back({"ButtonHole", "bhit", 1, 1, 20, 140});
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
                         .look = {.w = 400,
                                  .h = 200,
                                  .caption = "Ten buttons: the order behind the mirror lock",
                                  .emoji = "🔘",
                                  .openEmoji = "📭"},
                         .columns = 5});
}

} // namespace level27
