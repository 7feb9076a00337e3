// The three openers (cabinet, book, cupboard), the pick-ups that stand on
// scene frames, the look-only copies the rooms show of them, and the two
// one-frame pick-up clips (chest, plant pot).

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

const ScenePickUp kScenePickUps[7] = {
    {1, "button_taken1", "pickObject1", "copyObject1"},
    {3, "button_taken3", "pickObject3", "copyObject3"},
    {8, "book_taken", "pickBook", "copyBook"},
    {14, "rope_taken", "pickRope", "copyRope"},
    {18, "cbutton_taken2", "pickRedButton", "copyRedButton"},
    {21, "wood_taken", "pickWood", "copyWood"},
    {22, "hpiece_taken", "pickHammerPart", "copyHammerPart"},
};

namespace look {

void dialFace(plat::Painter& p, double cx, double cy, double r, const std::string& symbol, Color rim) {
    p.circle(cx, cy, r, kPaper, rim, 4).hit = false;
    p.text({cx - r, cy - r, 2 * r, 2 * r}, symbol, r, kDark, plat::Align::Center, true).hit = false;
}

void caption(plat::Painter& p, double w, double h, const std::string& text) {
    if (text.empty()) return;
    p.rect({-10, h + 6, w + 20, 26}, Color::rgb(0x000000, 120), {}, 0, 13).hit = false;
    p.text({-10, h + 6, w + 20, 26}, text, 17, kInk).hit = false;
}

void progress(plat::Painter& p, double x, double y, double w, int frame, int from, int to) {
    double t = to > from ? std::clamp(double(frame - from) / (to - from), 0.0, 1.0) : 1;
    p.rect({x, y, w, 10}, Color::rgb(0x000000, 120), {}, 0, 5).hit = false;
    p.rect({x, y, w * t, 10}, Color::rgb(0xF5C451), {}, 0, 5).hit = false;
}

} // namespace look

namespace {

// An opener drawn as a piece of furniture that swings open.
struct OpenerLook {
    double w, h;
    std::string closed, open, caption;
};

plat::DrawFn openerDraw(OpenerLook lk, int frames) {
    return [lk, frames](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        p.rect({0, 0, lk.w, lk.h}, look::kWood, look::kWoodEdge, 4, 12);
        double s = std::min(lk.w, lk.h) * 0.55;
        if (f == frames) {
            p.rect({12, 12, lk.w - 24, lk.h - 24}, Color::rgb(0x140F0A), Color::rgb(0x8D6E4A), 2, 8).hit =
                false;
            p.picture({lk.w - 52, 10, 40, 40}, lk.open).hit = false;
        } else {
            p.picture({(lk.w - s) / 2, (lk.h - s) / 2 + 10, s, s}, lk.closed).hit = false;
            if (f > 1) look::progress(p, 16, lk.h - 22, lk.w - 32, f, 1, frames);
        }
        look::caption(p, lk.w, lk.h, f == frames ? lk.caption + ": open" : lk.caption);
    };
}

void defineCabinet(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(1, 11);
    s.caption = "Turn the knob";
    s.opening.rewards = {{.pickUp = {.item = 2, .flag = "button_taken2"}, .x = 130, .y = 120}};
    s.look.draw = openerDraw({260, 230, "🗄️", "🗄️", "Small cabinet"}, 11);
    defineOpener(lib, "ewhaer_191", std::move(s));
}

void defineCupboard(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(4, 11);
    s.caption = "Pull the handle";
    s.opening.rewards = {{.pickUp = {.item = 19, .flag = "cbutton_taken3"}, .x = 130, .y = 120}};
    s.look.draw = openerDraw({260, 230, "🚪", "🚪", "Cupboard"}, 11);
    defineOpener(lib, "trjrsy_208", std::move(s));
}

// The Book: its cover opens on two pages that show the six-dial safe's code.
void defineBook(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(3, 11);
    s.caption = "Open the cover";
    const double w = 560, h = 330;
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        if (f < 11) {
            p.rect({w / 2 - 150, 0, 300, h}, Color::rgb(0xB71C1C), Color::rgb(0x4A0A0A), 4, 10);
            p.picture({w / 2 - 90, 70, 180, 180}, "📕").hit = false;
            if (f > 1) look::progress(p, w / 2 - 130, h - 24, 260, f, 1, 11);
            look::caption(p, w, h, "The Book");
            return;
        }
        p.rect({0, 0, w / 2, h}, look::kPaper, Color::rgb(0x8A6A3A), 3, 8);
        p.rect({w / 2, 0, w / 2, h}, look::kPaper, Color::rgb(0x8A6A3A), 3, 8);
        p.line({w / 2, 6}, {w / 2, h - 6}, Color::rgb(0x8A6A3A), 3).hit = false;
        p.text({0, 14, w, 30}, "The six dials of the safe:", 20, look::kDark).hit = false;
        const char* code[] = {"2", "3", "1", "5", "3", "4"};
        for (int k = 0; k < 6; ++k) {
            double cx = (k < 3 ? 50 : w / 2 + 50) + (k % 3) * 85 + 10;
            look::dialFace(p, cx, h / 2 + 10, 36, code[k]);
        }
        look::caption(p, w, h, "The Book: open");
    };
    defineOpener(lib, "thirdOpener", std::move(s));
}

// A look-only picture of a pick-up in the room: no input, never armed.
void defineCopy(plat::Library& lib, const ScenePickUp& pu) {
    std::string part = std::string(pu.copyClass) + ".part";
    plat::ClipClass& pc = lib.define(part);
    int item = pu.item;
    pc.init = [](Clip& k) { k.mouseEnabled = false; };
    pc.draw = [item](const Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<Clip&>(c));
        if (g) p.picture({-22, -22, 44, 44}, g->config().emojiOf(item)).hit = false;
    };
    plat::ClipClass& holder = lib.define(pu.copyClass);
    holder.init = [](Clip& k) { k.mouseEnabled = false, k.mouseChildren = false; };
    holder.children = {{part, "pt" + std::to_string(item), 1, 1, 0, 0}};
}

// A pick-up clip of one frame that draws the furniture holding its part.
void definePickUpClip(plat::Library& lib, const std::string& cls, int item, const std::string& flag,
                      std::string furniture, std::string caption) {
    definePickUp(lib, cls, {.item = item, .flag = flag});
    plat::ClipClass& holder = lib.define(cls);
    holder.children[0].x = 150;
    holder.children[0].y = 70;
    holder.draw = [furniture, caption](const Clip&, plat::Painter& p) {
        p.picture({40, 90, 220, 220}, furniture).hit = false;
        look::caption(p, 300, 310, caption);
    };
}

} // namespace

void defineOpeners(plat::Library& lib) {
    defineCabinet(lib);
    defineCupboard(lib);
    defineBook(lib);
    for (const ScenePickUp& pu : kScenePickUps) {
        definePickUp(lib, pu.holderClass, {.item = pu.item, .flag = pu.flag});
        defineCopy(lib, pu);
    }
    definePickUpClip(lib, "Symbol26_41", 4, "button_taken4", "🧳", "Chest");
    definePickUpClip(lib, "rhed_203", 11, "tree_taken", "🪴", "Plant pot");
}

} // namespace level06
