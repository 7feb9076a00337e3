// Level 00's scene table: two rooms and two close-ups.
//
// | frame | label | kind | back  | holds                                          |
// |-------|-------|------|-------|------------------------------------------------|
// | 1-3   | start, inst, game | pages                                              |
// | 4     | main1 | room | -     | doorways zoom1 zoom2; copy of pt1; arrow main2  |
// | 5     | main2 | room | -     | the door doorMc (takes the Key); arrow main1    |
// | 6     | zoom1 | C    | main1 | the shelf: pt1 (the Key)                        |
// | 7     | zoom2 | C    | main1 | the poster and the dial box lockBox (gives 2)   |
// | 8     | end   | page |       |                                                |

#include "levels/level00/level.h"

namespace level00 {

using namespace engine;
using kit::Side;

void addScenes(LevelConfig& c) {
    SceneEntry main1 = kit::room("main1", "Room 1");
    kit::addDoorways(main1, {{"zoom1", "Shelf", "📚"}, {"zoom2", "Dial box", "🧰"}});
    kit::addRoomCopy(main1, shelfKey(), "zoom1");
    main1.hotspots.push_back(kit::arrow("main2", Side::Right, "To room 2"));

    SceneEntry main2 = kit::room("main2", "Room 2");
    main2.props = {{"door", "doorMc", 380, 120}};
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "To room 1"));

    SceneEntry zoom1 = kit::closeUp("zoom1", "The shelf", "main1");
    zoom1.furniture = {{"📚", 300, 220, 160, ""}};
    kit::addPickUp(zoom1, shelfKey(), 620, 320);

    SceneEntry zoom2 = kit::closeUp("zoom2", "The dial box", "main1");
    zoom2.props = {{"poster", "poster", 120, 120}, {"lockBox", "lockBox", 560, 240}};

    c.scenes = kit::startPages();
    c.scenes.insert(c.scenes.end(), {main1, main2, zoom1, zoom2, kit::page("end")});
}

} // namespace level00
