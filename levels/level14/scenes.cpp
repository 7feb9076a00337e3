// Level 14's scene table: fifteen rooms in a row, thirty-eight close-ups and
// four item close-ups. The rooms' doorways lead into zoom1 to zoom23: every
// clue, every close-up holding something that gives an item, the garden door
// and the tile board. The fifteen others (zoom24 to zoom38) open from inside a
// close-up of the same room, by the arrow at its right foot ("via" below).
//
// clang-format off
// | label  | kind | back   | holds (instance: class)                                  | ways in                      |
// |--------|------|--------|----------------------------------------------------------|------------------------------|
// | start, inst, game | pages |                                                      |                              |
// | main1  | room | -      | doorways zoom1 zoom2; records, no "saved"                | start; arrow in main2        |
// | main2  | room | -      | doorways zoom3 zoom4 zoom5                               | arrows in main1, main3       |
// | main3  | room | -      | doorways zoom6 zoom7                                     | kanim.main3 of zoom4 (once i3_hit); arrow in main4 |
// | main4..main15 | rooms | - | doorways below; main11 has none                       | arrows from both neighbours  |
// | zoom1  | C | main1  | axeMc: Symbol65copy_130 (part mc, Axe 1)                    | main1                        |
// | zoom2  | C | main1  | aanim: Symbol5copy4_146 (Axe; Mushroom 2)                   | main1                        |
// | zoom24 | C | main1  | bookshelf                                                   | via zoom2                    |
// | zoom3  | C | main2  | manim: Symbol5copy3_155 (Mushroom; Key 3)                   | main2                        |
// | zoom4  | C | main2  | kanim: Symbol1copy8_45 (hit; Key 3; child main3 when open)   | main2                        |
// | zoom5  | C | main2  | boxMc: Symbol42_149 (mc1: Key 4)                             | main2                        |
// | zoom25, zoom26 | C | main2 | rug, clock                                           | via zoom5, via zoom3         |
// | zoom6  | C | main3  | kanim: Symbol20copy_50 (Key 4; Letter 5)                    | main3                        |
// | zoom7  | C | main3  | the painting: the tool chest's code (sets Clue1_Saw)        | main3                        |
// | zoom27, zoom38 | C | main3 | bench, flower bed                                    | via zoom6, via zoom7         |
// | zoom10 | C | main4  | sanim: Symbol27copy_75 (Screw Driver; Bucket 8)             | main4                        |
// | zoom11 | C | main4  | banim: Symbol45_154 (Bucket; Water Bucket 9)                | main4                        |
// | zoom35 | C | main4  | hatchMc: Symbol22_159 (powers the nine-dial lock)           | via zoom10                   |
// | zoom28, zoom29, zoom30 | C | main4 | lamp, chair, window                          | via zoom11, zoom35, zoom28   |
// | zoom13 | C | main5  | lockMc: Symbol7copy6_140 (Letter used up; Clue Piece 6)     | main5                        |
// | zoom14 | C | main5  | lockMc: Symbol7copy8_100 (Ball used up; Clue Piece 11)      | main5                        |
// | zoom31, zoom32, zoom37 | C | main5 | barrel, crate, cupboard                      | via zoom13, zoom14, zoom31   |
// | zoom15 | C | main6  | lighterMc: Symbol16copy11_109 (part mc, Lighter 13)         | main6                        |
// | zoom33, zoom34 | C | main6 | sofa, plant                                          | via zoom15, via zoom33       |
// | zoom18 | C | main7  | lanim: Symbol24_61 (Lighter; Magnet 14)                     | main7                        |
// | zoom17 | C | main8  | boardMc: Symbol64_78, the tile board and the exit           | main8; curtainMc.zoom17 (once puzzlesolved6) |
// | zoom19 | C | main8  | second note of the two-note lock (sets Clue4_Saw)           | main8                        |
// | zoom36 | C | main8  | curtainMc: Symbol5copy3_105 (child zoom17 when open)        | via zoom19                   |
// | zoom20 | C | main9  | first note of the two-note lock (sets Clue3_Saw)            | main9                        |
// | zoom21 | C | main9  | sanim: Symbol51_133 (Magnet, then Shovel at a1; Clue Piece 16) | main9                     |
// | zoom22 | C | main10 | lockMc: Symbol23_114 (Clue Piece 12)                        | main10                       |
// | zoom23 | C | main12 | lockMc: Symbol27_122 (Shovel 15)                            | main12                       |
// | zoom9  | C | main13 | the map: the shed lock's code (sets Clue5_Saw)              | main13                       |
// | zoom16 | C | main13 | lockMc: Symbol16copy9_69 (pieces used up; CLue Card 17), clueMc: Symbol69_161 | main13   |
// | zoom12 | C | main14 | wanim: Symbol23copy_53 (Water Bucket; Ball 10)              | main14                       |
// | zoom8  | C | main15 | lockMc: Symbol7copy7_96 (Screw Driver 7)                    | main15                       |
// | iner1  | I | -      | Letter (5): the nine-dial code                              | its slot                     |
// | iner2  | I | -      | Clue Pieces (6, 11, 12, 16): clueMc: Symbol69_161           | any piece's slot             |
// | iner3  | I | -      | Ball (10): the ball lock's code (sets Clue2_Saw)            | its slot                     |
// | iner4  | I | -      | CLue Card (17): the tile board's goal                       | its slot                     |
// | end    | page |     | score, play again                                           |                              |
// clang-format on
//
// The garden door in zoom4 is the only way into main3 and the rooms beyond it.
// Every lock stands on a close-up of its own, never in the item close-up of the
// item it uses up, so its reward is always taken where the lock stands.

#include "levels/level14/level.h"

#include <map>

namespace level14 {

using namespace engine;
using kit::Side;

namespace {

struct Spot {
    const char* label;
    const char* caption;
    const char* emoji;
    const char* via = nullptr; // opened from inside this close-up of the room, not from the room
};

struct RoomRow {
    const char* caption;
    std::vector<Spot> spots;
};

const RoomRow kRooms[] = {
    {"Hall",
     {{"zoom1", "Coat stand", "🧥"},
      {"zoom2", "Fallen log", "🪵"},
      {"zoom24", "Bookshelf", "📚", "zoom2"}}},
    {"Porch",
     {{"zoom3", "Snail", "🐌"},
      {"zoom4", "Garden door", "🚪"},
      {"zoom5", "Wooden box", "📦"},
      {"zoom25", "Rug", "🟫", "zoom5"},
      {"zoom26", "Clock", "🕰️", "zoom3"}}},
    {"Garden",
     {{"zoom6", "Post box", "📪"},
      {"zoom7", "Painting", "🖼️"},
      {"zoom27", "Bench", "🪑", "zoom6"},
      {"zoom38", "Flower bed", "🌷", "zoom7"}}},
    {"Cellar",
     {{"zoom10", "Screwed panel", "🔩"},
      {"zoom11", "Well", "🕳️"},
      {"zoom35", "Power hatch", "🔌", "zoom10"},
      {"zoom28", "Lamp", "🪔", "zoom11"},
      {"zoom29", "Chair", "💺", "zoom35"},
      {"zoom30", "Window", "🪟", "zoom28"}}},
    {"Kitchen",
     {{"zoom13", "Nine-dial lock", "🔐"},
      {"zoom14", "Ball lock", "🔒"},
      {"zoom31", "Barrel", "🛢️", "zoom13"},
      {"zoom32", "Crate", "📦", "zoom14"},
      {"zoom37", "Cupboard", "🗄️", "zoom31"}}},
    {"Parlour",
     {{"zoom15", "Side table", "🛋️"},
      {"zoom33", "Sofa", "🛋️", "zoom15"},
      {"zoom34", "Plant", "🌿", "zoom33"}}},
    {"Stage", {{"zoom18", "Ice block", "🧊"}}},
    {"Gallery",
     {{"zoom17", "Tile board", "🧩"},
      {"zoom19", "Second note", "📝"},
      {"zoom36", "Curtain", "🎭", "zoom19"}}},
    {"Yard", {{"zoom20", "First note", "📝"}, {"zoom21", "Digging pit", "🕳️"}}},
    {"Study", {{"zoom22", "Two-note lock", "🔒"}}},
    {"Corridor", {}},
    {"Shed", {{"zoom23", "Shed lock", "🔒"}}},
    {"Attic", {{"zoom9", "Map", "🗺️"}, {"zoom16", "Last lock", "🔐"}}},
    {"Balcony", {{"zoom12", "Flower pot", "🪴"}}},
    {"Roof", {{"zoom8", "Tool chest", "🧰"}}},
};

std::string roomOf(int n) {
    return "main" + std::to_string(n);
}

SceneEntry closeUp(const Spot& s, const std::string& room, std::vector<Prop> props = {}) {
    SceneEntry e = kit::closeUp(s.label, s.caption, room);
    e.props = std::move(props);
    if (e.props.empty()) e.furniture = {{s.emoji, 440, 220, 180, "Nothing here"}};
    return e;
}

SceneEntry clue(const Spot& s, const std::string& room, const char* note, const char* flag) {
    SceneEntry e = closeUp(s, room, {kit::centred(note, "note", 600, 220)});
    addClueToScene(e, flag);
    return e;
}

// What stands in each close-up that is more than a look.
std::vector<Prop> contents(const std::string& label) {
    static const std::map<std::string, std::vector<Prop>> kProps = {
        {"zoom1", {{"Symbol65copy_130", "axeMc", 540, 330}}},
        {"zoom2", {kit::centred("Symbol5copy4_146", "aanim", 320, 240)}},
        {"zoom3", {kit::centred("Symbol5copy3_155", "manim", 320, 240)}},
        {"zoom4", {kit::centred("Symbol1copy8_45", "kanim", 320, 300)}},
        {"zoom5", {kit::centred("Symbol42_149", "boxMc", 320, 240)}},
        {"zoom6", {kit::centred("Symbol20copy_50", "kanim", 320, 240)}},
        {"zoom8", {kit::centred("Symbol7copy7_96", "lockMc", 360, 200)}},
        {"zoom35", {kit::centred("Symbol22_159", "hatchMc", 320, 240)}},
        {"zoom10", {kit::centred("Symbol27copy_75", "sanim", 320, 240)}},
        {"zoom11", {kit::centred("Symbol45_154", "banim", 320, 240)}},
        {"zoom12", {kit::centred("Symbol23copy_53", "wanim", 320, 240)}},
        {"zoom13", {kit::centred("Symbol7copy6_140", "lockMc", 760, 200)}},
        {"zoom14", {kit::centred("Symbol7copy8_100", "lockMc", 440, 200)}},
        {"zoom15", {{"Symbol16copy11_109", "lighterMc", 540, 330}}},
        {"zoom36", {kit::centred("Symbol5copy3_105", "curtainMc", 320, 240)}},
        {"zoom17", {kit::centred("Symbol64_78", "boardMc", 560, 380)}},
        {"zoom18", {kit::centred("Symbol24_61", "lanim", 320, 240)}},
        {"zoom21", {kit::centred("Symbol51_133", "sanim", 320, 240)}},
        {"zoom22", {kit::centred("Symbol23_114", "lockMc", 440, 200)}},
        {"zoom23", {kit::centred("Symbol27_122", "lockMc", 520, 200)}},
        {"zoom16", {{"Symbol16copy9_69", "lockMc", 180, 120}, {"Symbol69_161", "clueMc", 380, 440}}},
    };
    auto it = kProps.find(label);
    return it == kProps.end() ? std::vector<Prop>{} : it->second;
}

} // namespace

void addScenes(LevelConfig& c) {
    c.scenes = kit::startPages();
    std::vector<SceneEntry> closeUps;
    for (int n = 1; n <= 15; ++n) {
        const RoomRow& r = kRooms[n - 1];
        SceneEntry room = kit::room(roomOf(n), r.caption);
        if (n == 1) room.writesSaved = false;
        std::vector<kit::Doorway> doors;
        for (const Spot& s : r.spots)
            if (!s.via) doors.push_back({s.label, s.caption, s.emoji});
        kit::addDoorways(room, doors, {.dx = 200, .perRow = 5});
        // The porch has no arrow into the garden: only the garden door leads there.
        if (n > 1) room.hotspots.push_back(kit::arrow(roomOf(n - 1), Side::Left, kRooms[n - 2].caption));
        if (n < 15 && n != 2)
            room.hotspots.push_back(kit::arrow(roomOf(n + 1), Side::Right, kRooms[n].caption));
        c.scenes.push_back(room);
        for (const Spot& s : r.spots) {
            std::string l = s.label;
            if (l == "zoom7")
                closeUps.push_back(clue(s, room.label, "PaintingNote", "Clue1_Saw"));
            else if (l == "zoom19")
                closeUps.push_back(clue(s, room.label, "NoteRight", "Clue4_Saw"));
            else if (l == "zoom20")
                closeUps.push_back(clue(s, room.label, "NoteLeft", "Clue3_Saw"));
            else if (l == "zoom9")
                closeUps.push_back(clue(s, room.label, "MapNote", "Clue5_Saw"));
            else
                closeUps.push_back(closeUp(s, room.label, contents(l)));
        }
        // A close-up opened from inside another: an arrow at the right foot of that one.
        for (const Spot& s : r.spots)
            if (s.via)
                for (SceneEntry& e : closeUps)
                    if (e.label == s.via) e.hotspots.push_back(kit::arrow(s.label, Side::Right, s.caption));
    }
    // The garden door holds the way into the garden once the first Key has opened it;
    // the curtain holds a second way to the tile board.
    for (SceneEntry& e : closeUps) {
        if (e.label == "zoom4")
            e.ways = {{.prop = "kanim", .child = "main3", .flags = {"i3_hit"}, .frame = 3}};
        if (e.label == "zoom36")
            e.ways = {{.prop = "curtainMc", .child = "zoom17", .flags = {"puzzlesolved6"}, .frame = 26}};
    }
    c.scenes.insert(c.scenes.end(), closeUps.begin(), closeUps.end());
    c.scenes.push_back(kit::page("end"));

    addInerWindow(c, {.label = "iner1",
                      .item = 5,
                      .caption = "Letter",
                      .props = {kit::centred("LetterNote", "note", 600, 220)}});
    addInerWindow(c, {.label = "iner2",
                      .item = 6,
                      .caption = "Clue Pieces",
                      .props = {kit::centred("Symbol69_161", "clueMc", 260, 76)}});
    for (int piece : {11, 12, 16})
        c.closeUps.push_back({"i" + std::to_string(piece), "iner2", {}});
    InerWindowSpec ball{.label = "iner3",
                        .item = 10,
                        .caption = "Ball",
                        .props = {kit::centred("BallNote", "note", 600, 220)}};
    ball.script = [](GameMc& g) { g.setFlag("Clue2_Saw"); };
    addInerWindow(c, ball);
    addInerWindow(c, {.label = "iner4",
                      .item = 17,
                      .caption = "CLue Card",
                      .props = {kit::centred("GoalCard", "card", 600, 340)}});
}

} // namespace level14
