#include "engine/families/text_entry.h"

#include "engine/game_mc.h"

#include <algorithm>
#include <memory>

namespace engine {

using plat::Clip;
using plat::ClipPtr;
using plat::Color;

std::vector<TextEntryKey> numberedKeys(const std::string& prefix, const std::vector<std::string>& texts) {
    std::vector<TextEntryKey> out;
    for (size_t k = 0; k < texts.size(); ++k)
        out.push_back({prefix + std::to_string(k + 1), texts[k]});
    return out;
}

namespace {

// One showing of the clip: the listeners of its keys and OK hold it.
struct Entry {
    std::shared_ptr<const TextEntrySpec> def;
    FamilyClip* clip;
    bool solved = false;

    plat::TextField* field() const { return dynamic_cast<plat::TextField*>(clip->child(def->field).get()); }

    void key(const std::string& text) {
        if (solved) return;
        if (plat::TextField* f = field()) f->setText(f->value + text);
    }

    void ok() {
        GameMc* g = gameOf(*clip);
        plat::TextField* f = field();
        if (solved || !g || !f || f->value != def->answer) return;
        for (const std::string& gate : def->gates)
            if (!g->flag(gate)) return;
        solved = true;
        for (const TextEntryKey& k : def->keys)
            if (ClipPtr b = clip->child(k.name)) {
                b->off(plat::EventType::Click, def->keyHandler);
                b->buttonMode = false;
            }
        if (ClipPtr b = clip->child(def->okButton)) {
            b->off(plat::EventType::Click, def->okHandler);
            b->buttonMode = false;
        }
        g->setFlag(def->solvedFlag);
        FamilyClip* c = clip;
        if (def->delayMs > 0)
            clip->after(def->delayMs, [c] { c->runOn(); });
        else
            c->runOn();
    }
};

} // namespace

void defineTextEntry(plat::Library& lib, const std::string& className, TextEntrySpec def) {
    auto shared = std::make_shared<const TextEntrySpec>(def);
    double k = def.keySize, gap = 12;
    int cols = std::max(1, def.columns);

    std::string keyClass = className + ".key";
    plat::ClipClass& key = lib.define(keyClass);
    key.draw = [shared, k](const Clip& c, plat::Painter& p) {
        std::string text;
        for (const TextEntryKey& e : shared->keys)
            if (e.name == c.name) text = e.text;
        p.rect({0, 0, k, k}, Color::rgb(0xF4EBD6), Color::rgb(0x6B4F2A), 3, 10);
        p.text({0, 0, k, k}, text, k * 0.42, Color::rgb(0x2A1A0A), plat::Align::Center, true).hit = false;
    };
    std::string okClass = className + ".ok";
    plat::ClipClass& okCls = lib.define(okClass);
    okCls.draw = [](const Clip&, plat::Painter& p) {
        p.rect({0, 0, 96, 44}, Color::rgb(0x9CD67A), Color::rgb(0x2E5A1E), 3, 10);
        p.text({0, 0, 96, 44}, "OK", 22, Color::rgb(0x102A08), plat::Align::Center, true).hit = false;
    };
    std::string fieldClass = className + ".field";
    size_t rows = (def.keys.size() + static_cast<size_t>(cols) - 1) / static_cast<size_t>(cols);
    double w = std::max(def.look.w, cols * (k + gap) + gap);
    double fieldW = w - 2 * gap;
    plat::ClipClass& field = lib.define(fieldClass);
    field.make = [] { return std::make_shared<plat::TextField>(); };
    field.init = [fieldW](Clip& c) {
        auto& t = static_cast<plat::TextField&>(c);
        t.width = fieldW, t.height = 48, t.fontSize = 30;
        t.color = Color::rgb(0x9CD67A);
        t.background = Color::rgb(0x101810);
        t.border = Color::rgb(0x6B4F2A);
        t.align = plat::Align::Center;
        t.mouseEnabled = false;
    };

    StagedClipSpec s;
    s.stages = {StageSpec{.frame = 1, .flag = def.solvedFlag, .trigger = Trigger::Code}};
    s.opening = def.opening;
    s.look = def.look;
    s.look.w = w;
    double top = 44;
    s.look.h = std::max(def.look.h, top + 60 + static_cast<double>(rows) * (k + gap) + 60);
    s.children = def.children;
    s.children.push_back({fieldClass, def.field, 1, 1, gap, top});
    for (size_t i = 0; i < def.keys.size(); ++i) {
        double x = gap + static_cast<double>(i % static_cast<size_t>(cols)) * (k + gap);
        double y = top + 60 + static_cast<double>(i / static_cast<size_t>(cols)) * (k + gap);
        s.children.push_back({keyClass, def.keys[i].name, 1, 1, x, y});
    }
    s.children.push_back({okClass, def.okButton, 1, 1, (w - 96) / 2, s.look.h - 56});
    // Closed, the keys and the field are the picture; running and open, the look's pictogram.
    if (!def.look.draw)
        s.look.draw = [](const Clip& c, plat::Painter& p) {
            const auto* fc = dynamic_cast<const FamilyClip*>(&c);
            const Look& lk = fc->def().look;
            look::panel(p, lk.w, lk.h, fc->atEnd());
            if (c.currentFrame() != 1) {
                double e = std::min(lk.w, lk.h) * 0.4;
                p.picture({(lk.w - e) / 2, (lk.h - e) / 2, e, e}, fc->atEnd() ? lk.openEmoji : lk.emoji).hit =
                    false;
            }
            look::caption(p, lk.w, lk.h, lk.caption);
        };
    s.arm = [shared](GameMc&, Clip& c, size_t) {
        auto entry = std::make_shared<Entry>(Entry{shared, familyClip(&c)});
        if (plat::TextField* f = entry->field()) f->setText("");
        if (ClipPtr ok = c.child(shared->okButton)) {
            ok->buttonMode = true;
            ok->on(plat::EventType::Click, shared->okHandler, [entry](plat::Event&) { entry->ok(); });
        }
        for (const TextEntryKey& k : shared->keys)
            if (ClipPtr b = c.child(k.name)) {
                b->buttonMode = true;
                b->on(plat::EventType::Click, shared->keyHandler,
                      [entry, text = k.text](plat::Event&) { entry->key(text); });
            }
    };
    defineStagedClip(lib, className, std::move(s));
}

} // namespace engine
