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

// An opener drawn as the piece it is, near; opened, its reward lies inside.
// The piggy bank breaks in two, its reward fallen out between the halves.
struct OpenerRow {
    const char* className;
    int solved;
    int item;
    const char* taken;
    const char* piece;
};

const OpenerRow kOpeners[] = {
    {"Symbol3copy2_9", 1, 1, "clue_taken1", "sidetable"},
    {"Symbol2copy11_48", 2, 2, "clue_taken2", "jewelbox"},
    {"Symbol1copy9_68", 3, 3, "clue_taken3", "cupboard"},
    {"Symbol4copy3_82", 4, 4, "clue_taken4", "toychest"},
};
constexpr double kPiggyW = 420, kPiggyH = 300;

} // namespace

void defineProps(plat::Library& lib) {
    for (const PickUpRow& r : kPickUps)
        definePickUp(
            lib, r.className,
            {.item = r.item, .flag = r.flag, .sound = r.sound, .flagAtClick = FlagAtClick::Data, .size = 90});

    auto opener = [](int solved, int item, const char* taken, double x, double y) {
        OpenerSpec o = OpenerSpec::puzfun(solved, 10);
        o.opening.lock = false;
        o.opening.rewards = {{.pickUp = {.item = item,
                                         .flag = taken,
                                         .part = "oc",
                                         .handler = "takeFun",
                                         .flagAtClick = FlagAtClick::Data,
                                         .size = 80},
                              .x = x,
                              .y = y}};
        return o;
    };
    for (const OpenerRow& r : kOpeners) {
        OpenerSpec o = opener(r.solved, r.item, r.taken, 0, 0);
        plat::Rect near = std::string(r.piece) == "jewelbox" ? kJewelBox : kit::nearBox({.kind = r.piece});
        o.look = {.w = near.w, .h = near.h, .caption = "", .piece = r.piece};
        defineOpener(lib, r.className, o);
    }
    OpenerSpec piggy = opener(5, 11, "button5_taken", 0, 0);
    piggy.look = {.w = kPiggyW, .h = kPiggyH, .caption = "", .piece = "piggybank"};
    defineOpener(lib, "hfghrhzdz_149", piggy);
    OpenerSpec clue = OpenerSpec::puzfun(6, 17);
    clue.opening.lock = false;
    clue.opening.clueFlag = "Clue1_Saw";
    plat::Rect box = kit::nearBox({.kind = kMusicBox});
    clue.look = {.w = box.w, .h = box.h, .caption = "", .piece = kMusicBox};
    defineOpener(lib, "வவவமநந_151", clue);

    defineExitClip(lib, "Symbol6copy_117",
                   {.finalFlag = "i28_hit",
                    .trigger = Trigger::Drop,
                    .frames = 50,
                    .immediate = true,
                    .lock = false,
                    .look = {.w = kExitBox.w, .h = kExitBox.h, .piece = "door"},
                    // The hole in the door where its missing piece goes.
                    .children = {kit::dropAreaOn(lib, "Symbol6copy_117", "hole",
                                                 {.area = {0, 0, 56, 56}, .kind = DropAreaKind::Hole},
                                                 kExitBox.w / 2 - 28, kExitBox.h * 0.42)}});
}

} // namespace level15
