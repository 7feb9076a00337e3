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

// The Book: lying shut, it opens on its two pages, which show the six-dial
// safe's code; the book itself takes the press.
void defineBook(plat::Library& lib) {
    OpenerSpec s = OpenerSpec::movefun(3, 11);
    s.caption = "Open it";
    const plat::Rect book{0, 0, 560, 330};
    s.look.w = book.w;
    s.look.h = book.h;
    s.look.draw = [book](const Clip& c, plat::Painter& p) {
        int f = c.currentFrame();
        if (f == 1) return; // the shut book is its press part
        scenery::drawPiece(p, "book", book, {.open = f > 5});
        if (f < 11) return;
        const CycleDialSpec& safe = dialLock("rahrt_193");
        look::Decor d(p);
        // Each page's heading and three dials about its middle.
        d.text({10, 40, book.w / 2 - 20, 30}, "The safe's", 22, look::kDark);
        d.text({book.w / 2 + 10, 40, book.w / 2 - 20, 30}, "six dials", 22, look::kDark);
        for (size_t k = 0; k < safe.answer.size(); ++k) {
            double cx = book.w * (k < 3 ? 0.26 : 0.74) + (static_cast<double>(k % 3) - 1) * 72;
            look::dialFace(p, cx, book.h / 2 + 10, 30, dialSymbol(safe, safe.answer[k]));
        }
    };
    defineOpener(lib, "thirdOpener", std::move(s));
    drawnPart(lib, "thirdOpener", 1,
              [book](const Clip&, plat::Painter& p) { scenery::drawPiece(p, "book", book); });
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

void drawnPart(plat::Library& lib, const std::string& cls, int stages, plat::DrawFn draw) {
    for (plat::Placement& part : lib.extend(cls).children)
        if (part.name == "mc") part.x = part.y = 0;
    for (int k = 1; k <= stages; ++k)
        lib.extend(cls + ".mc" + std::to_string(k)).draw = draw;
}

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
