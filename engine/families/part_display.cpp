#include "engine/families/part_display.h"

#include "engine/families/staged_clip.h"
#include "engine/game_mc.h"

#include <algorithm>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

void definePieceDisplay(plat::Library& lib, const std::string& className, PieceDisplaySpec def) {
    if (def.completion == PieceCompletion::GiveItem && def.give.part.empty()) def.give.part = "mc";
    auto shared = std::make_shared<const PieceDisplaySpec>(def);
    size_t n = def.pieceFlags.size();
    double size = def.pieceSize, gap = 10;
    double w = gap + n * (size + gap), h = size + 2 * gap;
    std::string pieceClass = className + ".piece";
    plat::ClipClass& piece = lib.define(pieceClass);
    piece.draw = [shared, size](const Clip& c, plat::Painter& p) {
        size_t k = static_cast<size_t>(std::atoi(c.name.c_str() + shared->partPrefix.size()));
        std::string e = k >= 1 && k <= shared->emojis.size() ? shared->emojis[k - 1] : "🧩";
        p.picture({0, 0, size, size}, e);
    };
    // A looping display runs over two frames, each showing the same parts; an
    // opening display over its run; a display with run frames plays them through
    // from frame 2 and comes round to frame 1 again.
    bool opens = def.completion == PieceCompletion::OpenPart;
    int frames = opens ? std::max(2, def.openFrames) : def.loops ? 2 : 1 + std::max(0, def.runFrames);
    plat::ClipClass& cls = lib.define(className, frames);
    for (size_t k = 0; k < n; ++k)
        cls.children.push_back({k < def.pieceClasses.size() ? def.pieceClasses[k] : pieceClass,
                                def.partPrefix + std::to_string(k + 1), 1, frames, gap + k * (size + gap),
                                gap});
    cls.children.insert(cls.children.end(), def.children.begin(), def.children.end());
    if (def.completion == PieceCompletion::GiveItem) {
        definePickUp(lib, className + ".give", def.give);
        cls.children.push_back({className + ".give.part", def.give.part, 1, frames, w + 50, h / 2});
    }
    if (opens) {
        std::string button = className + ".open";
        plat::ClipClass& b = lib.define(button);
        b.draw = [](const Clip&, plat::Painter& p) {
            p.rect({0, 0, 120, 56}, Color::rgb(0xF5C451), Color::rgb(0x6B4F2A), 3, 12);
            p.text({0, 0, 120, 56}, "Press", 22, Color::rgb(0x2A1A0A), plat::Align::Center, true).hit = false;
        };
        cls.children.push_back({button, def.openPart, 1, 1, w + 30, (h - 56) / 2});
    }
    cls.draw = [shared, w, h, size, gap](const Clip&, plat::Painter& p) {
        look::board(p, w, h, false);
        for (size_t k = 0; k < shared->pieceFlags.size(); ++k)
            p.rect({gap + k * (size + gap), gap, size, size}, Color::rgb(0x000000, 0), Color::rgb(0x55606E),
                   2, 6)
                .hit = false;
        look::caption(p, w, h, shared->caption);
    };
    auto script = [shared](Clip& c) {
        if (!shared->loops) c.stop();
        GameMc* g = gameOf(c);
        if (!g) return;
        if (shared->completion == PieceCompletion::OpenPart && g->flag(shared->completeFlag)) {
            c.gotoAndStop(c.totalFrames());
            return;
        }
        bool all = true;
        for (size_t k = 0; k < shared->pieceFlags.size(); ++k) {
            bool has = g->flag(shared->pieceFlags[k]);
            all = all && has;
            if (ClipPtr part = c.child(shared->partPrefix + std::to_string(k + 1))) part->visible = has;
        }
        // A looping display stores its flag once, not on every frame.
        if (shared->completion == PieceCompletion::StoreFlag && all && !shared->completeFlag.empty() &&
            !(shared->loops && g->flag(shared->completeFlag)))
            g->setFlag(shared->completeFlag);
        if (shared->completion == PieceCompletion::GiveItem)
            if (ClipPtr part = c.child(shared->give.part)) {
                if (all)
                    armPickUp(*part, shared->give);
                else
                    part->visible = false;
            }
    };
    if (opens) {
        // Frame 1 shows the pieces and arms the button with the whole set; the run
        // plays through and its last frame stops.
        cls.scripts[1] = [shared, script](Clip& c) {
            script(c);
            GameMc* g = gameOf(c);
            if (!g || c.currentFrame() != 1) return;
            ClipPtr button = c.child(shared->openPart);
            if (!button) return;
            bool all = true;
            for (const std::string& f : shared->pieceFlags)
                all = all && g->flag(f);
            button->buttonMode = all;
            if (!all) return;
            Clip* self = &c;
            Clip* b = button.get();
            button->on(plat::EventType::Click, shared->openHandler, [self, b, shared](plat::Event&) {
                GameMc* game = gameOf(*self);
                if (!game) return;
                game->setFlag(shared->completeFlag);
                b->off(plat::EventType::Click, shared->openHandler);
                b->buttonMode = false;
                self->gotoAndPlay(2);
            });
        };
        cls.scripts[frames] = [](Clip& c) { c.stop(); };
        return;
    }
    for (int f = 1; f <= (def.loops ? frames : 1); ++f)
        cls.scripts[f] = script;
}

} // namespace engine
