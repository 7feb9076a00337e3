// The door chain: seven doors, each closed until its item is dropped on it (or,
// doors 3 and 6, until its room is shown after its lock is solved), open for good
// afterwards with the doorway to the next room; and the exit, whose last frame
// ends the level.
//
//   door  instance  room   class             last  opened by                 flag              doorway
//   1     phit1     main1  Symbol5_46        32    item 2 Key                syringe_hitted    main2
//   2     phit4     main2  Symbol5copy_189   56    item 5 Axe                cutter_hitted     main3
//   3     phit7     main3  Symbol5copy2_216  30    room shown, puzzlesolved3 cutter_taken8     main4
//   4     phit16    main4  Symbol5copy3_226  31    item 27 Remote            syringe_hitted15  main5
//   5     phit9     main5  Symbol5copy6_259  23    item 17 Key               item_hitted1      main6
//   6     phit91    main6  Symbol5copy4_274  18    room shown, puzzlesolved8 allcoins_hitted   main7
//   7     phit11    main7  Symbol5copy7_328  28    item 29 Knob              item_hitted2      main8
//   exit  phit92    main8  Symbol5copy8_343  84    item 26 Cutter            item_hitted3      the end page

#include "levels/level09/level.h"

namespace level09 {

using namespace engine;
using plat::Clip;
using plat::Color;

namespace {

constexpr double kW = 200, kH = 300;

struct DoorRow {
    const char* className;
    const char* flag;
    int frames;
    int item;             // dropped on it; 0: opened by its room
    const char* solvedBy; // the lock whose solve opens it when its room is shown
    const char* next;     // the doorway's room
    const char* nextCaption;
    const char* closedText;
};

const DoorRow kDoors[] = {
    {"Symbol5_46", "syringe_hitted", 32, 2, nullptr, "main2", "Room 2", "Locked: a key hole"},
    {"Symbol5copy_189", "cutter_hitted", 56, 5, nullptr, "main3", "Room 3", "Boarded up"},
    {"Symbol5copy2_216", "cutter_taken8", 30, 0, "puzzlesolved3", "main4", "Room 4",
     "Locked by the moon lock"},
    {"Symbol5copy3_226", "syringe_hitted15", 31, 27, nullptr, "main5", "Room 5", "Opens by remote"},
    {"Symbol5copy6_259", "item_hitted1", 23, 17, nullptr, "main6", "Room 6", "Locked: a key hole"},
    {"Symbol5copy4_274", "allcoins_hitted", 18, 0, "puzzlesolved8", "main7", "Room 7",
     "Held by the lever box"},
    {"Symbol5copy7_328", "item_hitted2", 28, 29, nullptr, "main8", "Room 8", "No knob"},
};

// The doorway inside an open door; its instance name is the room it leads to.
void defineDoorway(plat::Library& lib, const std::string& className, std::string caption) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.buttonMode = true; };
    cls.draw = [caption](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 160, 230}, Color::rgb(0x140F0A), look::kGold, 4, 6);
        p.rect({8, 8, 144, 110}, Color::rgb(0xF5C451, 50), {}, 0, 4).hit = false;
        p.text({0, 130, 160, 30}, "Go to", 16, look::kInk).hit = false;
        p.text({0, 160, 160, 40}, caption, 22, look::kInk, plat::Align::Center, true).hit = false;
    };
}

plat::DrawFn drawDoor(std::string closedText) {
    return [closedText](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        bool open = fc.atEnd();
        p.rect({0, 0, kW, kH}, open ? Color::rgb(0x140F0A) : Color::rgb(0x6B4423), Color::rgb(0xC9A66B), 5,
               8);
        if (!open) {
            p.rect({16, 16, kW - 32, kH / 2 - 24}, Color::rgb(0x000000, 0), Color::rgb(0x3A2412), 3, 4).hit =
                false;
            p.rect({16, kH / 2, kW - 32, kH / 2 - 16}, Color::rgb(0x000000, 0), Color::rgb(0x3A2412), 3, 4)
                .hit = false;
            p.text({0, kH + 4, kW, 22}, closedText, 15, look::kInk).hit = false;
        }
        if (fc.stageIndex() < 0 && !open) {
            double f = double(c.currentFrame()) / fc.def().opening.frames;
            p.rect({10, kH - 12, (kW - 20) * f, 6}, look::kGold).hit = false;
        }
    };
}

} // namespace

void defineDoors(plat::Library& lib) {
    for (const DoorRow& r : kDoors) {
        std::string doorway = std::string(r.className) + ".doorway";
        defineDoorway(lib, doorway, r.nextCaption);
        ReactClipSpec s{.flag = r.flag};
        if (r.solvedBy) s.playWhen = r.solvedBy;
        s.opening = {.frames = r.frames};
        s.look.draw = drawDoor(r.closedText);
        s.children = {{doorway, r.next, r.frames, r.frames, 20, 35}};
        if (r.item) {
            std::string hit = std::string(r.className) + ".hit";
            look::defineHit(lib, hit, 150, 150, r.item, "Drop here");
            s.children.push_back({hit, "mc", 1, 1, 25, 70});
        }
        defineReactClip(lib, r.className, s);
    }

    // The exit: input stays off from its frame 2; 500 ms after frame 84 the level ends.
    look::defineHit(lib, "Symbol5copy8_343.hit", 150, 140, 26, "Drop here");
    plat::ClipClass& unused = lib.define("Symbol5copy8_343.main6");
    unused.init = [](Clip& k) { k.visible = false, k.mouseEnabled = false; };
    ExitClipSpec exit{.finalFlag = "item_hitted3", .trigger = Trigger::Drop, .frames = 84, .delayMs = 500};
    exit.look.draw = [](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        bool open = fc.atEnd();
        p.rect({0, 0, kW, kH}, open ? Color::rgb(0xBFE6FF) : Color::rgb(0x5A6A7A), Color::rgb(0xC0CCD8), 5,
               8);
        p.picture({kW / 2 - 50, 40, 100, 100}, open ? "🌅" : "⛓️").hit = false;
        p.text({0, kH + 4, kW, 22}, open ? "Outside!" : "Way out: chained shut", 15, look::kInk).hit = false;
        if (c.currentFrame() > 1 && !open) {
            double f = double(c.currentFrame()) / 84;
            p.rect({10, kH - 12, (kW - 20) * f, 6}, look::kGold).hit = false;
        }
    };
    exit.children = {{"Symbol5copy8_343.hit", "mc", 1, 1, 25, 145},
                     {"Symbol5copy8_343.main6", "main6", 1, 84, 0, 0}};
    defineExitClip(lib, "Symbol5copy8_343", exit);
}

} // namespace level09
