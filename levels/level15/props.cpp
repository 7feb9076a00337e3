// The thirteen pick-ups lying in the close-ups (four items have two each, one
// flag between them), the six openers and the exit door. Only the pick-ups
// marked "itemcollect" sound; every pick-up sets its flag at the click, which
// reaches the store when the item lands.
//
//   pick-up           item  flag                sound         opener            flag            reward
//   Symbol8_58        5     piggybank_taken     -             Symbol3copy2_9    puzzlesolved1   paper 1
//   Symbol8copy_129   5     piggybank_taken     itemcollect   Symbol2copy11_48  puzzlesolved2   paper 2
//   Symbol9_65        6     book_taken          -             Symbol1copy9_68   puzzlesolved3   paper 3
//   Symbol9copy_130   6     book_taken          itemcollect   Symbol4copy3_82   puzzlesolved4   paper 4
//   sggdcopy_6        13    coin1_taken         -             hfghrhzdz_149     puzzlesolved5   button 11
//   sggdcopy_131      13    coin1_taken         itemcollect   வவவமநந_151        puzzlesolved6   sets Clue1_Saw
//   sggdcopy2_45      14    coin2_taken         -
//   sggdcopy2_132     14    coin2_taken         itemcollect
//   sggdcopy3_81      15    coin3_taken         itemcollect
//   sggdcopy4_104     16    coin4_taken         itemcollect
//   Symbol1copy22_8   25    puzzlepiece_taken1  itemcollect
//   Symbol4copy5_105  26    puzzlepiece_taken2  itemcollect
//   Symbol3copy4_61   27    puzzlepiece_taken3  itemcollect
// The exit door Symbol6copy_117 (puzz4 on main7) plays when the door piece is
// in (i28_hit) and ends the level on its frame 50, at once; no clip here locks input.

#include "levels/level15/level.h"

namespace level15 {

using namespace engine;

namespace {

struct PickUpRow {
    const char* className;
    int item;
    const char* flag;
    bool sound;
};

const PickUpRow kPickUps[] = {
    {"Symbol8_58", 5, "piggybank_taken", false},
    {"Symbol8copy_129", 5, "piggybank_taken", true},
    {"Symbol9_65", 6, "book_taken", false},
    {"Symbol9copy_130", 6, "book_taken", true},
    {"sggdcopy_6", 13, "coin1_taken", false},
    {"sggdcopy_131", 13, "coin1_taken", true},
    {"sggdcopy2_45", 14, "coin2_taken", false},
    {"sggdcopy2_132", 14, "coin2_taken", true},
    {"sggdcopy3_81", 15, "coin3_taken", true},
    {"sggdcopy4_104", 16, "coin4_taken", true},
    {"Symbol1copy22_8", 25, "puzzlepiece_taken1", true},
    {"Symbol4copy5_105", 26, "puzzlepiece_taken2", true},
    {"Symbol3copy4_61", 27, "puzzlepiece_taken3", true},
};

// An opener's picture; once it is open its reward lies to the right of it,
// clear of the opened picture and its caption.
constexpr double kOpenerW = 220, kOpenerH = 180;

struct OpenerRow {
    const char* className;
    int solved;
    int item;
    const char* taken;
    const char* caption;
    const char* closed;
    const char* open;
};

const OpenerRow kOpeners[] = {
    {"Symbol3copy2_9", 1, 1, "clue_taken1", "Little drawer", "🗄️", "📂"},
    {"Symbol2copy11_48", 2, 2, "clue_taken2", "Jewel box", "🎁", "📂"},
    {"Symbol1copy9_68", 3, 3, "clue_taken3", "Cupboard", "🚪", "📂"},
    {"Symbol4copy3_82", 4, 4, "clue_taken4", "Chest", "🧰", "📂"},
    {"hfghrhzdz_149", 5, 11, "button5_taken", "Piggy bank: break it open", "🐷", "💥"},
};

} // namespace

void defineProps(plat::Library& lib) {
    for (const PickUpRow& r : kPickUps)
        definePickUp(
            lib, r.className,
            {.item = r.item, .flag = r.flag, .sound = r.sound, .flagAtClick = FlagAtClick::Data, .size = 90});

    for (const OpenerRow& r : kOpeners) {
        OpenerSpec o = OpenerSpec::puzfun(r.solved, 10);
        o.opening.lock = false;
        o.opening.rewards = {{.pickUp = {.item = r.item,
                                         .flag = r.taken,
                                         .part = "oc",
                                         .handler = "takeFun",
                                         .flagAtClick = FlagAtClick::Data,
                                         .size = 80},
                              .x = kOpenerW + 70,
                              .y = kOpenerH / 2}};
        o.look = {.w = kOpenerW, .h = kOpenerH, .caption = r.caption, .emoji = r.closed, .openEmoji = r.open};
        defineOpener(lib, r.className, o);
    }
    OpenerSpec clue = OpenerSpec::puzfun(6, 17);
    clue.opening.lock = false;
    clue.opening.clueFlag = "Clue1_Saw";
    clue.look = {.w = 260, .h = 200, .caption = "Music box: open it", .emoji = "🎶", .openEmoji = "💃"};
    clue.caption = "Open";
    defineOpener(lib, "வவவமநந_151", clue);

    defineExitClip(
        lib, "Symbol6copy_117",
        {.finalFlag = "i28_hit",
         .trigger = Trigger::Drop,
         .frames = 50,
         .immediate = true,
         .lock = false,
         .look = {
             .w = 300, .h = 400, .caption = "The door: a piece is missing", .emoji = "🚪", .openEmoji = "🌅"}});
}

} // namespace level15
