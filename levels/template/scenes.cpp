// Level 00's scene table: two rooms and two close-ups.
//
// | frame | label | kind | back  | holds                                          |
// |-------|-------|------|-------|------------------------------------------------|
// | 1-3   | start, inst, game | pages                                              |
// | 4     | main1 | room | -     | bookcase zoom1, dial box zoom2 on the desk; copy of pt1; way main2 |
// | 5     | main2 | room | -     | the door doorMc (takes the Key); way main1      |
// | 6     | zoom1 | C    | main1 | the bookcase: pt1 (the Key)                     |
// | 7     | zoom2 | C    | main1 | the poster and the dial box lockBox (gives 2)   |
// | 8     | end   | page |       |                                                |

#include "levels/level00/level.h"

namespace level00 {

using namespace engine;
using kit::Side;
using scenery::Place;

void addScenes(LevelConfig& c) {
    // Each room names its theme and each hotspot its piece; the kit lays the
    // pieces out in scale (the door clip placed by hand stays clear).
    SceneEntry main1 = kit::room("main1", "The study", "study");
    main1.hotspots = {{.name = "zoom1", .caption = "Bookcase", .piece = {.kind = "bookcase"}},
                      {.name = "zoom2",
                       .caption = "Dial box",
                       .piece = {.kind = "strongbox", .place = Place::OnPiece, .on = "desk"}}};
    main1.pieces = {{"desk", {.kind = "desk"}}, {"window", {.kind = "window"}}, {"clock", {.kind = "clock"}}};
    main1.hotspots.push_back(kit::arrow("main2", Side::Right, "To the hall"));
    kit::layOut(main1);
    kit::addRoomCopy(main1, shelfKey(), "zoom1");

    SceneEntry main2 = kit::room("main2", "The hall", "hall");
    main2.props = {{"door", "doorMc", 380, 120}};
    main2.pieces = {{"plant", {.kind = "plant"}}, {"picture", {.kind = "picture"}}};
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "To the study"));
    kit::layOut(main2, {{370, 110, 280, 380}});

    // The bookcase near, the Key lying on its shelf.
    SceneEntry zoom1 = kit::closeUp("zoom1", "The bookcase", "main1");
    Piece bookcase{.kind = "bookcase", .looks = {.shownOpen = true}};
    bookcase.box = kit::nearBox(bookcase);
    zoom1.pieces = {{"bookcase", bookcase}};
    plat::Rect shelf = scenery::inside("bookcase", *bookcase.box);
    kit::addPickUp(zoom1, shelfKey(), shelf.x + shelf.w / 2, shelf.bottom() - 36);

    SceneEntry zoom2 = kit::closeUp("zoom2", "The dial box", "main1");
    zoom2.props = {{"poster", "poster", 120, 120}, {"lockBox", "lockBox", 560, 240}};

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, zoom1, zoom2, kit::page("end")});
}

} // namespace level00
