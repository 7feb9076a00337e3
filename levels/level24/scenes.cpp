// Level 24's scene table: three rooms, 26 close-ups, three item close-ups.
//
// clang-format off
// | frame | label  | back  | holds (instance: class)                                          |
// |-------|--------|-------|------------------------------------------------------------------|
// | 1, 6, 16 | start, inst, game | pages (the frames between are blank)                     |
// | 17    | main1  | -     | bedroom: doorways zoom1 zoom2 zoom3 zoom6 zoom7 zoom10 zoom14 zoom12 zoom20; copies of pt11, pt16 (unwired); arrow main2. Records its label, no "saved" |
// | 18    | main2  | -     | living room: doorways zoom5 zoom9 zoom11 zoom13 zoom17 zoom18 zoom21; copies of pt10, pt17 (unwired); arrows main1, main3 |
// | 19    | main3  | -     | workshop: doorways zoom4 zoom8 zoom16 zoom15 zoom19 zoom22 zoom24 zoom23 zoom25 zoom26; copy of pt21 (unwired); the way out exitMc: tsjsr_242; arrow main2. Records nothing |
// | 20    | zoom1  | main1 | lockMc: zrhstjs_213, the doll cabinet (press 3 7 5 1 9; Dolls 7)  |
// | 21    | zoom2  | main1 | opMc: xjttkty_13, pink wardrobe (Dresses 1, 2)                   |
// | 22    | zoom3  | main1 | switchMc: tsjsrt_199, the lamp switch (lit: the code of zoom10)  |
// | 23    | zoom4  | main3 | the game corner: four links XCVVcopy2_254 XCVVcopy_253 dfcdcopy4_260 rrtcopy2_255, poster raecopy_249 |
// | 24    | zoom5  | main2 | lockMc: rstej_38, four-dial drawer (Clue Paper 8)                |
// | 25    | zoom6  | main1 | fashion poster: which dress on which doll (sets order_seen)      |
// | 26    | zoom7  | main1 | note by the window: the doll cabinet's order (sets clue_seen1)   |
// | 27    | zoom8  | main3 | lockMc: tjsrt_196, the tool cabinet (press 9 7 2 6 3; Screw driver 13) |
// | 28    | zoom9  | main2 | calendar: the four-dial drawer's code (sets clue_seen2)          |
// | 29    | zoom10 | main1 | lockMc: dydycopy_227, three-dial box (Chemical 15)               |
// | 30    | zoom11 | main2 | lockMc: dydy_186, eight-dial chest (takes Clue Paper 8; Button 9) |
// | 31    | zoom13 | main2 | the sofa: pt10 (Button 10)                                       |
// | 32    | zoom14 | main1 | the rug: pt11 (Button 11)                                        |
// | 33    | zoom16 | main3 | smc: sjrt_45, screwed panel (takes the Screw driver; test tubes 14) |
// | 34    | zoom12 | main1 | bmc: tjsrk_218, button box (Buttons 9, 10, 11; full: the code of zoom18) |
// | 35    | zoom15 | main3 | torn page: the tool cabinet's order (sets clue_seen4)            |
// | 36    | zoom17 | main2 | opMc: xjttktycopy_210, blue wardrobe (Dresses 3, 4)              |
// | 37    | -      | -     | blank close-up frame: no way leads to it                         |
// | 38    | zoom18 | main2 | lockMc: rstejcopy_42, button safe (Button 12)                    |
// | 39    | zoom19 | main3 | lockMc: ae_234, chemist's box (takes the test tubes 14; Button 20) |
// | 40    | zoom20 | main1 | the shelf: pt16 (Chemical 16)                                    |
// | 41    | zoom21 | main2 | the sink: pt17 (Chemical 17)                                     |
// | 42    | zoom22 | main3 | opMc: xjttktycopy2_181, green wardrobe (Dresses 5, 6)            |
// | 43    | zoom24 | main3 | the workbench: pt21 (Hacksaw 21)                                 |
// | 44    | zoom23 | main3 | hmc: rae_239, chained box (takes the Hacksaw; Button 18)         |
// | 45, 46 | -     | -     | blank close-up frames                                            |
// | 47    | zoom25 | main3 | amc: raekrs_69, key panel (Buttons 12, 18, 19, 20; the Key 22)   |
// | 48    | -      | -     | blank close-up frame                                             |
// | 49    | zoom26 | main3 | doorMc (doorCloseUp) holding doorMc1: tsjsrcopy_251, the door lock (takes the Key; on to main3) |
// | 50    | -      | -     | blank close-up frame                                             |
// | 58    | iner1  | -     | picMc: rjstr_214, the dress board (Dresses 1-6; Button 19)       |
// | 59    | iner2  | -     | the clue paper: the eight-dial chest's code (sets clue_seen3)    |
// | 60    | iner3  | -     | flaskMc: aew_265, the flask (Chemicals 15, 16, 17)               |
// | 65    | end    |       | score, play again                                                |
// clang-format on
//
// Ways: every close-up is reached by its doorway in its room; the rooms stand
// in a row (main1, main2, main3) with arrows between neighbours; the item
// close-ups open from the Dolls, the Clue Paper and the test tubes in the strip.

#include "levels/level24/level.h"

namespace level24 {

using namespace engine;
using kit::Side;

namespace {

// One close-up frame: its label (empty: a blank frame), its room, its doorway, what stands in it.
struct CloseUpRow {
    const char* label;
    const char* back;
    const char* caption;
    const char* emoji;
    const char* cls;  // the prop's class ("" none)
    const char* inst; // its instance name
    double x, y;
    const char* clue; // the flag showing the frame sets ("" none)
    int pickUp;       // the item lying there (0 none)
};

// clang-format off
const CloseUpRow kCloseUps[] = {
    {"zoom1", "main1", "Doll cabinet", "🗄️", "zrhstjs_213", "lockMc", 390, 150, "", 0},
    {"zoom2", "main1", "Pink wardrobe", "🚪", "xjttkty_13", "opMc", 310, 180, "", 0},
    {"zoom3", "main1", "Lamp", "💡", "tsjsrt_199", "switchMc", 250, 200, "", 0},
    {"zoom4", "main3", "Game corner", "🎮", "", "", 0, 0, "", 0},
    {"zoom5", "main2", "Four-dial drawer", "🗃️", "rstej_38", "lockMc", 350, 220, "", 0},
    {"zoom6", "main1", "Fashion poster", "🖼️", "orderClue", "orderClue", 190, 110, "order_seen", 0},
    {"zoom7", "main1", "Note by the window", "🪟", "cabinetNote", "cabinetNote", 290, 180, "clue_seen1", 0},
    {"zoom8", "main3", "Tool cabinet", "🧰", "tjsrt_196", "lockMc", 390, 150, "", 0},
    {"zoom9", "main2", "Calendar", "📅", "drawerCalendar", "drawerCalendar", 290, 160, "clue_seen2", 0},
    {"zoom10", "main1", "Three-dial box", "📦", "dydycopy_227", "lockMc", 390, 220, "", 0},
    {"zoom11", "main2", "Eight-dial chest", "🧳", "dydy_186", "lockMc", 170, 220, "", 0},
    {"zoom13", "main2", "Sofa", "🛋️", "", "", 0, 0, "", 10},
    {"zoom14", "main1", "Rug", "🟫", "", "", 0, 0, "", 11},
    {"zoom16", "main3", "Screwed panel", "🔩", "sjrt_45", "smc", 300, 180, "", 0},
    {"zoom12", "main1", "Button box", "🔘", "tjsrk_218", "bmc", 280, 170, "", 0},
    {"zoom15", "main3", "Torn page", "📄", "toolPage", "toolPage", 290, 180, "clue_seen4", 0},
    {"zoom17", "main2", "Blue wardrobe", "🚪", "xjttktycopy_210", "opMc", 310, 180, "", 0},
    {"", "", "", "", "", "", 0, 0, "", 0},
    {"zoom18", "main2", "Button safe", "🔐", "rstejcopy_42", "lockMc", 350, 220, "", 0},
    {"zoom19", "main3", "Chemist's box", "⚗️", "ae_234", "lockMc", 390, 220, "", 0},
    {"zoom20", "main1", "Shelf", "📚", "", "", 0, 0, "", 16},
    {"zoom21", "main2", "Sink", "🚰", "", "", 0, 0, "", 17},
    {"zoom22", "main3", "Green wardrobe", "🚪", "xjttktycopy2_181", "opMc", 310, 180, "", 0},
    {"zoom24", "main3", "Workbench", "🛠️", "", "", 0, 0, "", 21},
    {"zoom23", "main3", "Chained box", "⛓️", "rae_239", "hmc", 300, 180, "", 0},
    {"", "", "", "", "", "", 0, 0, "", 0},
    {"", "", "", "", "", "", 0, 0, "", 0},
    {"zoom25", "main3", "Key panel", "🎛️", "raekrs_69", "amc", 280, 170, "", 0},
    {"", "", "", "", "", "", 0, 0, "", 0},
    {"zoom26", "main3", "Door lock", "🔒", "doorCloseUp", "doorMc", 360, 130, "", 0},
    {"", "", "", "", "", "", 0, 0, "", 0},
};
// clang-format on

} // namespace

void addScenes(LevelConfig& c) {
    const char* names[] = {"Bedroom", "Living room", "Workshop"};
    std::vector<SceneEntry> rooms;
    for (int r = 1; r <= 3; ++r) {
        SceneEntry room = kit::room("main" + std::to_string(r), names[r - 1]);
        std::vector<kit::Doorway> doors;
        for (const CloseUpRow& z : kCloseUps)
            if (*z.label && room.label == z.back) doors.push_back({z.label, z.caption, z.emoji});
        kit::addDoorways(room, doors,
                         {.x = 40,
                          .y = 70,
                          .dx = 200,
                          .dy = 185,
                          .perRow = 5,
                          .emojiDx = 35,
                          .emojiSize = 70,
                          .arrowDy = 80,
                          .w = 140,
                          .h = 50});
        for (const CloseUpRow& z : kCloseUps)
            if (z.pickUp && room.label == z.back) kit::addRoomCopy(room, scenePickUp(z.pickUp), z.label);
        if (r > 1)
            room.hotspots.push_back(kit::arrow("main" + std::to_string(r - 1), Side::Left, names[r - 2]));
        if (r < 3) room.hotspots.push_back(kit::arrow("main" + std::to_string(r + 1), Side::Right, names[r]));
        rooms.push_back(room);
    }
    rooms[0].writesSaved = false;
    rooms[2].records = false;
    rooms[2].writesSaved = false;
    rooms[2].props.push_back({"tsjsr_242", "exitMc", 400, 440});

    std::vector<SceneEntry>& s = c.scenes;
    s = {kit::page("start")};
    kit::blanksTo(s, 5);
    s.push_back(kit::page("inst"));
    kit::blanksTo(s, 15);
    s.push_back(kit::page("game"));
    s.insert(s.end(), rooms.begin(), rooms.end());
    for (const CloseUpRow& z : kCloseUps) {
        if (!*z.label) {
            kit::blanksTo(s, static_cast<int>(s.size()) + 1);
            continue;
        }
        SceneEntry e = kit::closeUp(z.label, z.caption, z.back);
        if (*z.cls) e.props.push_back({z.cls, z.inst, z.x, z.y});
        if (*z.clue) addClueToScene(e, z.clue);
        if (z.pickUp) kit::addPickUp(e, scenePickUp(z.pickUp), 500, 320);
        if (std::string(z.label) == "zoom4") {
            const char* links[] = {"XCVVcopy2_254", "XCVVcopy_253", "dfcdcopy4_260", "rrtcopy2_255"};
            for (int k = 0; k < 4; ++k)
                e.props.push_back({links[k], links[k], 90.0 + 230 * k, 120});
            e.props.push_back({"raecopy_249", "raecopy_249", 390, 260});
        }
        s.push_back(e);
    }
    kit::blanksTo(s, 57);
    s.push_back(kit::itemCloseUp("iner1", "The dolls", {{"rjstr_214", "picMc", 92, 80}}));
    SceneEntry paper = kit::itemCloseUp("iner2", "The clue paper", {{"cluePaper", "cluePaper", 150, 160}});
    addClueToScene(paper, "clue_seen3");
    s.push_back(paper);
    s.push_back(kit::itemCloseUp("iner3", "The test tubes", {{"aew_265", "flaskMc", 190, 120}}));
    kit::blanksTo(s, 64);
    s.push_back(kit::page("end"));
}

} // namespace level24
