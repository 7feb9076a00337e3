// The three openers (cabinet, book, cupboard), the pick-ups that stand on
// scene frames, the look-only copies the rooms show of them, and the two
// one-frame pick-up clips (chest, plant pot).

#include "levels/level06/level.h"

namespace level06 {

using namespace engine;
using plat::Clip;
using plat::Color;

const kit::ScenePickUp kScenePickUps[7] = {
    {.item = 1, .holderClass = "pickObject1", .copyClass = "copyObject1", .lying = true},
    {.item = 3, .holderClass = "pickObject3", .copyClass = "copyObject3", .lying = true},
    {.item = 8, .holderClass = "pickBook", .copyClass = "copyBook", .lying = true},
    {.item = 14, .holderClass = "pickRope", .copyClass = "copyRope", .lying = true},
    {.item = 18, .holderClass = "pickRedButton", .copyClass = "copyRedButton", .lying = true},
    {.item = 21, .holderClass = "pickWood", .copyClass = "copyWood", .lying = true},
    {.item = 22, .holderClass = "pickHammerPart", .copyClass = "copyHammerPart", .lying = true},
};

const kit::ScenePickUp& scenePickUp(int item) {
    return kit::pickUpOf(kScenePickUps, item);
}

namespace {

// The cabinet and the cupboard are drawn as the pieces they are; their
// rewards lie inside once they stand open.
void defineCabinet(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(1, 11);
    s.caption = "Turn the knob";
    s.opening.rewards = {Reward::of(2, 0, 0)};
    plat::Rect near = kit::nearBox({.kind = "cabinet"});
    s.look = {.w = near.w, .h = near.h, .piece = "cabinet"};
    defineOpener(lib, "ewhaer_191", std::move(s));
}

void defineCupboard(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(4, 11);
    s.caption = "Pull the handle";
    s.opening.rewards = {Reward::of(19, 0, 0)};
    plat::Rect near = kit::nearBox({.kind = "cupboard"});
    s.look = {.w = near.w, .h = near.h, .piece = "cupboard"};
    defineOpener(lib, "trjrsy_208", std::move(s));
}

// The Book: its cover opens on two pages that show the six-dial safe's code.
void defineBook(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(3, 11);
    s.caption = "Open it";
    const double w = 560, h = 330;
    s.look.draw = [w, h](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        look::Decor d(p);
        if (f < 11) {
            // The closed book lying on the table: a leather cover, a gilt border, its page edges.
            double x = w / 2 - 150, t = double(f - 1) / 10;
            p.rect({x, 0, 300, h}, Color::rgb(0x000000, 1));
            d.rect({x + 10, 12, 292, h - 12}, Color::rgb(0x000000, 60), {}, 0, 12);
            d.rect({x + 6, 6, 288, h - 16}, Color::rgb(0xF3EAD3), Color::rgb(0xC8B48A), 1, 6);
            p.linear(plat::Painter::corners({x, 0, 290 * (1 - 0.5 * t), h - 14}), {x, 0},
                     Color::rgb(0xA3262A), {x + 290, h}, Color::rgb(0x5E1114))
                .hit = false;
            d.rect({x, 0, 26, h - 14}, Color::rgb(0x4A0A0E), {}, 0, 4);
            d.rect({x + 44, 22, 290 * (1 - 0.5 * t) - 66, h - 58}, {}, Color::rgb(0xD9A94A), 3, 6);
            return;
        }
        // Open: two pages, the safe's six dials drawn across them.
        p.rect({0, 0, w, h}, look::kPaper, Color::rgb(0x8A6A3A), 3, 8);
        d.line({w / 2, 6}, {w / 2, h - 6}, Color::rgb(0x8A6A3A), 3);
        d.text({0, 20, w / 2, 30}, "The safe's", 22, look::kDark);
        d.text({w / 2, 20, w / 2, 30}, "six dials", 22, look::kDark);
        const CycleDialSpec& safe = dialLock("rahrt_193");
        for (size_t k = 0; k < safe.answer.size(); ++k) {
            double cx = (k < 3 ? 50 : w / 2 + 50) + static_cast<double>(k % 3) * 85 + 10;
            look::dialFace(p, cx, h / 2 + 10, 36, dialSymbol(safe, safe.answer[k]));
        }
    };
    defineOpener(lib, "thirdOpener", std::move(s));
}

// A pick-up clip of one frame: the piece that holds its part, drawn open,
// the part lying inside it.
void definePickUpClip(plat::Library& lib, const std::string& cls, int item, std::string kind,
                      plat::Rect box) {
    definePickUp(lib, cls, {.item = item, .lying = true});
    plat::ClipClass& holder = lib.extend(cls);
    plat::Rect in = scenery::inside(kind, box);
    holder.children[0].x = in.x + in.w / 2;
    holder.children[0].y = in.bottom() - 36;
    holder.draw = [kind, box](const Clip&, plat::Painter& p) {
        scenery::drawPiece(p, kind, box, {.open = true, .full = false});
    };
}

} // namespace

void defineOpeners(plat::Library& lib) {
    defineCabinet(lib);
    defineCupboard(lib);
    defineBook(lib);
    for (const kit::ScenePickUp& pu : kScenePickUps)
        kit::defineScenePickUp(lib, pu);
    definePickUpClip(lib, "Symbol26_41", 4, "chest", {0, 0, 400, 330});
    definePickUpClip(lib, "rhed_203", 11, "flowerpot", {0, 0, 260, 330});
}

} // namespace level06
