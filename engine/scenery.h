#pragma once
// Rooms a player can search: the room box drawn in one-point perspective from
// a theme, and the library of drawn furniture and fittings, each drawn into a
// box in each of its states. Everything here only draws; the kit places the
// pieces and makes them the buttons they are.

#include "platform/geometry.h"
#include "platform/paint.h"

#include <string>
#include <utility>
#include <vector>

namespace engine::scenery {

using plat::Color;
using plat::Painter;
using plat::Point;
using plat::Rect;

// ---------------------------------------------------------------- rooms

// Where a room's light comes from.
enum class Light { Window, Lamp, Ceiling };

// Which wall a room's own window is drawn on (a room lit by a window).
enum class WindowWall { Left, Right, Back };

// How a room looks: its wall's pattern, its floor's, the ceiling band, the
// skirting board and its light. A level's rooms share one palette and differ
// by theme.
struct Theme {
    std::string name;
    plat::Pattern wall;
    plat::Pattern floor;
    Color ceiling;
    Color skirting;
    Light light = Light::Window;
    Color glow = Color::rgb(0xFFE9B0, 70); // the light's warm pool
    // A wainscot of panels along the foot of the walls (none when transparent).
    Color dado;
    // A rug on the floor (none when transparent), and its border.
    Color rug, rugBorder;
    WindowWall window = WindowWall::Left;
};

// The themes a room row may name: "study", "hall", "kitchen", "bathroom",
// "bedroom", "living", "cellar", "attic", "office", "bar", "garden",
// "workshop", "library", "nursery", "lab", "stone". An unknown name gives the
// first one.
const Theme& theme(const std::string& name);
const std::vector<Theme>& themes();

// A theme in a level's palette: its colours drawn towards `tint` by
// `amount` (0..1), so the rooms of one level share a colour and still differ.
Theme tinted(const Theme& theme, Color tint, double amount = 0.25);

// A theme in one of the named palettes a level may keep all its rooms in:
// "warm", "cool", "green", "rose", "dusk", "sand". An unknown palette (or
// none) leaves the theme as it is.
Theme inPalette(const std::string& theme, const std::string& palette);
const std::vector<std::string>& palettes();

// The room box in a play area: the back wall, the floor's front edge is the
// area's bottom, the side walls and the ceiling band run to the area's edges.
struct RoomBox {
    Rect area;          // the whole play area
    Rect back;          // the back wall
    double ceiling = 0; // the ceiling band's lower edge at the area's sides
    // The floor line along the back wall (the skirting's foot).
    double floorY() const { return back.bottom(); }
    // Where the lines of the floor, walls and ceiling meet.
    Point vanishing;
    // A point on the floor, from 0 (back wall) to 1 (front edge) deep, and 0
    // to 1 across: where a piece standing at that depth has its foot.
    Point onFloor(double across, double depth) const;
    // How much larger than at the back wall a piece at that depth is drawn.
    double scaleAt(double depth) const;
};
RoomBox roomBox(Rect area);

// Where the way to the next room stands at the play area's left or right edge
// (a chevron): the room's own window and the pieces on its side walls keep
// clear of it.
Rect wayAtEdge(Rect area, bool left);

// The room drawn: ceiling band, side walls, back wall with its pattern and
// skirting, floor, and the light (a window's or a lamp's pool). Takes no press.
void drawRoom(Painter& p, const RoomBox& box, const Theme& theme);

// A close-up's ground: the same wall (and, below `floorY`, floor) nearer,
// filling the area. Takes no press.
void drawNear(Painter& p, Rect area, const Theme& theme, double floorY);

// ---------------------------------------------------------------- pieces

// A piece's state. Pieces that have no such state ignore it.
struct State {
    bool open = false;
    bool lit = false;
    bool full = false;
    bool night = false; // a window's sky after dark
    bool operator==(const State&) const = default;
};

// Where a piece stands in a room.
enum class Place {
    BackWall,  // hung on the back wall (pictures, clocks, shelves, windows)
    Floor,     // standing on the floor against the back wall
    OnPiece,   // standing on another piece (a box on a table)
    LeftWall,  // on the left side wall
    RightWall, // on the right side wall
};

// What the library knows of a kind: its size in stage pixels when it stands
// at the back wall of a room, and where it usually stands.
struct Kind {
    std::string name;
    double w = 100, h = 100;
    Place place = Place::Floor;
    // Where on it a piece standing on it has its foot, from its top (0..1).
    double topAt = 0;
    // The states it shows: opened, lit, filled.
    bool opens = false, lights = false, fills = false;
    // Its open state is broken, not opened (a mirror): nothing is shown in it
    // by opening it.
    bool breaks = false;
};

// The kinds of the library: "wardrobe", "cabinet", "drawers", "desk",
// "table", "shelf", "bookcase", "bed", "sofa", "armchair", "safe",
// "strongbox", "chest", "box", "suitcase", "tv", "computer", "window" (full: misted over),
// "curtain", "picture", "poster", "noticeboard", "clock", "plant", "lamp",
// "fireplace", "sink", "fridge", "oven", "door", "trapdoor", "rug", "statue",
// "bust" (a statue without its head, full: whole),
// "cage", "tank", "plaster" (a bare patch, full: painted), "booksafe", "radio", "coatrack", "crate",
// "mirror" (open: its glass broken), "towelrail" (full: a towel over it),
// "hookrail" (full: a ladle and a whisk on its hooks), "barrel" (open: its lid off, leaning on it),
// "wastebin" (full: crumpled papers in it), "shoerack" (full: shoes on it),
// "trophy" (a cup on its block; full: shining),
// "guitar" (four strings down its neck, see guitarStrings), "book" (lying
// on a table; open: its pages spread), "hob" (lit: its
// burner aflame), "lidcup" (open: its lid lifted off), "pilotlamp" (lit:
// green, else dark red), "choppingboard", "remote" (open:
// its battery cover off, full: its batteries in the open bay, lit: its lamp on), "chalkboard"
// (full: written on), "letterholder" (full: a letter in each pocket), "stickerboard"
// (full: a sticker in each place along its foot), "skull" (full: a stone in either eye), "aircon"
// (lit: running, its louvre open and cool air blowing), "coinboard" (full: a coin in each
// hollow, open: swung out on the hollow behind it), "giftbox" (open: its lid off, its
// ribbon cut), "weightbench" (its barbell on the rack), "portrait" (its inside is
// the canvas), "pouch" (open: cut along its seam), "bottle" (full: filled to its
// shoulders; its inside is its label), "lever", "pumpkin" (full: its skin dotted,
// open: its top cut off and lying beside it, lit: a flame burning inside),
// "piggybank" (open: broken in two, what it held lying between its halves), "log"
// (fallen, lying on its side), and more as levels need them.
bool known(const std::string& kind);
const Kind& kind(const std::string& kind); // unknown: a generic box
std::vector<std::string> kinds();

// The piece drawn into `box` (its whole outline, shadow included, inside the
// box), its faces shaded, its soft shadow under it. The first shape it draws
// is its outline and takes the press; the rest take none. A kind the library
// lacks is `emoji` standing in the box with its shadow (never in a frame).
void drawPiece(Painter& p, const std::string& kind, Rect box, const State& state = {},
               const std::string& emoji = "");

// What of the piece drawn into `box` stands in front of the things put in its
// places, drawn over them: the letter holder's pocket slats, so that a letter
// stands tucked into its pocket. Kinds with nothing in front draw nothing.
// Takes no press.
void drawFront(Painter& p, const std::string& kind, Rect box, const State& state = {});

// A page's room filling `area`: the room box in `theme` with a window, a
// bookcase, a door (open or shut) and a rug where the theme lays none of its
// own. The launcher's screens and a level's pages stand in it. Takes no press.
void drawPageRoom(Painter& p, Rect area, const Theme& theme, bool doorOpen = false);

// The piece's outline in its box: what the hover outline traces.
std::vector<Point> outline(const std::string& kind, Rect box);

// Where a reward lies in the opened piece drawn into `box`: on its shelf, in
// its drawer, in its box. A piece that does not open: where something lying
// on it or before it stands.
Rect inside(const std::string& kind, Rect box);
// Place `k` (from 0) of `n` sharing `row` equally: the square in the middle of
// its share. The letter holder's pockets, the sticker board's places and the
// coin board's hollows are the places of their `inside`, four, four and six.
Rect placeInRow(Rect row, int k, int n);

// Where the guitar drawn into `box` runs its four strings, each from its nut
// to the bridge, low to high: a level that plays one draws it shaking there.
std::vector<std::pair<Point, Point>> guitarStrings(Rect box);

// A close-up of a piece: where it stands large in the close-up's area, and
// the floor line of the wall behind it (a piece that stands on another
// stands on that one's top, drawn across the foot of the area).
struct Near {
    Rect box;
    double floorY = 0;
    bool onTop = false; // it stands on a table top, not on the floor
};
Near nearLayout(const std::string& kind, Rect area);

// The whole close-up: the wall and floor nearer (or a table top), the piece
// large on it. The piece's outline takes the press, as drawPiece's does.
void drawNearPiece(Painter& p, Rect area, const Theme& theme, const std::string& kind,
                   const State& state = {}, const std::string& emoji = "");

// Where on a side wall a piece hangs or stands: `from` and `to` along the
// wall, from 0 (its corner with the back wall) to 1 (the play area's edge),
// `top` and `bottom` the heights it spans as measured along the back wall's
// edge (stage y there; the floor is RoomBox::floorY()).
struct WallSpot {
    bool left = true; // the left side wall, or the right one
    double from = 0.3, to = 0.7;
    double top = 0, bottom = 0;
};

// The piece drawn as into its own box and laid on the side wall in the
// room's perspective. As with drawPiece, the first shape is its outline and
// takes the press.
void drawOnSideWall(Painter& p, const RoomBox& box, const WallSpot& at, const std::string& kind,
                    const State& state = {}, const std::string& emoji = "");
// That piece's outline on the wall.
std::vector<Point> sideOutline(const RoomBox& box, const WallSpot& at, const std::string& kind);

// The spot on a side wall of a piece the room lays out in `box` (stage
// coordinates: across the wall's strip, at the heights along the back wall's
// edge), and the box its drawing fills there: nearer the play area's edge a
// piece is seen larger, so it reaches beyond its box.
WallSpot wallSpotOf(const RoomBox& box, bool left, Rect at);
Rect seenOnSideWall(const RoomBox& box, const WallSpot& at);

// ---------------------------------------------------------------- fittings

// The small parts pieces are made of, for locks and for the places that take
// an item: drawn as what they are, with nothing written on them.
enum class Fitting {
    Keyhole, // a keyhole in its plate
    Slot,    // a coin or card slot
    Socket,  // an empty round socket (a bulb's, a button's)
    Hook,    // a hook on its plate
    Plate,   // an empty plate or stand something is put on
    Hole,    // a hole in the wall or the floor
    Dial,    // a combination dial
    Knob,    // a round knob
    Screw,   // a slotted screw head
};
// Drawn centred in its box (the box's smaller side sets its size). The first
// shape is its outline and takes the press; the rest take none.
void drawFitting(Painter& p, Fitting fitting, Rect box);

// ---------------------------------------------------------------- looks

// A soft outline around a polygon, for the piece under the pointer.
void hoverOutline(Painter& p, const std::vector<Point>& outline);

// A translucent chevron pointing left, right or down, in its box: the ways to
// other rooms and a close-up's way back. The first shape takes the press.
enum class Chevron { Left, Right, Down };
void drawChevron(Painter& p, Rect box, Chevron direction);

} // namespace engine::scenery
