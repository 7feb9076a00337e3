#pragma once
// The level kit: what every level's tables are written with, so that a level
// gives data and the same helpers are not written again in every folder.
//
// - Scenes: the pages, rooms and close-ups of the scene table, doorways laid
//   out in a grid (a furniture pictogram with an arrow into its close-up), the
//   arrows along a room's foot to its neighbours.
// - Pick-ups found in a close-up with a look-only copy in the room whose
//   doorway leads there; the copy hides once the pick-up's flag is set.
// - Spots: a level's table of close-ups, each behind a doorway of its room,
//   that both the rooms and the close-ups are built from.
// - The state tables: the flag table (every flag reset and restored, in order)
//   and the item table (name, picture, taken flag) that pick-ups take their
//   flag from.
// - Drops of one item onto one target, taken once; drop areas on their owner.
// - Papers that take no press: a heading and what the level draws, or a
//   lock's answer (a clue that cannot disagree with its lock).

#include "engine/art.h"
#include "engine/config.h"
#include "engine/families/drop_rule.h"
#include "engine/families/pick_up.h"

#include "platform/clip.h"

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace engine::kit {

// ---------------------------------------------------------------- scenes

// One of the pages "start", "inst", "game" and "end".
SceneEntry page(std::string label);
// The three pages a scene table starts with, in order.
std::vector<SceneEntry> startPages();
// A room; naming a scenery `theme` makes it a drawn room (see layOut).
SceneEntry room(std::string label, std::string caption, std::string theme = "");
// A close-up whose down arrow leads back to `back`, holding `props`.
SceneEntry closeUp(std::string label, std::string caption, std::string back, std::vector<Prop> props = {});
// A prop whose picture, `w` by `h`, stands in the middle of a close-up's panel.
Prop centred(std::string className, std::string name, double w, double h);
// A close-up showing a clue: the note `noteClass` (instance "note", `w` by `h`)
// in its middle; every showing sets `flag`.
SceneEntry clueCloseUp(std::string label, std::string caption, std::string back, std::string noteClass,
                       std::string flag, double w = 300, double h = 190);
// An item close-up the level draws itself: `props` stand on it, the engine
// draws no item picture, and showing it records nothing and writes no save.
SceneEntry itemCloseUp(std::string label, std::string caption, std::vector<Prop> props);
// Empty pages until the scene table holds `count` scenes, so that the next
// scene stands on frame `count` + 1.
void blanksTo(std::vector<SceneEntry>& scenes, int count);

// A doorway into a close-up: the furniture's pictogram and an arrow under it.
struct Doorway {
    std::string name; // the close-up it leads to ("zoom" + N)
    std::string caption;
    std::string emoji;
};

// Where doorways stand: rows of `perRow` from (x, y), `dx` and `dy` apart. The
// pictogram stands at (emojiDx, 0) of its place, the arrow `arrowDy` beneath.
struct DoorwayGrid {
    double x = 50, y = 80, dx = 205, dy = 220;
    int perRow = 5;
    double emojiDx = 25, emojiSize = 90;
    double arrowDy = 105, w = 140, h = 56;
};

// Adds one doorway at a cell of the grid (columns and rows from 0).
void addDoorway(SceneEntry& room, const Doorway& doorway, const DoorwayGrid& grid, int column, int row);
// Adds the doorways to a room, in grid order.
void addDoorways(SceneEntry& room, const std::vector<Doorway>& doorways, const DoorwayGrid& grid = {});

// A door-shaped doorway at (x, y): into a close-up or another room. In a
// room that names its theme, `piece` is the kind drawn there (a "door", a
// "trapdoor", a "wardrobe"), placed by hand in that box.
Hotspot door(std::string name, double x, double y, std::string caption, double w = 120, double h = 140,
             std::string piece = "");

enum class Side { Left, Right, Middle };

// An arrow along the room's foot to another room (or, named "downbtn" with
// `leadsTo`, the room's way back).
Hotspot arrow(std::string name, Side side, std::string caption);

// The hotspot of that name on the scene, or nullptr.
const Hotspot* hotspot(const SceneEntry& scene, const std::string& name);

// Lays out a drawn room: every piece (its hotspots' and its still pieces)
// that has no box of its own stands in scale (the library's natural size,
// larger further forward) where its place says: in a row along the floor
// against the back wall, hung in a row on the back wall, on the top of the
// piece it stands on, down a side wall; pieces shrink until none covers
// another or leaves the play area. Pieces placed by hand keep their boxes;
// the others keep clear of them, of `keepClear` (a door clip of the level's
// own) and of the title. An arrow to another room (a hotspot with no piece
// whose name holds no "zoom") becomes a chevron at the play area's left or
// right edge, or, in the middle, the way back at the bottom centre.
void layOut(SceneEntry& room, const std::vector<plat::Rect>& keepClear = {});

// ---------------------------------------------------------------- pick-ups

// A pick-up that stands on a close-up, with its look-only copy in the room.
struct ScenePickUp {
    int item = 1;
    std::string holderClass; // the close-up's pick-up, part "pt" + item
    std::string copyClass;   // the room's picture of it: the same part name, no input; empty: none
    std::string flag;        // its taken flag; empty: the item's own
    double size = 72;        // the pick-up's picture size on its close-up
    std::string name;        // the holder's instance name on the close-up; empty: none
    std::string part;        // the part's name in both classes; empty: "pt" + item
    std::string handler;     // the pick-up's click handler; empty: "takeFun" + item
    bool lying = false;      // the pick-up lies where it is found, with its shadow (PickUpSpec::lying)
};

// Defines both classes: the pick-up (see definePickUp) and its copy, which
// takes no press and hides its part while the taken flag is set. A pick-up
// with no copy class has no picture in the room.
void defineScenePickUp(plat::Library& lib, const ScenePickUp& pickUp);
// Defines only the copy: the room's picture of a pick-up that its close-up
// holds some other way (a clip of the level's own with the part in it).
void defineRoomCopy(plat::Library& lib, const ScenePickUp& pickUp);
// The pick-up on its close-up at (x, y).
void addPickUp(SceneEntry& closeUp, const ScenePickUp& pickUp, double x, double y);
// Where a room copy stands: beside the doorway's arrow, or inside a door.
enum class CopyPlace { Beside, Inside };
// The copy in the room, at the doorway `doorway` it is found behind (the
// doorway must be on the room already). Behind a laid-out piece (a drawn
// room's), the copy lies on the piece, where a thing found there lies.
void addRoomCopy(SceneEntry& room, const ScenePickUp& pickUp, const std::string& doorway,
                 CopyPlace place = CopyPlace::Beside);
// A close-up where a pick-up lies beside the furniture it was found on: the
// furniture's pictogram on the left, the pick-up on the right.
SceneEntry pickUpCloseUp(std::string label, std::string caption, std::string back, const ScenePickUp& pickUp,
                         std::string emoji);
// The row of a level's table of scene pick-ups that gives `item`; the first
// row when none does.
template <class Rows> const ScenePickUp& pickUpOf(const Rows& rows, int item) {
    for (const ScenePickUp& pu : rows)
        if (pu.item == item) return pu;
    return *std::begin(rows);
}

// ---------------------------------------------------------------- spots

// One row of a level's table of close-ups behind room doorways: the close-up
// "zoom" + `zoom`, the room whose doorway leads into it (and back out), the
// doorway's caption and pictogram, what stands in it and the item found there.
struct Spot {
    int zoom = 0; // 0: a blank frame, no close-up
    std::string room;
    std::string caption, emoji;
    std::vector<Prop> props;
    int pickUp = 0;      // the item found here (0: none)
    std::string clue;    // the flag the close-up sets on every showing; empty: none
    bool doorway = true; // false: the room has no doorway here, it is reached another way
    // In a room that names its theme: the piece the doorway is (its kind,
    // where it stands, a box placed by hand, the flags its looks follow); its
    // pictogram is the spot's where it names none; one standing on another
    // spot's piece names that spot's close-up (`on = "zoom3"`). The close-up
    // shows it near.
    Piece piece = {};
};

// The pieces a spot row names, by where they stand: on the floor against the
// back wall (`depth` further forward, see Piece::depth; also a kind that
// usually stands on another piece, a box or a strongbox), hung on the back wall
// or on a side wall (`side`: Place::LeftWall or Place::RightWall),
// or on the piece named `under` (a still piece, or another spot's "zoom" + N);
// and a piece drawn open once `flag` is set, in its room as in its close-up.
// `looks` names the flags its looks follow.
Piece standing(std::string kind, double depth = 0, PieceLooks looks = {});
Piece hung(std::string kind, PieceLooks looks = {});
Piece onSideWall(std::string kind, scenery::Place side, PieceLooks looks = {});
Piece onTop(std::string kind, std::string under, PieceLooks looks = {});
Piece opensWith(Piece piece, std::string flag);

// The scene pick-up of an item, from the level's table of them.
using PickUpOf = std::function<const ScenePickUp&(int item)>;

// "zoom" + n: the label of a spot's close-up.
std::string zoomLabel(int n);
// How many doorways `room` has into the spots.
size_t doorwaysIn(const std::vector<Spot>& spots, const std::string& room);
// A room with a doorway into each of the spots that stands in it, in table
// order, laid out by `grid`, and the room copy of each pick-up found behind
// one (a pick-up with no copy class has none).
SceneEntry spotRoom(std::string label, std::string caption, const std::vector<Spot>& spots,
                    const DoorwayGrid& grid, const PickUpOf& pickUpOf);
// A drawn room in scenery theme `theme`: each spot that stands in it is its
// piece (the spot's pictogram standing in scale where it names none), the
// button into its close-up, captioned with the spot's caption; the pieces
// are laid out (layOut, clear of `keepClear`) and the room copy of each
// pick-up found behind one lies on its piece.
SceneEntry spotRoom(std::string label, std::string caption, std::string theme, const std::vector<Spot>& spots,
                    const PickUpOf& pickUpOf, const std::vector<plat::Rect>& keepClear = {});
// The same for a drawn room that holds more already: its still pieces (a
// spot may stand on one, `on = "table"`) and its ways to other rooms, laid
// out together with the spots that stand in it.
void addSpots(SceneEntry& room, const std::vector<Spot>& spots, const PickUpOf& pickUpOf,
              const std::vector<plat::Rect>& keepClear = {});
// A room's label and its caption, as a row of rooms names them.
struct RoomName {
    std::string label, caption;
};
// Room `k` (from 0) of a row of drawn rooms side by side, named in `row`: in
// theme `theme`, holding its still pieces, a chevron on its left to the room
// before it and one on its right to the room after it (each captioned with
// that room's caption), and the spots that stand in it (addSpots).
SceneEntry roomInRow(const std::vector<RoomName>& row, size_t k, std::string theme,
                     std::vector<StillPiece> still, const std::vector<Spot>& spots, const PickUpOf& pickUpOf);
// The box a piece is drawn in near, in a drawn close-up: large, in the
// middle, standing on the close-up's floor (or hung on its wall), clear of
// its title and its way back.
plat::Rect nearBox(const Piece& piece);
// A prop of a close-up standing with its top left corner where the piece of
// `kind` stands near (the prop drawn as that piece, as large as it is there).
Prop nearProp(std::string className, std::string name, const std::string& kind);
// A spot's close-up: its props, the pick-up found there (at (`besideX`, 200)
// beside the props, or in the middle where there are none), its clue flag, and
// where it holds nothing, its pictogram over "Nothing here". A spot that
// names its piece (in a drawn room) is seen near: where it has no props of
// its own, the piece stands large in the middle, open, with the pick-up
// lying in it.
SceneEntry spotCloseUp(const Spot& spot, const PickUpOf& pickUpOf, double besideX);

// A prop standing on the piece a spot's close-up shows near (a lock on its
// cabinet, a thing lying on its shelf): the spot row lists no props, so that
// its piece is drawn near, and this row adds one. Its origin stands `w` / 2
// left of its middle and `h` above its foot (a clip's size; a pick-up's
// holder, whose origin is its picture's middle: 0 and half the picture); its
// middle is at `fx` across the piece's box and its foot at `fy` down it (0:
// where things lie in the piece, on its shelf or in its drawer).
struct OnNear {
    int zoom;
    Prop prop;
    double w = 0, h = 0, fx = 0.5, fy = 0;
};
// Adds the rows of `rows` for the spot to its close-up; a close-up that shows
// no piece near is left as it is.
void standOnNear(SceneEntry& closeUp, const Spot& spot, const std::vector<OnNear>& rows);

// ---------------------------------------------------------------- doors

// The doorway in a door drawn as the "door" piece into `door` (its box in the
// door's clip): the light inside the open door, in button mode; its instance
// name is the scene it leads to. Placed at `doorwayAt(door)` on the door clip's
// open frame.
void defineDoorway(plat::Library& lib, const std::string& className, plat::Rect door);
plat::Point doorwayAt(plat::Rect door);

// ---------------------------------------------------------------- clues

// A clip that takes no press: a paper of w by h with its heading in `look`
// (see art::paper), and on it what `body` draws.
void definePaper(plat::Library& lib, const std::string& className, std::string heading, double w, double h,
                 art::PaperLook look, std::function<void(plat::Painter&)> body);
// A clue clip that takes no press: the paper of the lock's answer under
// `heading`, laid out by `look` (see art::answerPaper). The class keeps its
// own copy of the lock.
void defineAnswerClue(plat::Library& lib, const std::string& className, std::string heading,
                      CycleDialSpec lock, art::AnswerPaper look = {});

// ---------------------------------------------------------------- drops

// A drop area that stands on `owner` (see defineDropArea): the class
// `owner` + "." + `name`, drawn as `look`, and its placement at (x, y) on the
// owner's frames `from` to `to`.
plat::Placement dropAreaOn(plat::Library& lib, const std::string& owner, const std::string& name,
                           DropAreaLook look, double x, double y, int from = 1, int to = 1);

// One item dropped once onto `target` (over its part `hitPart`, or anywhere
// on it) in `scene`: the drop sets `flag`, and `flag` set refuses it.
struct SingleDrop {
    std::string scene, item, flag, target, hitPart = "";
};
DropRuleSpec singleDrop(const SingleDrop& row);
// Adds a single drop for each row, in order.
void addSingleDrops(LevelConfig& c, const std::vector<SingleDrop>& rows);

// ---------------------------------------------------------------- state

// Declares the flags, false at the start, in the order given, each also in
// the reset list and the restore list (a continued game reads them back in
// this order). A level that keeps some out edits the lists after.
void addFlags(LevelConfig& c, const std::vector<std::string>& flags);

// The names `prefix` + k + `suffix` for k from `from` to `to`: "i1_taken" to
// "i30_taken" are numbered("i", 1, 30, "_taken").
std::vector<std::string> numbered(const std::string& prefix, int from, int to,
                                  const std::string& suffix = "");

// The definition a table of (class name, definition) rows gives a class: a
// level's locks looked up by the class its clue draws; the first row's when no
// row names the class.
template <class Def>
const Def& rowFor(const std::vector<std::pair<std::string, Def>>& rows, const std::string& className) {
    for (const auto& [name, def] : rows)
        if (name == className) return def;
    return rows.front().second;
}

} // namespace engine::kit
