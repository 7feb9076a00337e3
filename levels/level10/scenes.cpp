// The scene table of the puzzle-box room.
//
// label   kind       room   holds (instance: class)                          clue / pick-up
// start   page              share buttons Symbol24_166, Symbol25_169, Symbol26copy_172; link Symbol4_16
// inst    page
// game    page
// main1   room              zoom1 zoom2 zoom3 zoom4 zoom6 zoom7 zoom12 zoom13 zoom22 zoom23, to main2, main4
//                           pictures of pt1, pt9 (unwired)
// main2   room              zoom8 zoom9 zoom14 zoom15 zoom20 zoom24, to main1, main3; picture of pt4
// main3   room              zoom10 zoom11 zoom16 zoom17 zoom18 zoom19 zoom25 zoom27 zoom29, to main2;
//                           picture of pt2
// main4   room (down: main1) zoom21 zoom26 zoom28 zoom30 zoom31 zoom32 zoom33, to main1; exit gbgn_387;
//                           pictures of pt3, pt18
// zoom1   close-up   main1  cupboard shelf                                    pt1 (cup 1)
// zoom2   close-up   main1  umbrella stand under glass Symbol31_95            pt9 (lever 9)
// zoom3   close-up   main1  ten-wheel safe: srhrtjcopy_354                    lever 8
// zoom4   close-up   main1  vase: vryhcopy3_306 (open3)                        lever 10
// zoom6   close-up   main1  cup board smc: AHET_390                            clue paper 7
// zoom7   close-up   main1  toolbox: cc_268 (open10)                           lever 11
// zoom12  close-up   main1  desk drawer drawMc: srhrtjcopy2_368                camera 12
// zoom13  close-up   main1  laptop lapMc: ar4yhe_60                            sets clue1
// zoom22  close-up   main1  note                                               sets hint1
// zoom23  close-up   main1  note                                               sets hint2
// zoom8   close-up   main2  corner                                             pt4 (dustbin 4)
// zoom9   close-up   main2  photo box: serjertcopy_317                          paper piece 13
// zoom14  close-up   main2  air conditioner acMc: arwhrtcopy2_197              sets clue2
// zoom15  close-up   main2  chair chairMc: dfdf_342                            sets clue3
// zoom20  close-up   main2  drawer note                                        sets clue_seen3
// zoom24  close-up   main2  note                                               sets hint3
// zoom10  close-up   main3  five-wheel safe: VYH_378                            doll 15
// zoom11  close-up   main3  side table                                          pt2 (cup 2)
// zoom16  close-up   main3  wheel lid: raehsrt_72                               screwdriver 14
// zoom17  close-up   main3  jewel box: Symbol41_352 (open5)                     key 16
// zoom18  close-up   main3  picture frame: tjdy__274 (open7)                    shows the hex box's numbers
// zoom19  close-up   main3  screwed panel rollMc: ydkdty_102
// zoom25  close-up   main3  note, and the board's twin RHSTR_83                 sets hint4
// zoom27  close-up   main3  small case lockMc: tjdy_copy_270                    button 17
// zoom29  close-up   main3  tile box puzzleMc: srtjyzrgare_200                  lever 19
// zoom21  close-up   main4  photo                                               sets clue4
// zoom26  close-up   main4  note                                                sets hint5
// zoom28  close-up   main4  mantelpiece                                         pt3 (cup 3)
// zoom30  close-up   main4  coat stand                                          pt18 (button 18)
// zoom31  close-up   main4  hex box hexMc: tjdy_copy3_278                        doll 20
// zoom32  close-up   main4  blade board puzMc2: dfegfegreg_408                   key 21
// zoom33  close-up   main4  front door doorMc: gbgncopy2_409                     leads to main4, the way out
// iner1   item       Dustbin (4): vryhcopy2_411 (open1)                          crushed paper 5
// iner2   item       Crushed Paper (5): GBFGH_415 (open2)                        paper piece 6
// iner3   item       Clue Paper (7)                                              sets clue_seen2
// iner4   item       Paper Piece (13)                                            sets clue_seen5
// end     page
//
// Order of play: the cups and the paper from the dustbin open the shell game; its
// clue paper opens the ten-wheel safe; four levers fill the drawer, whose clue is
// in room 2; the camera films three clues for the photo box; its paper piece shows
// the wheel lid's goal; the screwdriver loosens the five-wheel safe's panel; the
// key, the buttons and the tile box give the selector; the hex box and the safe
// give the dolls; the blade board gives the last key.

#include "levels/level10/level.h"

namespace level10 {

using namespace engine;
using kit::Side;
using plat::Clip;
using plat::Color;

namespace {

SceneEntry closeUp(const char* label, const char* caption, const char* room, std::vector<Prop> props) {
    SceneEntry e = kit::closeUp(label, caption, room);
    e.props = std::move(props);
    return e;
}

Prop centred(const char* cls, const char* name, double w, double h) {
    return {cls, name, 542 - w / 2, 350 - h / 2};
}

SceneEntry pickUpScene(const char* label, const char* caption, const char* room, int item,
                       const char* emoji) {
    SceneEntry e = kit::closeUp(label, caption, room);
    e.furniture = {{emoji, 280, 240, 170, ""}};
    kit::addPickUp(e, scenePickUp(item), 620, 330);
    return e;
}

SceneEntry clueScene(const char* label, const char* caption, const char* room, const char* note,
                     const char* flag) {
    SceneEntry e = closeUp(label, caption, room, {centred(note, "note", 420, 260)});
    addClueToScene(e, flag);
    return e;
}

// "8 · · · ·": one number of a lock in its place.
std::string placed(const std::vector<int>& answer, size_t at) {
    std::string out;
    for (size_t k = 0; k < answer.size(); ++k)
        out += (k ? " " : "") + (k == at ? std::to_string(answer[k]) : std::string("·"));
    return out;
}

std::string spaced(const std::vector<int>& answer) {
    std::string out;
    for (size_t k = 0; k < answer.size(); ++k)
        out += (k ? " " : "") + std::to_string(answer[k]);
    return out;
}

void defineNotes(plat::Library& lib) {
    for (size_t k = 0; k < 5; ++k)
        look::defineNote(lib, "HintNote" + std::to_string(k + 1), "🔢", "Five-wheel safe",
                         placed(answer::kFive, k));
    look::defineNote(lib, "DrawerNote", "🗄️", "Desk drawer", spaced(answer::kDrawer));
    look::defineNote(lib, "PhotoNote", "📷", "Photo box", placed(answer::kCamera, 3));
    look::defineNote(lib, "ClueNote", "📜", "Ten-wheel safe", spaced(answer::kTen), 560, 240);
    // The second paper piece: the wheel lid with its five lit edges.
    plat::ClipClass& torn = lib.define("TornGrid");
    torn.scripts[1] = [](Clip& c) { c.stop(); };
    torn.draw = [](const Clip&, plat::Painter& p) {
        static const std::vector<EdgePlace> places = edgePlaces();
        p.rect({0, 0, 360, 360}, look::kPaper, Color::rgb(0x8A6A3A), 3, 8).hit = false;
        p.picture({10, 8, 36, 36}, "🧩").hit = false;
        p.text({50, 8, 300, 36}, "Wheel lid", 20, Color::rgb(0x2A1A0A), plat::Align::Left, true).hit = false;
        const double cell = 56, x0 = 40, y0 = 60;
        for (int k = 1; k <= 60; ++k) {
            const EdgePlace& e = places[static_cast<size_t>(k)];
            bool lit = k == 5 || k == 9 || k == 29 || k == 45 || k == 60;
            Color c = lit ? Color::rgb(0xD4A017) : Color::rgb(0xC8BBA0);
            double x = x0 + e.gx * cell, y = y0 + e.gy * cell;
            if (e.upright)
                p.rect({x - 4, y + 4, 8, cell - 8}, c).hit = false;
            else
                p.rect({x + 4, y - 4, cell - 8, 8}, c).hit = false;
        }
    };
}

} // namespace

void addScenes(LevelConfig& c) {
    std::vector<SceneEntry> pages = kit::startPages();
    pages[0].props = {{"Symbol24_166", "shareOne", 860, 440},
                      {"Symbol25_169", "shareTwo", 860, 500},
                      {"Symbol26copy_172", "shareThree", 860, 560},
                      {"Symbol4_16", "moreGames", 860, 620}};

    // The first room writes no save: a game only counts as started once the player leaves it.
    SceneEntry main1 = kit::room("main1", "Hall");
    main1.writesSaved = false;
    kit::addDoorways(main1, {{"zoom1", "Cupboard", "🗄️"},
                             {"zoom2", "Umbrella stand", "☂️"},
                             {"zoom3", "Wall safe", "🔐"},
                             {"zoom4", "Vase", "🏺"},
                             {"zoom6", "Card table", "🎲"},
                             {"zoom7", "Toolbox", "🧰"},
                             {"zoom12", "Desk", "🪑"},
                             {"zoom13", "Laptop", "💻"},
                             {"zoom22", "Pin board", "📌"},
                             {"zoom23", "Notepad", "🗒️"}});
    kit::addRoomCopy(main1, scenePickUp(1), "zoom1");
    kit::addRoomCopy(main1, scenePickUp(9), "zoom2");
    main1.hotspots.push_back(kit::arrow("main2", Side::Right, "Study"));
    main1.hotspots.push_back(kit::arrow("main4", Side::Left, "Porch"));

    SceneEntry main2 = kit::room("main2", "Study");
    kit::addDoorways(main2, {{"zoom8", "Corner", "🪴"},
                             {"zoom9", "Photo box", "🖼️"},
                             {"zoom14", "Air conditioner", "❄️"},
                             {"zoom15", "Chair", "🪑"},
                             {"zoom20", "Clipboard", "📋"},
                             {"zoom24", "Notice", "📌"}});
    kit::addRoomCopy(main2, scenePickUp(4), "zoom8");
    main2.hotspots.push_back(kit::arrow("main1", Side::Left, "Hall"));
    main2.hotspots.push_back(kit::arrow("main3", Side::Right, "Den"));

    SceneEntry main3 = kit::room("main3", "Den");
    kit::addDoorways(main3, {{"zoom10", "Safe", "🔢"},
                             {"zoom11", "Side table", "🛋️"},
                             {"zoom16", "Wheel lid", "🧩"},
                             {"zoom17", "Jewel box", "💎"},
                             {"zoom18", "Picture", "🖼️"},
                             {"zoom19", "Panel", "🔩"},
                             {"zoom25", "Games shelf", "📚"},
                             {"zoom27", "Small case", "💼"},
                             {"zoom29", "Tile box", "🎁"}});
    kit::addRoomCopy(main3, scenePickUp(2), "zoom11");
    main3.hotspots.push_back(kit::arrow("main2", Side::Left, "Study"));

    // The porch: its down arrow leads back to the hall.
    SceneEntry main4 = kit::room("main4", "Porch");
    main4.backFrame = "main1";
    kit::addDoorways(main4, {{"zoom28", "Mantelpiece", "🕯️"},
                             {"zoom30", "Coat stand", "🧥"},
                             {"zoom21", "Photo", "🖼️"},
                             {"zoom26", "Note", "📌"},
                             {"zoom31", "Hex box", "🔶"},
                             {"zoom32", "Board game", "🎲"},
                             {"zoom33", "Front door", "🚪"}});
    kit::addRoomCopy(main4, scenePickUp(3), "zoom28");
    kit::addRoomCopy(main4, scenePickUp(18), "zoom30");
    main4.props.push_back({"gbgn_387", "exitMc", 560, 300});
    main4.hotspots.push_back(kit::arrow("main1", Side::Right, "Hall"));

    SceneEntry zoom2 = pickUpScene("zoom2", "Umbrella stand", "main1", 9, "☂️");
    zoom2.props.push_back({"Symbol31_95", "glass", 560, 290});
    SceneEntry zoom25 =
        closeUp("zoom25", "Games shelf", "main3",
                {{"HintNote4", "note", 40, 120},
                 {.className = "RHSTR_83", .name = "twinMc", .x = 480, .y = 90, .unwired = true}});
    addClueToScene(zoom25, "hint4");

    c.scenes = pages;
    c.scenes.insert(
        c.scenes.end(),
        {
            main1,
            main2,
            main3,
            main4,
            // Room 1, the hall
            pickUpScene("zoom1", "Cupboard", "main1", 1, "🗄️"),
            zoom2,
            closeUp("zoom3", "Wall safe", "main1", {centred("srhrtjcopy_354", "tenMc", 660, 200)}),
            closeUp("zoom4", "Vase", "main1", {centred("vryhcopy3_306", "vaseMc", 380, 260)}),
            closeUp("zoom6", "Card table", "main1", {centred("AHET_390", "smc", 520, 320)}),
            closeUp("zoom7", "Toolbox", "main1", {centred("cc_268", "toolMc", 380, 260)}),
            closeUp("zoom12", "Desk", "main1", {centred("srhrtjcopy2_368", "drawMc", 380, 240)}),
            closeUp("zoom13", "Laptop", "main1", {centred("ar4yhe_60", "lapMc", 460, 300)}),
            clueScene("zoom22", "Pin board", "main1", "HintNote1", "hint1"),
            clueScene("zoom23", "Notepad", "main1", "HintNote2", "hint2"),
            // Room 2, the study
            pickUpScene("zoom8", "Corner", "main2", 4, "🪴"),
            closeUp("zoom9", "Photo box", "main2", {centred("serjertcopy_317", "photoMc", 380, 220)}),
            closeUp("zoom14", "Air conditioner", "main2", {centred("arwhrtcopy2_197", "acMc", 460, 300)}),
            closeUp("zoom15", "Chair", "main2", {centred("dfdf_342", "chairMc", 460, 300)}),
            clueScene("zoom20", "Clipboard", "main2", "DrawerNote", "clue_seen3"),
            clueScene("zoom24", "Notice", "main2", "HintNote3", "hint3"),
            // Room 3, the den
            closeUp("zoom10", "Safe", "main3", {centred("VYH_378", "fiveMc", 460, 220)}),
            pickUpScene("zoom11", "Side table", "main3", 2, "🛋️"),
            closeUp("zoom16", "Wheel lid", "main3", {centred("raehsrt_72", "wheelMc", 380, 440)}),
            closeUp("zoom17", "Jewel box", "main3", {centred("Symbol41_352", "jewelMc", 380, 260)}),
            closeUp("zoom18", "Picture", "main3", {centred("tjdy__274", "frameMc", 380, 260)}),
            closeUp("zoom19", "Panel", "main3", {centred("ydkdty_102", "rollMc", 380, 260)}),
            zoom25,
            closeUp("zoom27", "Small case", "main3", {centred("tjdy_copy_270", "lockMc", 380, 260)}),
            closeUp("zoom29", "Tile box", "main3", {centred("srtjyzrgare_200", "puzzleMc", 640, 420)}),
            // Room 4, the porch
            clueScene("zoom21", "Photo", "main4", "PhotoNote", "clue4"),
            clueScene("zoom26", "Note", "main4", "HintNote5", "hint5"),
            pickUpScene("zoom28", "Mantelpiece", "main4", 3, "🕯️"),
            pickUpScene("zoom30", "Coat stand", "main4", 18, "🧥"),
            closeUp("zoom31", "Hex box", "main4", {centred("tjdy_copy3_278", "hexMc", 340, 240)}),
            closeUp("zoom32", "Board game", "main4", {{"dfegfegreg_408", "puzMc2", 282, 70}}),
            closeUp("zoom33", "Front door", "main4", {centred("gbgncopy2_409", "doorMc", 380, 260)}),
            kit::page("end"),
        });

    addInerWindow(c, {.label = "iner1",
                      .item = 4,
                      .caption = "Dustbin",
                      .props = {{"vryhcopy2_411", "binMc", 352, 200}},
                      .itemPicture = false,
                      .rehide = {{"i4", {"crushedpaper_taken"}, {4}}}});
    addInerWindow(c, {.label = "iner2",
                      .item = 5,
                      .caption = "Crushed paper",
                      .props = {{"GBFGH_415", "paperMc", 352, 200}},
                      .itemPicture = false,
                      .rehide = {{"i5", {"neatpaper_taken"}, {5}}}});
    addInerWindow(c, {.label = "iner3",
                      .item = 7,
                      .caption = "Clue paper",
                      .props = {{"ClueNote", "note", 262, 220}},
                      .itemPicture = false,
                      .rehide = {{"i7", {"puzzlesolved2"}, {7}}},
                      .script = [](GameMc& g) { g.setFlag("clue_seen2"); }});
    addInerWindow(c, {.label = "iner4",
                      .item = 13,
                      .caption = "Torn paper piece",
                      .props = {{"TornGrid", "note", 362, 170}},
                      .itemPicture = false,
                      .rehide = {{"i13", {"puzzlesolved5"}, {13}}},
                      .script = [](GameMc& g) { g.setFlag("clue_seen5"); }});
}

void defineSceneNotes(plat::Library& lib) {
    defineNotes(lib);
}

} // namespace level10
