// The three openers (cabinet, book, cupboard), the pick-ups that stand on
// scene frames, the look-only copies the rooms show of them, and the two
// one-frame pick-up clips (chest, plant pot).

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

const kit::ScenePickUp kScenePickUps[7] = {
    {1, "pickObject1", "copyObject1"},
    {3, "pickObject3", "copyObject3"},
    {8, "pickBook", "copyBook"},
    {14, "pickRope", "copyRope"},
    {18, "pickRedButton", "copyRedButton"},
    {21, "pickWood", "copyWood"},
    {22, "pickHammerPart", "copyHammerPart"},
};

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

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
            look::Decor(p).rect({12, 12, lk.w - 24, lk.h - 24}, Color::rgb(0x140F0A), Color::rgb(0x8D6E4A), 2,
                                8);
            look::Decor(p).picture({lk.w - 52, 10, 40, 40}, lk.open);
        } else {
            look::Decor(p).picture({(lk.w - s) / 2, (lk.h - s) / 2 + 10, s, s}, lk.closed);
            if (f > 1) look::progress(p, 16, lk.h - 22, lk.w - 32, f, 1, frames);
        }
        look::caption(p, lk.w, lk.h, f == frames ? lk.caption + ": open" : lk.caption);
    };
}

void defineCabinet(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(1, 11);
    s.caption = "Turn the knob";
    s.opening.rewards = {Reward::of(2, 130, 120)};
    s.look.draw = openerDraw({260, 230, "🗄️", "🗄️", "Small cabinet"}, 11);
    defineOpener(lib, "ewhaer_191", std::move(s));
}

void defineCupboard(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(4, 11);
    s.caption = "Pull the handle";
    s.opening.rewards = {Reward::of(19, 130, 120)};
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
            look::Decor(p).picture({w / 2 - 90, 70, 180, 180}, "📕");
            if (f > 1) look::progress(p, w / 2 - 130, h - 24, 260, f, 1, 11);
            look::caption(p, w, h, "The Book");
            return;
        }
        p.rect({0, 0, w / 2, h}, look::kPaper, Color::rgb(0x8A6A3A), 3, 8);
        p.rect({w / 2, 0, w / 2, h}, look::kPaper, Color::rgb(0x8A6A3A), 3, 8);
        look::Decor(p).line({w / 2, 6}, {w / 2, h - 6}, Color::rgb(0x8A6A3A), 3);
        look::Decor(p).text({0, 14, w, 30}, "The six dials of the safe:", 20, look::kDark);
        const CycleDialSpec& safe = dialLock("rahrt_193");
        for (size_t k = 0; k < safe.answer.size(); ++k) {
            double cx = (k < 3 ? 50 : w / 2 + 50) + static_cast<double>(k % 3) * 85 + 10;
            look::dialFace(p, cx, h / 2 + 10, 36, dialSymbol(safe, safe.answer[k]));
        }
        look::caption(p, w, h, "The Book: open");
    };
    defineOpener(lib, "thirdOpener", std::move(s));
}

// A pick-up clip of one frame that draws the furniture holding its part.
void definePickUpClip(plat::Library& lib, const std::string& cls, int item, std::string furniture,
                      std::string caption) {
    definePickUp(lib, cls, {.item = item});
    plat::ClipClass& holder = lib.extend(cls);
    holder.children[0].x = 150;
    holder.children[0].y = 70;
    holder.draw = [furniture, caption](const Clip&, plat::Painter& p) {
        look::Decor(p).picture({40, 90, 220, 220}, furniture);
        look::caption(p, 300, 310, caption);
    };
}

} // namespace

void defineOpeners(plat::Library& lib) {
    defineCabinet(lib);
    defineCupboard(lib);
    defineBook(lib);
    for (const kit::ScenePickUp& pu : kScenePickUps)
        kit::defineScenePickUp(lib, pu);
    definePickUpClip(lib, "Symbol26_41", 4, "🧳", "Chest");
    definePickUpClip(lib, "rhed_203", 11, "🪴", "Plant pot");
}

} // namespace level06
