// What the player reads: the clues that answer the dial locks (the mirror's
// second answer of the dotted lock among them); and the pick-ups lying in
// close-ups, with their copies in the rooms.

#include "levels/level13/level.h"

#include <algorithm>

namespace level13 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

// The clue papers' look: the answer as small dials, four a row, on a paper at
// least wide enough for its heading.
constexpr look::AnswerPaper kClue = {.r = 27,
                                     .step = 66,
                                     .dialsY = 80,
                                     .perRow = 4,
                                     .margin = 53,
                                     .minW = 300,
                                     .h = 136,
                                     .paper = {.headingY = 14, .headingSize = 21}};

// A clue: the paper it is written on, headed with the lock it answers, and
// the answer in that lock's own symbols (`stage` 2: the two-stage lock's second).
struct ClueRow {
    const char* className;
    const char* heading;
    const char* lock;
    look::ClueGround ground;
    int stage = 1;
};

// clang-format off
const ClueRow kClues[] = {
    {"SkullNote", "Skull lock", "rfrertu_76", look::ClueGround::Plain},
    {"CollarNote", "Collar lock", "yhthyk_67", look::ClueGround::Pinned},
    {"ButtonNote", "Pumpkin lock", "ggrfghtj_60", look::ClueGround::Card},
    {"DottedNote", "Dotted lock, first", "sdwdefh_342", look::ClueGround::Pinned},
    {"MirrorNote", "Dotted lock, then", "sdwdefh_342", look::ClueGround::Wall, 2},
    {"BookNote", "Book lock", "sdfdfg_89", look::ClueGround::Wall},
    {"BoardNote", "Diamond board", "hdfimgrkr_287", look::ClueGround::Pinned},
};
// clang-format on

const ClueRow& clueRow(const std::string& className) {
    for (const ClueRow& r : kClues)
        if (className == r.className) return r;
    return kClues[0];
}

// The lock as the clue shows it: at its second stage, the answer of that stage.
CycleDialSpec shownLock(const ClueRow& r) {
    CycleDialSpec lock = lockDefinition(r.lock);
    if (r.stage == 2) lock.answer = lock.after.front().answer;
    return lock;
}

look::AnswerPaper paperOf(const ClueRow& r) {
    look::AnswerPaper a = kClue;
    a.paper.ground = r.ground;
    return a;
}

// The pick-ups lying where they are found in close-ups (part "pt" + item), each
// with its copy in its room.
const kit::ScenePickUp kScenePickUps[] = {
    {.item = 1, .holderClass = "pick1", .copyClass = "copy1", .lying = true},
    {.item = 2, .holderClass = "pick2", .copyClass = "copy2", .lying = true},
    {.item = 3, .holderClass = "pick3", .copyClass = "copy3", .lying = true},
    {.item = 6, .holderClass = "pick6", .copyClass = "copy6", .lying = true},
    {.item = 8, .holderClass = "pick8", .copyClass = "copy8", .lying = true},
    {.item = 9, .holderClass = "pick9", .copyClass = "copy9", .lying = true},
    {.item = 11, .holderClass = "pick11", .copyClass = "copy11", .lying = true},
    {.item = 13, .holderClass = "pick13", .copyClass = "copy13", .lying = true},
    {.item = 14, .holderClass = "pick14", .copyClass = "copy14", .lying = true},
    {.item = 15, .holderClass = "pick15", .copyClass = "copy15", .lying = true},
    {.item = 16, .holderClass = "pick16", .copyClass = "copy16", .lying = true},
    {.item = 19, .holderClass = "pick19", .copyClass = "copy19", .lying = true},
    {.item = 21, .holderClass = "pick21", .copyClass = "copy21", .lying = true},
};

} // namespace

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

plat::Rect clueBox(const std::string& className) {
    const ClueRow& r = clueRow(className);
    return look::answerPaperBox(shownLock(r), paperOf(r));
}

void defineLook(plat::Library& lib) {
    for (const ClueRow& r : kClues)
        kit::defineAnswerClue(lib, r.className, r.heading, shownLock(r), paperOf(r));
    for (const kit::ScenePickUp& pu : kScenePickUps)
        kit::defineScenePickUp(lib, pu);
}

} // namespace level13
