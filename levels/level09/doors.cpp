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

constexpr double kW = kDoorBox.w, kH = kDoorBox.h;
const plat::Rect kBox{0, 0, kW, kH};
// The doorway: the light inside the open door.
const plat::Rect kWay = scenery::inside("door", kBox);

// What holds a door shut, drawn over it until it opens.
enum class Bar { Lock, Boards, Dial, Remote, Knob, Chain };

struct DoorRow {
    const char* className;
    const char* flag;
    int frames;
    int item;             // dropped on it; 0: opened by its room
    const char* solvedBy; // the lock whose solve opens it when its room is shown
    const char* next;     // the doorway's room
    Bar bar;
};

const DoorRow kDoors[] = {
    {"Symbol5_46", "syringe_hitted", 32, 2, nullptr, "main2", Bar::Lock},
    {"Symbol5copy_189", "cutter_hitted", 56, 5, nullptr, "main3", Bar::Boards},
    {"Symbol5copy2_216", "cutter_taken8", 30, 0, "puzzlesolved3", "main4", Bar::Dial},
    {"Symbol5copy3_226", "syringe_hitted15", 31, 27, nullptr, "main5", Bar::Remote},
    {"Symbol5copy6_259", "item_hitted1", 23, 17, nullptr, "main6", Bar::Lock},
    {"Symbol5copy4_274", "allcoins_hitted", 18, 0, "puzzlesolved8", "main7", Bar::Dial},
    {"Symbol5copy7_328", "item_hitted2", 28, 29, nullptr, "main8", Bar::Knob},
};

// Where the drop area of a door stands on it: the keyhole, the remote's
// sensor, the hole of the missing knob, or the boards or chain themselves.
struct Hit {
    plat::Rect at;
    DropAreaKind kind;
};

Hit hitOf(Bar bar) {
    switch (bar) {
    case Bar::Boards:
        return {{6, kH * 0.3, kW - 12, kH * 0.32}, DropAreaKind::Bare};
    case Bar::Remote:
        return {{kW * 0.48, kH * 0.41, 50, 50}, DropAreaKind::Socket};
    case Bar::Knob:
        return {{kW * 0.62, kH * 0.46, 40, 40}, DropAreaKind::Hole};
    case Bar::Chain:
        return {{10, kH * 0.4, kW - 20, kH * 0.24}, DropAreaKind::Bare};
    default:
        return {{kW * 0.64, kH * 0.46, 34, 50}, DropAreaKind::Keyhole};
    }
}

// The door's drop area, part "mc", on its closed frame.
plat::Placement dropArea(plat::Library& lib, const std::string& owner, Bar bar) {
    Hit h = hitOf(bar);
    // The boards and the chain are drawn by the door; the bare area over them shows only while dragging.
    return kit::dropAreaOn(lib, owner, "mc", {.area = {0, 0, h.at.w, h.at.h}, .kind = h.kind}, h.at.x,
                           h.at.y);
}

// The doorway inside an open door; its instance name is the room it leads to.
void defineDoorway(plat::Library& lib, const std::string& className) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.buttonMode = true; };
    cls.draw = [](const Clip&, plat::Painter& p) {
        look::Decor d(p);
        p.rect({0, 0, kWay.w, kWay.h}, Color::rgb(0xFFF3C4, 40), {}, 0, 4);
        d.linear(plat::Painter::rounded({0, 0, kWay.w, kWay.h}, 4), {0, 0}, Color::rgb(0xFFF3C4, 150),
                 {0, kWay.h}, Color::rgb(0xC9A66B, 60));
    };
}

// The boards nailed across door 2, the chain across the exit.
void drawBar(plat::Painter& p, Bar bar) {
    look::Decor d(p);
    if (bar == Bar::Boards) {
        for (int k = 0; k < 2; ++k) {
            double y = kH * (0.34 + 0.16 * k);
            std::vector<plat::Point> board{{-6, y + 8 - 16 * k},
                                           {kW + 6, y - 8 + 16 * k},
                                           {kW + 6, y + 20 + 16 * k},
                                           {-6, y + 36 - 16 * k}};
            d.shadow(board, Color::rgb(0x000000, 90), 5);
            d.polygon(board, Color::rgb(0x9A7246), Color::rgb(0x4A3018), 2);
            d.circle(6, y + 22 - 8 * k, 3, Color::rgb(0x2A2A2A));
            d.circle(kW - 6, y + 10 + 8 * k, 3, Color::rgb(0x2A2A2A));
        }
    } else if (bar == Bar::Chain) {
        for (int k = 0; k < 9; ++k) {
            double x = 4 + k * (kW - 8) / 9, y = kH * 0.46 + (k % 2) * 6;
            d.ellipse({x, y, 20, 13}, {}, Color::rgb(0x9AA3AA), 4);
        }
        d.rect({kW / 2 - 16, kH * 0.5, 32, 30}, Color::rgb(0x8A8E92), Color::rgb(0x3A3E42), 2, 5);
        d.rect({kW / 2 - 10, kH * 0.5 - 12, 20, 16}, {}, Color::rgb(0x9AA3AA), 4, 8);
    } else if (bar == Bar::Dial) {
        // The lock in the next room's wall holds it: a heavy bolt across.
        d.rect({kW * 0.55, kH * 0.5, kW * 0.4, 14}, Color::rgb(0x8A8E92), Color::rgb(0x3A3E42), 2, 4);
    } else if (bar == Bar::Remote) {
        d.rect({kW * 0.46, kH * 0.4, 56, 52}, Color::rgb(0x2E2E32), Color::rgb(0x8A8E92), 2, 6);
        d.circle(kW * 0.46 + 46, kH * 0.4 + 8, 4, Color::rgb(0xE53935));
    }
}

plat::DrawFn drawDoor(Bar bar) {
    return [bar](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        bool open = fc.atEnd();
        double t = fc.stageIndex() < 0 ? double(c.currentFrame() - 1) / (fc.def().opening.frames - 1) : 0;
        scenery::drawPiece(p, "door", kBox, {.open = open});
        if (!open && t < 0.5) drawBar(p, bar);
    };
}

} // namespace

void defineDoors(plat::Library& lib) {
    for (const DoorRow& r : kDoors) {
        std::string doorway = std::string(r.className) + ".doorway";
        defineDoorway(lib, doorway);
        ReactClipSpec s{.flag = r.flag};
        if (r.solvedBy) s.playWhen = r.solvedBy;
        s.opening = {.frames = r.frames};
        s.look.draw = drawDoor(r.bar);
        s.children = {{doorway, r.next, r.frames, r.frames, kWay.x, kWay.y}};
        if (r.item) s.children.push_back(dropArea(lib, r.className, r.bar));
        defineReactClip(lib, r.className, s);
    }

    // The exit: input stays off from its frame 2; 500 ms after frame 84 the level ends.
    plat::Placement exitHit = dropArea(lib, "Symbol5copy8_343", Bar::Chain);
    plat::ClipClass& unused = lib.define("Symbol5copy8_343.main6");
    unused.init = [](Clip& k) { k.visible = false, k.mouseEnabled = false; };
    ExitClipSpec exit{.finalFlag = "item_hitted3", .trigger = Trigger::Drop, .frames = 84, .delayMs = 500};
    exit.look.draw = [](const Clip& c, plat::Painter& p) {
        const auto& fc = static_cast<const FamilyClip&>(c);
        bool open = fc.atEnd();
        if (open) {
            look::Decor(p).linear(plat::Painter::rounded(kWay, 4), {0, kWay.y}, Color::rgb(0xBFE6FF),
                                  {0, kWay.bottom()}, Color::rgb(0x9CD67A));
        }
        scenery::drawPiece(p, "door", kBox, {.open = open});
        if (!open && c.currentFrame() < 40) drawBar(p, Bar::Chain);
    };
    exit.children = {exitHit, {"Symbol5copy8_343.main6", "main6", 1, 84, 0, 0}};
    defineExitClip(lib, "Symbol5copy8_343", exit);
}

} // namespace level09
