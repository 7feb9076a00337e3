// The launcher's clip classes: its screens, buttons, panels and the loading
// cover, each drawing itself from its state.

#include "launcher/main.h"

#include "engine/scenery.h"
#include "platform/stage.h"

#include <cmath>

namespace launcher {

using plat::Align;
using plat::Clip;
using plat::ClipClass;
using plat::ClipPtr;
using plat::Color;
using plat::Painter;
using plat::Placement;
using plat::Rect;

namespace {

constexpr double W = plat::kStageWidth;
constexpr double H = plat::kStageHeight;

namespace colour {
constexpr Color night = Color::rgb(0x111A2C);
constexpr Color dusk = Color::rgb(0x1C2A45);
constexpr Color floor = Color::rgb(0x0B1220);
constexpr Color panel = Color::rgb(0x22324F);
constexpr Color panelEdge = Color::rgb(0x3E5A86);
constexpr Color gold = Color::rgb(0xF2B84B);
constexpr Color text = Color::rgb(0xF5F1E8);
constexpr Color muted = Color::rgb(0x9AA7BD);
constexpr Color green = Color::rgb(0x37A866);
constexpr Color red = Color::rgb(0xC8524C);
constexpr Color blue = Color::rgb(0x3C6FB4);
constexpr Color slate = Color::rgb(0x33425C);
constexpr Color tile = Color::rgb(0x2C4468);
constexpr Color tileDone = Color::rgb(0x245C45);
constexpr Color tileOff = Color::rgb(0x3A3E45);
constexpr Color shadow = Color::rgb(0x000000, 90);
} // namespace colour

// The room every launcher screen stands in: a drawn living room filling the
// stage, with a window, a bookcase, a door and its rug; takes no press.
void paintBackdrop(Painter& p) {
    namespace sc = engine::scenery;
    p.rect({0, 0, W, H}, colour::night); // the screen takes the press (the splash is skipped by one)
    sc::drawPageRoom(p, {0, 0, W, H}, sc::theme("living"));
}

// A dark plate for words standing on the room.
void paintPlate(Painter& p, Rect box) {
    p.rect({box.x + 3, box.y + 5, box.w, box.h}, colour::shadow, {}, 0, 18).hit = false;
    p.rect(box, Color::rgb(0x111A2C, 215), Color::rgb(0xF2B84B, 90), 1.5, 18).hit = false;
}

// A dimmed stage with a framed panel, for the yes/no and menu panels.
void paintDialog(Painter& p, Rect box, const std::string& title) {
    p.rect({0, 0, W, H}, Color::rgb(0x000000, 165));
    p.rect({box.x + 6, box.y + 10, box.w, box.h}, colour::shadow, {}, 0, 26).hit = false;
    p.rect(box, colour::panel, colour::gold, 3, 26);
    p.text({box.x, box.y + 22, box.w, 56}, title, 36, colour::text, Align::Center, true);
}

struct ButtonLook {
    double w = 200, h = 64;
    Color fill = colour::blue;
    std::string caption;
    std::string icon;
    double fontSize = 30;
};

void paintButton(Painter& p, const ButtonLook& look, bool disabled) {
    Color fill = disabled ? colour::tileOff : look.fill;
    Color edge = disabled ? Color::rgb(0x4B5058) : Color::rgb(0xFFFFFF, 70);
    Color ink = disabled ? Color::rgb(0x7D828A) : colour::text;
    double r = std::min(look.h / 2, 18.0);
    p.rect({4, 6, look.w, look.h}, colour::shadow, {}, 0, r).hit = false;
    p.rect({0, 0, look.w, look.h}, fill, edge, 2, r);
    p.rect({6, 4, look.w - 12, look.h * 0.42}, Color::rgb(0xFFFFFF, disabled ? 8 : 26), {}, 0, r - 4).hit =
        false;
    if (look.icon.empty()) {
        p.text({0, 0, look.w, look.h}, look.caption, look.fontSize, ink, Align::Center, true).hit = false;
        return;
    }
    double iconSize = look.h * 0.58;
    if (look.caption.empty()) {
        p.picture({(look.w - iconSize) / 2, (look.h - iconSize) / 2, iconSize, iconSize}, look.icon).hit =
            false;
        return;
    }
    p.picture({look.h * 0.32, (look.h - iconSize) / 2, iconSize, iconSize}, look.icon).hit = false;
    double textX = look.h * 0.32 + iconSize + 6;
    p.text({textX, 0, look.w - textX - look.h * 0.3, look.h}, look.caption, look.fontSize, ink, Align::Center,
           true)
        .hit = false;
}

ClipClass& defineButton(plat::Library& lib, const std::string& name, ButtonLook look) {
    ClipClass& c = lib.define(name);
    c.draw = [look](const Clip& self, Painter& p) { paintButton(p, look, self.var("disabled").asBool()); };
    return c;
}

// Where level button n stands: the same six places on every page.
Rect levelTilePlace(int n) {
    int i = (n - 1) % kLevelsPerPage;
    int col = i % 3, row = i / 3;
    return {210.0 + col * 300.0, 132.0 + row * 236.0, 260, 196};
}

void paintLevelTile(const Clip& self, Painter& p) {
    const double w = 260, h = 196;
    int num = self.var("num").asInt();
    bool done = self.var("done").asBool();
    bool avail = self.var("avail").asBool();
    Color fill = !avail ? colour::tileOff : done ? colour::tileDone : colour::tile;
    Color edge = !avail ? Color::rgb(0x50555D) : done ? Color::rgb(0x5BD08C) : colour::panelEdge;
    p.rect({6, 8, w, h}, colour::shadow, {}, 0, 22).hit = false;
    p.rect({0, 0, w, h}, fill, edge, 3, 22);
    p.rect({8, 6, w - 16, 70}, Color::rgb(0xFFFFFF, avail ? 18 : 6), {}, 0, 16).hit = false;
    p.text({0, 14, w, 112}, std::to_string(num), 86, avail ? colour::text : Color::rgb(0x80858D),
           Align::Center, true)
        .hit = false;
    if (!avail) {
        p.picture({w - 54, 12, 40, 40}, "🔒").hit = false;
        p.text({0, 132, w, 44}, "Unavailable", 26, Color::rgb(0x9A9FA6)).hit = false;
    } else if (done) {
        p.picture({w - 56, 10, 44, 44}, "✅").hit = false;
        p.text({0, 132, w, 44}, "Completed", 26, Color::rgb(0xC9F5DA), Align::Center, true).hit = false;
    } else {
        p.picture({w - 54, 12, 40, 40}, "🚪").hit = false;
        p.text({0, 132, w, 44}, "Play", 26, colour::gold, Align::Center, true).hit = false;
    }
}

// The links to other games: two rows of two in the title page's corner.
constexpr double kLinkW = 230, kLinkH = 84, kLinkGap = 10;
constexpr double kLinksX = W - 2 * kLinkW - kLinkGap - 36, kLinksY = H - 2 * kLinkH - kLinkGap - 24;

void paintLinkButton(const Clip& self, Painter& p) {
    const double w = kLinkW, h = kLinkH, size = 22;
    const Rect caption{76, 10, w - 88, h - 20};
    p.rect({4, 6, w, h}, colour::shadow, {}, 0, 18).hit = false;
    p.rect({0, 0, w, h}, colour::slate, colour::panelEdge, 2, 18);
    p.picture({14, 16, 52, 52}, self.var("icon").asText()).hit = false;
    // A title from the settings file is cut to the button's two lines before it is laid out.
    std::string title = fitTitle(self.var("caption").asText(), caption.w, size, 2);
    p.text(caption, title, size, colour::text, Align::Left, true).hit = false;
}

// The three bars of the menu button, on a dark rounded square.
void paintMenuButton(Painter& p) {
    p.rect({0, 0, 52, 52}, Color::rgb(0x0B1220, 190), Color::rgb(0xFFFFFF, 120), 2, 12);
    for (int i = 0; i < 3; ++i)
        p.rect({13, 15.0 + i * 9.0, 26, 4}, colour::text, {}, 0, 2).hit = false;
}

// The loading cover: a ring of dots, one lit dot running round, frame by frame.
constexpr int kLoaderFrames = 12;
void paintLoader(const Clip& self, Painter& p) {
    p.rect({0, 0, W, H}, Color::rgb(0x0B1220));
    int lit = self.currentFrame() - 1;
    for (int i = 0; i < kLoaderFrames; ++i) {
        double a = 2 * M_PI * i / kLoaderFrames - M_PI / 2;
        int behind = (lit - i + kLoaderFrames) % kLoaderFrames;
        uint8_t alpha = uint8_t(std::max(40, 255 - behind * 36));
        p.circle(640 + 46 * std::cos(a), 320 + 46 * std::sin(a), 8, Color::rgb(0xF2B84B, alpha)).hit = false;
    }
    p.text({0, 390, W, 50}, "Loading…", 30, colour::text).hit = false;
}

void placeButton(ClipClass& screen, int frame, const std::string& cls, const std::string& name, double x,
                 double y) {
    screen.children.push_back(Placement{cls, name, frame, frame, x, y});
}

} // namespace

void Main::defineClasses() {
    plat::Library& lib = library_;

    // -------------------------------------------------------- splash
    ClipClass& splash = lib.define("splashMc");
    splash.draw = [](const Clip&, Painter& p) {
        paintBackdrop(p);
        paintPlate(p, {520, 636, 240, 48});
        p.text({520, 640, 240, 40}, "Tap to skip", 22, colour::text).hit = false;
    };
    ClipClass& splashArt = lib.define("splashArtMc");
    splashArt.draw = [](const Clip&, Painter& p) {
        paintPlate(p, {330, 150, 620, 320});
        p.picture({565, 170, 150, 150}, "🚪").hit = false;
        p.text({330, 350, 620, 90}, "Escape Rooms", 76, colour::gold, Align::Center, true).hit = false;
    };
    splash.children = {{"splashArtMc", "splashArt", 1, 1, 0, 0}};

    // -------------------------------------------------------- title page
    ClipClass& title = lib.define("titleMc");
    title.draw = [](const Clip&, Painter& p) {
        paintBackdrop(p);
        paintPlate(p, {300, 90, 680, 280});
        p.picture({580, 104, 120, 120}, "🚪").hit = false;
        p.text({303, 229, 680, 86}, "Escape Rooms", 68, Color::rgb(0x000000, 140), Align::Center, true).hit =
            false;
        p.text({300, 225, 680, 86}, "Escape Rooms", 68, colour::gold, Align::Center, true).hit = false;
        p.text({300, 316, 680, 40}, "Thirty rooms, thirty ways out. Find them all.", 24, colour::text).hit =
            false;
        // The links to other games in the corner, away from Play.
        paintPlate(p, {kLinksX - 14, kLinksY - 50, 2 * kLinkW + kLinkGap + 28, 2 * kLinkH + kLinkGap + 64});
        p.text({kLinksX, kLinksY - 46, 2 * kLinkW + kLinkGap, 36}, "More games", 22, colour::text,
               Align::Center, true)
            .hit = false;
    };
    defineButton(lib, "playBtn", {300, 96, colour::green, "Play", "▶️", 44});
    defineButton(lib, "quitBtn", {132, 54, colour::red, "Quit", "", 26});
    ClipClass& link = lib.define("linkButton");
    link.draw = paintLinkButton;

    // The line that tells the player that progress cannot be saved, and why.
    ClipClass& saveNotice = lib.define("saveNoticeMc");
    saveNotice.draw = [](const Clip& self, Painter& p) {
        p.rect({0, 0, 800, 44}, Color::rgb(0x3A1F1C, 235), colour::gold, 2, 14);
        p.picture({12, 7, 30, 30}, "⚠️").hit = false;
        p.text({50, 0, 740, 44}, self.var("text").asText(), 20, colour::text, Align::Left, true).hit = false;
    };
    saveNotice.init = [](Clip& c) { c.visible = false; };

    ClipClass& quitPanel = lib.define("quitPanelMc");
    quitPanel.draw = [](const Clip&, Painter& p) {
        paintDialog(p, {390, 210, 500, 300}, "Leave the game?");
        p.picture({600, 290, 80, 80}, "🚪").hit = false;
    };
    quitPanel.init = [](Clip& c) { c.visible = false; };
    defineButton(lib, "yesBtn", {190, 66, colour::red, "Yes, quit", "", 28});
    defineButton(lib, "noBtn", {190, 66, colour::green, "No", "", 28});
    quitPanel.children = {{"yesBtn", "yesbtn", 1, 1, 430, 400}, {"noBtn", "nobtn", 1, 1, 660, 400}};

    // -------------------------------------------------------- level select
    ClipClass& levelPage = lib.define("levelPageMc");
    levelPage.draw = [this](const Clip&, Painter& p) {
        paintBackdrop(p);
        paintPlate(p, {400, 30, 480, 82});
        p.text({400, 36, 480, 70}, "Choose a room", 52, colour::gold, Align::Center, true).hit = false;
        paintPlate(p, {500, 596, 280, 84});
        for (int i = 1; i <= kPageCount; ++i) {
            bool here = i == page_;
            p.circle(640 + (i - 3) * 34.0, 616, here ? 10 : 7, here ? colour::gold : colour::slate).hit =
                false;
        }
        p.text({0, 636, W, 40}, "Page " + std::to_string(page_) + " of " + std::to_string(kPageCount), 24,
               colour::text)
            .hit = false;
    };
    ClipClass& tileClass = lib.define("levelBtn");
    tileClass.draw = paintLevelTile;
    defineButton(lib, "prevBtn", {110, 110, colour::blue, "◀", "", 52});
    defineButton(lib, "nextBtn", {110, 110, colour::blue, "▶", "", 52});
    defineButton(lib, "backBtn", {180, 60, colour::slate, "◀ Title", "", 26});

    // -------------------------------------------------------- host screen
    ClipClass& holder = lib.define("holderMc");
    holder.draw = [](const Clip&, Painter& p) { p.rect({0, 0, W, H}, Color::rgb(0x000000)).hit = false; };
    ClipClass& loader = lib.define("loaderMc", kLoaderFrames);
    loader.draw = paintLoader;
    ClipClass& menuBtn = lib.define("menuBtn");
    menuBtn.draw = [](const Clip&, Painter& p) { paintMenuButton(p); };
    ClipClass& menuPanel = lib.define("menuPanelMc");
    menuPanel.draw = [](const Clip&, Painter& p) { paintDialog(p, {440, 150, 400, 385}, "Paused"); };
    menuPanel.init = [](Clip& c) { c.visible = false; };
    defineButton(lib, "resumeBtn", {300, 72, colour::green, "Resume", "▶️", 30});
    defineButton(lib, "toLevelBtn", {300, 72, colour::blue, "Level select", "🔢", 28});
    defineButton(lib, "toTitleBtn", {300, 72, colour::slate, "Title", "🏠", 30});
    menuPanel.children = {{"resumeBtn", "resumebtn", 1, 1, 490, 250},
                          {"toLevelBtn", "tolevelbtn", 1, 1, 490, 340},
                          {"toTitleBtn", "totitlebtn", 1, 1, 490, 430}};

    // -------------------------------------------------------- the launcher clip
    ClipClass& main = lib.define("launcherMc", 4);
    main.labels = {{1, "splash"}, {2, "mainpage"}, {3, "level"}, {4, "game"}};

    placeButton(main, 1, "splashMc", "splashMc", 0, 0);

    placeButton(main, 2, "titleMc", "titleMc", 0, 0);
    placeButton(main, 2, "playBtn", "playbtn", 490, 392);
    placeButton(main, 2, "quitBtn", "quitbtn", 1124, 24);
    const char* links[] = {"devbtn", "game1btn", "game2btn", "game3btn"};
    for (int i = 0; i < 4; ++i)
        placeButton(main, 2, "linkButton", links[i], kLinksX + (i % 2) * (kLinkW + kLinkGap),
                    kLinksY + (i / 2) * (kLinkH + kLinkGap));
    placeButton(main, 2, "saveNoticeMc", "saveNotice", 240, 668);
    placeButton(main, 2, "quitPanelMc", "quitPanel", 0, 0);

    placeButton(main, 3, "levelPageMc", "levelPage", 0, 0);
    for (int n = 1; n <= kLevelCount; ++n) {
        Rect r = levelTilePlace(n);
        placeButton(main, 3, "levelBtn", "lev" + std::to_string(n), r.x, r.y);
    }
    placeButton(main, 3, "prevBtn", "prevbtn", 56, 288);
    placeButton(main, 3, "nextBtn", "nextbtn", 1114, 288);
    placeButton(main, 3, "backBtn", "backbtn", 30, 30);

    placeButton(main, 4, "holderMc", "gameHolder", 0, 0);
    placeButton(main, 4, "loaderMc", "LoaderAnim", 0, 0);
    placeButton(main, 4, "menuBtn", "menubtn", 1216, 12);
    placeButton(main, 4, "menuPanelMc", "menuPanel", 0, 0);

    main.scripts[1] = [this](Clip& c) {
        c.stop();
        ClipPtr sp = c.child("splashMc");
        if (!sp) return;
        if (ClipPtr art = sp->child("splashArt")) {
            art->alpha = 0;
            stage_.tween(*art, {.alpha = 1.0, .ms = 700});
        }
        sp->on(plat::EventType::Press, "skipfun", [this](plat::Event&) { gotoTitlefn(); });
        sp->after(kSplashMs, [this] { gotoTitlefn(); });
    };
    main.scripts[2] = [this](Clip& c) {
        c.stop();
        wireTitle(c);
    };
    main.scripts[3] = [this](Clip& c) {
        c.stop();
        wireLevelSelect(c);
    };
    main.scripts[4] = [this](Clip& c) {
        c.stop();
        wireHost(c);
    };
}

} // namespace launcher
