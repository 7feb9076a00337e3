#pragma once
// Everything a level hands the room engine: its tables (items, flags, lists,
// the scene table) and its option values. A level builds one LevelConfig; the
// engine reads it and never changes it.

#include "engine/drop_data.h"
#include "engine/scenery.h"

#include "platform/clip.h"
#include "platform/geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Data;
class GameMc;

// How the title page treats a save.
enum class TitleFlow {
    RestoreOnTitle,    // the title restores at once; play clears a save; play again goes to "start"
    RestoreOnContinue, // the title clears when nothing is saved; continue restores; play again re-makes the
                       // scene clip
    ResumeOnly,        // resume brings back only the strip; instructions lead back to the title
};

// What "closeBtn" hides again after an item close-up.
enum class CloseRehide { ByItem, All, None };

enum class SceneKind { Page, Room, CloseUp, ItemCloseUp };
enum class HotspotLook { Doorway, Arrow };

// A level flag with its value at load.
struct FlagDecl {
    std::string name;
    bool value = false;
};

// A whole-number counter with its value at load.
struct CounterDecl {
    std::string name;
    int value = 0;
};

// A condition over the level's flags: `flag` must be true (when named) and
// `when` must hold (when given).
struct Condition {
    std::string flag;
    std::function<bool(const Data&)> when;
    bool holds(const Data& d) const;
};

// Start hide list row: while the condition holds, these items are used up.
struct HideRow {
    Condition condition;
    std::vector<int> items;
};

// Close re-hide row: after the item close-up of `itemKey` closes, while the
// condition holds, these items are used up.
struct RehideRow {
    std::string itemKey; // "i" + item number
    Condition condition;
    std::vector<int> items;
};

// Examinable item -> its item close-up. The first row whose key matches and
// whose condition holds wins.
struct CloseUpRow {
    std::string itemKey;
    std::string label;
    Condition condition;
};

// The flags a drawn piece's looks follow: while `open` is set it is drawn
// open, while `lit` is set lit, while `full` is set full (an empty name: never).
struct PieceLooks {
    std::string open, lit, full;
    // Drawn open whatever the flags: a close-up showing what lies inside it.
    bool shownOpen = false;
    // Drawn full whatever the flags: a shelf of jars, a rack of bottles that are
    // only ever seen full.
    bool shownFull = false;
    // Drawn lit whatever the flags: a fire that burns all along.
    bool shownLit = false;
    scenery::State in(const Data& d) const;
};

// A piece of furniture or a fitting drawn in a room: a kind of the scenery
// library, where it stands and the flags its looks follow. The kit lays out
// every piece that has no box of its own (kit::layOut).
struct Piece {
    std::string kind;  // a scenery kind ("wardrobe", "safe"); empty: no piece
    std::string emoji; // what stands there where the library lacks the kind
    // Where it stands; empty: where the kind usually stands.
    std::optional<scenery::Place> place;
    // Standing on another piece: the name of the hotspot or still piece it stands on.
    std::string on;
    // How far into the room it stands, from 0 (against the back wall) to 1 (the
    // front edge): a piece further forward is drawn larger and lower.
    double depth = 0;
    // Where it is drawn, in stage coordinates: placed by hand, or by the layout.
    std::optional<plat::Rect> box;
    PieceLooks looks;
    // A piece is drawn where it names a kind, or a pictogram standing in scale.
    bool named() const { return !kind.empty() || !emoji.empty(); }
    // Where it stands: its own place, or where its kind usually stands.
    scenery::Place where() const { return place ? *place : scenery::kind(kind).place; }
};

// A doorway or arrow on a scene frame. Its instance name is what zoomFun reads:
// a room name or a name containing "zoom" leads to the label of that name.
struct Hotspot {
    std::string name;
    double x = 0, y = 0, w = 120, h = 160;
    HotspotLook look = HotspotLook::Doorway;
    std::string caption;
    std::string leadsTo; // empty: the label named like the hotspot
    // Shown (and taken by routes) only while every one of these flags is set; the
    // scene frame shows or hides it each time it is shown.
    std::vector<std::string> flags;
    // In a room that names its theme, the piece the hotspot is: the drawn piece
    // takes the press, and the caption shows beside the pointer over it. Its
    // box is the hotspot's (x, y, w, h) once laid out.
    Piece piece = {};
    const std::string& target() const { return leadsTo.empty() ? name : leadsTo; }
};

// A piece drawn in a scene that takes no press (a rug, a window, the table a
// box stands on), named so that others may stand on it.
struct StillPiece {
    std::string name;
    Piece piece;
};

// A level clip standing on a scene frame.
struct Prop {
    std::string className;
    std::string name;
    double x = 0, y = 0;
    // A copy shown for looks only: the close-up that wires it is where it is used.
    bool unwired = false;
    // Parts of the prop shown for looks only (a picture of an item taken elsewhere).
    std::vector<std::string> looksOnly = {};
};

// A way out of a scene through a child of one of its props: a door that holds
// a doorway named like the room behind it, a button inside an opener. Tapping
// `prop`.`child` leads to `leadsTo` (empty: the scene named like the child).
// The child is there once every flag of `flags` is true and, while the scene
// is shown, the prop stands on `frame` (0: any frame) with the child shown in
// it. Away from the scene only the flags are read, so a way told by a frame
// alone is taken only from its own scene, and one told by neither (a part the
// prop shows on every frame it stands still on) is taken from anywhere.
struct PropWay {
    std::string prop;
    std::string child;
    std::string leadsTo;
    std::vector<std::string> flags;
    int frame = 0;
    const std::string& target() const { return leadsTo.empty() ? child : leadsTo; }
    std::string path() const { return prop + "." + child; }
};

// A piece of furniture drawn on the scene's panel: a pictogram and a caption.
struct Furniture {
    std::string emoji;
    double x = 0, y = 0, size = 96;
    std::string caption;
};

// One frame of the scene clip.
struct SceneEntry {
    std::string label;
    SceneKind kind = SceneKind::Room;
    std::string caption;
    bool records = true;     // sets and stores "labelname"
    bool writesSaved = true; // also stores "saved"
    std::string backFrame;   // close-ups: where the down arrow leads
    std::vector<Hotspot> hotspots;
    std::vector<PropWay> ways;
    std::vector<Prop> props;
    std::vector<Furniture> furniture;
    // The scenery theme a room is drawn in (scenery::theme): its wall, floor
    // and light. A room that names none keeps the framed panel; a close-up
    // takes the theme of the room its down arrow leads to.
    std::string theme;
    // Drawn pieces that take no press (a themed scene's still furniture).
    std::vector<StillPiece> pieces;
    // Item close-ups: the engine draws the examined item large in the middle,
    // with its name; off where the level draws the item itself.
    bool itemPicture = true;
    // The level's own frame script, run after the engine's part of the frame.
    std::function<void(GameMc&)> script;
};

// The title buttons slide in from where the title art places them.
struct TitleSlideIn {
    double delayMs = 500;
    plat::Point playbtn, continuebtn, mbut;
};

// One close-up treated specially by zoomFun. `handle` returns true when it took
// the click (the scene does not change).
struct ZoomGuard {
    std::string name;
    std::function<bool(GameMc&)> handle;
    // The flag without which the close-up is not reached through `name` (silent and
    // message forms): walking routes take that way only once it is set.
    std::string opensWith;
    // The redirect form's flag and label, so routes lead where the click does.
    std::string redirectFlag, redirectTo;

    // While `flag` is false the click does nothing at all.
    static ZoomGuard silent(std::string name, std::string flag);
    // While `flag` is false the scene clip's clip `clip` plays from `frame`.
    static ZoomGuard message(std::string name, std::string flag, std::string clip, int frame = 2);
    // Once `flag` is true the click leads to `label` instead.
    static ZoomGuard redirect(std::string name, std::string flag, std::string label);
};

struct Item {
    std::string name;  // shown beneath the tile and as the hover name
    std::string emoji; // its pictogram
    std::string taken; // its taken flag: what its pick-ups set unless they name another
    // A number or mark drawn on the pictogram's corner: what tells apart items
    // that share a name and a pictogram (scraps of one paper, bottles alike).
    std::string badge = {};
    // The badge's colour (a bottle's label, a button's colour); unset: gold.
    plat::Color badgeColor = {};
};

struct LevelConfig {
    std::string title = "A room";
    std::string moduleName = "level";
    std::string storeName = "abcd";
    std::vector<std::string> instructions;
    // The level's goal in one line, first on the instructions page.
    std::string goal;
    // Text fields of the level root, set when it is built (a game title, page addresses).
    std::vector<std::pair<std::string, std::string>> rootFields;

    // Items by number from 1; strInventoryObject is built from them ([0] = "").
    std::vector<Item> items;
    std::vector<FlagDecl> flags;
    std::vector<CounterDecl> counters;
    std::vector<std::string> resetList;   // cleared by Data::resets
    std::vector<std::string> restoreList; // read back by sharedfun / sharedobjfun, in order
    std::vector<HideRow> startHide;
    std::vector<RehideRow> closeRehideRows;
    std::vector<CloseUpRow> closeUps;
    std::vector<std::string> roomNames = {"main", "main1", "main2", "main3", "main4", "main5", "main6"};
    // The named scenery palette (scenery::palettes()) every themed room is
    // kept in, so that a level's rooms share colours while they differ by
    // theme; empty: the themes' own.
    std::string palette;

    // The scene table: frame N of the scene clip is entry N-1. It holds the pages
    // "start", "inst", "game" (in that order, first) and "end" (last).
    std::vector<SceneEntry> scenes;
    std::vector<DropRow> drops; // in release order

    // Options
    TitleFlow titleFlow = TitleFlow::RestoreOnTitle;
    std::optional<TitleSlideIn> titleSlideIn;
    bool moreButton = true; // the title's third button `mbut`
    bool clockOn = true;
    bool effectsButton = true;
    bool stageInput = false;              // release, leave and navigation heard on the stage instead
    std::optional<plat::Point> flyInFrom; // fixed start of every fly-in; empty: the pointer
    CloseRehide closeRehide = CloseRehide::ByItem;
    std::optional<ZoomGuard> zoomGuard;

    // Lookups
    const SceneEntry* scene(const std::string& label) const;
    int frameOf(const std::string& label) const; // 0 when absent
    std::string emojiOf(int item) const;
    std::string nameOf(int item) const;
    std::string badgeOf(int item) const; // "" when the item has none
    plat::Color badgeColorOf(int item) const;
    std::string takenFlagOf(int item) const; // "" when the item names none
    // The scene a pressed hotspot or prop child named `name` leads to, by the rule
    // the scene clip navigates by: a room name (roomNames) or a name holding
    // "zoom" leads to the scene of that name; "" when there is none.
    std::string sceneByName(const std::string& name) const;
    // The same from the scene `from`, where "downbtn" leads to its back frame.
    std::string leadsTo(const SceneEntry& from, const std::string& name) const;
    bool isRoomName(const std::string& name) const;
    // The theme a scene is drawn in: its own, or a close-up's room's; "" for
    // the framed panel.
    std::string themeOf(const SceneEntry& e) const;
    // That theme, kept in the level's palette.
    scenery::Theme drawnTheme(const SceneEntry& e) const;
    int itemCount() const { return static_cast<int>(items.size()); }
};

} // namespace engine
