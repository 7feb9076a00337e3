#include "tests/look/look_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

namespace look {

using plat::Clip;
using plat::Point;
using plat::Rect;
using plat::Shape;
using plat::ShapeKind;
using StageShape = plat::Stage::StageShape;

namespace {

// Less than this much of a colour (out of 255, after the clip's alpha) does not show.
constexpr double kFaint = 20;
// A fill of at least this much hides what lies under it enough to write on; one
// of this much hides it all.
constexpr double kPlate = 100, kOpaque = 230;
// A clip that takes presses over this much of the stage is its ground or a cover.
constexpr double kGround = 0.8;

// A shape on the stage with what the rules ask of it made once.
struct Drawn {
    const StageShape* s;
    plat::Matrix toShape;
    Rect bounds; // in stage coordinates, cut to its clip rect

    bool covers(Point p) const {
        if (!bounds.contains(p)) return false; // cut to its clip rect already
        return s->shape.contains(toShape.apply(p));
    }
};

Drawn drawn(const StageShape& s) {
    Rect b = s.m.mapRect(s.shape.bounds());
    if (s.clip) b = b.intersected(*s.clip);
    return {&s, s.m.inverted(), b};
}

// How much of a fill shape's colour covers what lies under it (out of 255):
// at its thinnest, or at its thickest where a gradient changes across it. 0
// for what fills nothing (lines, texts, pictures).
double cover(const StageShape& s, bool thickest = false) {
    if (s.shape.kind != ShapeKind::Rect && s.shape.kind != ShapeKind::Ellipse &&
        s.shape.kind != ShapeKind::Polygon)
        return 0;
    const plat::Gradient& g = s.shape.gradient;
    double a = !g.on() ? s.shape.fill.a : thickest ? std::max(g.a.a, g.b.a) : std::min(g.a.a, g.b.a);
    return s.alpha * a;
}

bool filled(const StageShape& s) {
    return cover(s, true) >= kFaint;
}

// A plate a text may stand on: a fill that hides most of what lies under it,
// not a see-through shade or a soft shadow.
bool isPlate(const StageShape& s) {
    return s.shape.blur <= 0 && cover(s) >= kPlate;
}

// Something of the shape shows: its fill, its outline, its letters or its picture.
bool shows(const StageShape& s) {
    switch (s.shape.kind) {
    case ShapeKind::Picture:
        return s.alpha * 255 >= kFaint;
    case ShapeKind::Text:
        return s.alpha * s.shape.fill.a >= kFaint;
    case ShapeKind::Line:
        return s.shape.strokeWidth > 0 && s.alpha * s.shape.stroke.a >= kFaint;
    default:
        return filled(s) || (s.shape.strokeWidth > 0 && s.alpha * s.shape.stroke.a >= kFaint);
    }
}

bool wholeStage(const Rect& b) {
    return b.x <= 0.5 && b.right() >= plat::kStageWidth - 0.5;
}

bool within(const Rect& inner, const Rect& outer, double slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

// How a fault names a clip: its instance names from the scene (a class name in
// brackets where it has none).
std::string nameOf(const Clip* c, const Clip* scene) {
    if (!c) return "?";
    if (c == scene) return "the scene";
    std::string path;
    for (const Clip* at = c; at && at != scene && at->parent(); at = at->parent()) {
        std::string part = !at->name.empty() ? at->name : "(" + at->className() + ")";
        path = path.empty() ? part : part + "." + path;
    }
    return path;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text)
        out += ch == '\n' ? std::string(" ") : std::string(1, ch);
    return out + "\"";
}

std::string px(double v) {
    return std::to_string(static_cast<long>(std::lround(v)));
}

std::string at(const Rect& r) {
    return "at " + px(r.x) + "," + px(r.y) + " " + px(r.w) + " x " + px(r.h);
}

// The points of a grid over a rectangle, about `n` a side, at least a pixel
// apart, until `each` says to stop.
template <class F> void sample(const Rect& r, int n, F&& each) {
    double step = std::max(1.0, std::max(r.w, r.h) / n);
    for (double y = r.y + step / 2; y < r.bottom(); y += step)
        for (double x = r.x + step / 2; x < r.right(); x += step)
            if (!each(Point{x, y})) return;
}

// What a clip takes (a press or a drop) and what it draws itself.
struct Taker {
    Clip* clip;
    std::vector<StageShape> hitShapes, ownShapes;
    std::vector<Drawn> hits, seen;
    Rect bounds;

    // What it draws is its own and its subtree's, and that of the clips it is a
    // part of, up to the scene (a press part over the picture of its prop).
    Taker(Clip* c, const Clip* scene) : clip(c) {
        plat::Stage::collectShapes(*c, hitShapes, true);
        plat::Stage::collectShapes(*c, ownShapes, false);
        for (const Clip* a = c->parent(); a && a != scene && a->parent(); a = a->parent()) {
            double alpha = 1;
            for (const Clip* b = a; b; b = b->parent())
                alpha *= b->alpha;
            for (Shape& s : a->shapes())
                ownShapes.push_back({std::move(s), a->stageMatrix(), alpha, a, a->stageClip()});
        }
        for (const StageShape& h : hitShapes) {
            hits.push_back(drawn(h));
            bounds = bounds.united(hits.back().bounds);
        }
        for (const StageShape& o : ownShapes)
            if (shows(o)) seen.push_back(drawn(o));
    }
    bool takes(Point p) const {
        return std::any_of(hits.begin(), hits.end(), [&](const Drawn& d) { return d.covers(p); });
    }
    bool draws(Point p) const {
        return std::any_of(seen.begin(), seen.end(), [&](const Drawn& d) { return d.covers(p); });
    }
};

bool listens(const Clip& c) {
    return c.hasListeners(plat::EventType::Press) || c.hasListeners(plat::EventType::Release) ||
           c.hasListeners(plat::EventType::Click);
}

void collectPressable(Clip& c, std::vector<Clip*>& out) {
    if (!c.visible || c.dead()) return;
    if (c.mouseEnabled && c.parent() && (c.buttonMode || listens(c))) out.push_back(&c);
    if (!c.mouseChildren) return;
    for (const plat::ClipPtr& k : c.children())
        collectPressable(*k, out);
}

// The engine's right-hand column on the play screen.
const std::set<std::string>& columnControls() {
    static const std::set<std::string> names = {"mcContent", "scrollBar", "timeText",
                                                "txtObject", "btnMute",   "effectsoundbtn",
                                                "pausebut",  "soundMc",   "pauseMc"};
    return names;
}

struct Text {
    plat::DrawnText t;
    Rect letters;
};

class Checker {
  public:
    Checker(plat::Stage& stage, const Screen& screen, plat::TextReader& reader)
        : stage_(stage), screen_(screen) {
        plat::Stage::collectShapes(stage.root(), all_, false);
        for (const StageShape& s : all_)
            shapes_.push_back(drawn(s));
        for (plat::DrawnText& t : reader.read(stage)) {
            Rect letters{t.ink.x + 1, t.ink.y, t.ink.w - 2, t.ink.h};
            if (!hidden(letters, t.order)) texts_.push_back({std::move(t), letters});
        }
    }

    std::vector<std::string> run() {
        overlappingTexts();
        for (const Text& t : texts_) {
            spills(t);
            offPlate(t);
            for (const std::string& name : internalNames(t.t.text))
                fault("a text holds an internal name (" + name + "): " + textName(t));
        }
        std::vector<Clip*> pressable;
        collectPressable(stage_.root(), pressable);
        std::vector<Taker> takers;
        for (Clip* c : pressable) {
            Taker k(c, screen_.scene);
            if (k.hits.empty() || k.bounds.w * k.bounds.h > kGround * plat::kStageWidth * plat::kStageHeight)
                continue;
            takers.push_back(std::move(k));
        }
        for (const Taker& k : takers)
            showsNothing(k, "a press");
        for (Clip* c : screen_.dropAreas)
            if (c && c->visibleOnStage()) showsNothing(Taker(c, screen_.scene), "a drop");
        coverEachOther(takers);
        underTheColumn();
        underTheMenu();
        return faults_;
    }

  private:
    void fault(const std::string& line) {
        if (std::find(faults_.begin(), faults_.end(), line) == faults_.end()) faults_.push_back(line);
    }

    std::string name(const Clip* c) const { return nameOf(c, screen_.scene); }
    std::string textName(const Text& t) const { return quoted(t.t.text) + " (" + name(t.t.owner) + ")"; }

    // A text with something opaque drawn over its middle is not seen.
    bool hidden(const Rect& letters, size_t order) const {
        Point mid{letters.x + letters.w / 2, letters.y + letters.h / 2};
        for (size_t i = order + 1; i < all_.size(); ++i)
            if (cover(all_[i]) >= kOpaque && shapes_[i].covers(mid)) return true;
        return false;
    }

    void overlappingTexts() {
        for (size_t i = 0; i < texts_.size(); ++i)
            for (size_t j = i + 1; j < texts_.size(); ++j) {
                const Text &a = texts_[i], &b = texts_[j];
                Rect both = a.letters.intersected(b.letters);
                if (both.w <= 1 || both.h <= 1) continue;
                bool shadow = a.t.text == b.t.text && std::fabs(a.t.box.x - b.t.box.x) <= 4 &&
                              std::fabs(a.t.box.y - b.t.box.y) <= 4;
                if (!shadow) fault("two texts overlap: " + textName(a) + " and " + textName(b));
            }
    }

    void spills(const Text& t) {
        const Rect& g = t.t.given;
        const Rect& l = t.letters;
        double tails = std::max(1.0, 0.15 * t.t.size);
        if (l.x < g.x - 1 || l.right() > g.right() + 1 || l.y < g.y - tails ||
            l.bottom() > g.bottom() + tails)
            fault("a text does not fit its box: " + textName(t) + " needs " + px(t.t.ink.w) + " x " +
                  px(t.t.ink.h) + ", has " + px(g.w) + " x " + px(g.h));
    }

    void offPlate(const Text& t) {
        const Rect& l = t.letters;
        Point mid{l.x + l.w / 2, l.y + l.h / 2};
        const Drawn* plate = nullptr;
        for (size_t i = t.t.order; i-- > 0;) {
            if (!isPlate(all_[i]) || !shapes_[i].covers(mid)) continue;
            if (all_[i].owner == t.t.owner) {
                plate = &shapes_[i];
                break;
            }
            if (!plate) plate = &shapes_[i];
        }
        if (!plate) return;
        Point corners[] = {{l.x, l.y}, {l.right(), l.y}, {l.x, l.bottom()}, {l.right(), l.bottom()}};
        for (Point p : corners)
            if (!plate->covers(p)) {
                fault("a text runs off its plate: " + textName(t) + " over the edge of " + plateName(*plate));
                return;
            }
    }

    std::string plateName(const Drawn& d) const {
        const Rect& b = d.bounds;
        return name(d.s->owner) + "'s shape " + at(b);
    }

    void showsNothing(const Taker& k, const std::string& what) {
        int all = 0, inside = 0, drawnOver = 0;
        sample(k.bounds, 20, [&](Point) { return ++all > 0; });
        sample(k.bounds, 20, [&](Point p) {
            if (k.takes(p)) {
                ++inside;
                if (k.draws(p)) ++drawnOver;
            }
            return drawnOver * 10 < all; // drawn over enough of it whatever the rest
        });
        if (inside > 0 && drawnOver * 10 < inside)
            fault("takes " + what + " where it shows nothing: " + name(k.clip) + " (" +
                  px(100.0 * drawnOver / inside) + "% of it drawn)");
    }

    void coverEachOther(const std::vector<Taker>& takers) {
        for (size_t i = 0; i < takers.size(); ++i)
            for (size_t j = i + 1; j < takers.size(); ++j) {
                const Taker &under = takers[i], &over = takers[j]; // in drawing order
                if (under.clip->contains(over.clip) || over.clip->contains(under.clip)) continue;
                Rect both = under.bounds.intersected(over.bounds);
                if (both.w <= 2 || both.h <= 2) continue;
                // A button standing on a bigger one; a thing shut in behind a door.
                if (within(over.bounds, under.bounds, 1) || within(under.bounds, over.bounds, 1)) continue;
                Rect shared;
                sample(both, 30, [&](Point p) {
                    if (under.takes(p) && over.takes(p)) shared = shared.united({p.x - 0.5, p.y - 0.5, 1, 1});
                    return true;
                });
                if (shared.w > 2 && shared.h > 2) // more than where two edges touch
                    fault("two objects that take a press cover each other: " + name(under.clip) + " " +
                          at(under.bounds) + " and " + name(over.clip) + " " + at(over.bounds));
            }
    }

    // On the play screen nothing of the play area reaches into the column.
    void underTheColumn() {
        Clip* scene = screen_.scene;
        plat::ClipPtr strip = scene ? scene->find("mcContent") : nullptr;
        if (!strip || !strip->visibleOnStage()) return;
        std::map<const Clip*, double> reach;
        for (size_t i = 0; i < all_.size(); ++i) {
            const StageShape& s = all_[i];
            const Rect& b = shapes_[i].bounds;
            if (!shows(s) || b.empty() || b.right() <= kColumnX + 1 || !inPlayArea(s.owner)) continue;
            if (wholeStage(b) || (s.owner == scene && b.x >= kColumnX - 1))
                continue; // a ground as wide as the stage, the column's frame
            reach[s.owner] = std::max(reach[s.owner], b.right());
        }
        for (auto& [owner, right] : reach)
            fault("lies under the strip or the buttons: " + name(owner) + " (to x " + px(right) + ")");
    }

    bool inPlayArea(const Clip* c) const {
        const Clip* scene = screen_.scene;
        if (!scene || !scene->contains(c)) return false;
        for (const Clip* at = c; at && at != scene; at = at->parent())
            if (at->parent() == scene && columnControls().count(at->name)) return false;
        return true;
    }

    // Nothing of the screen's but its ground lies under the host's menu button.
    void underTheMenu() {
        const Clip* menu = screen_.menuButton;
        Clip* scene = screen_.scene;
        if (!menu || !scene || !menu->visibleOnStage() || menu->contains(scene) || scene->contains(menu))
            return;
        Rect m = menu->stageBounds();
        std::set<const Clip*> under;
        for (size_t i = 0; i < all_.size(); ++i) {
            const StageShape& s = all_[i];
            if (!shows(s) || !scene->contains(s.owner)) continue;
            if (s.owner == scene && s.shape.kind != ShapeKind::Text)
                continue; // the page or the column's frame
            Rect both = shapes_[i].bounds.intersected(m);
            if (both.w > 1 && both.h > 1) under.insert(s.owner);
        }
        for (const Clip* c : under)
            fault("lies under the menu button: " + name(c));
    }

    plat::Stage& stage_;
    const Screen& screen_;
    std::vector<StageShape> all_;
    std::vector<Drawn> shapes_;
    std::vector<Text> texts_;
    std::vector<std::string> faults_;
};

// The pieces of a name-like word: split at dots and underscores, where a small
// letter meets a capital, and where letters meet digits.
std::vector<std::string> pieces(const std::string& word) {
    std::vector<std::string> out;
    std::string cur;
    auto cut = [&] {
        if (!cur.empty()) out.push_back(cur);
        cur.clear();
    };
    for (size_t i = 0; i < word.size(); ++i) {
        char ch = word[i];
        if (ch == '.' || ch == '_') {
            cut();
            continue;
        }
        if (!cur.empty()) {
            char last = cur.back();
            bool digit = std::isdigit(static_cast<unsigned char>(ch)) != 0;
            bool lastDigit = std::isdigit(static_cast<unsigned char>(last)) != 0;
            if (digit != lastDigit || (std::isupper(static_cast<unsigned char>(ch)) &&
                                       std::islower(static_cast<unsigned char>(last))))
                cut();
        }
        cur += ch;
    }
    cut();
    return out;
}

std::string lower(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

bool digits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(),
                                     [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

} // namespace

std::vector<std::string> internalNames(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || (ch == '.' && !word.empty())) {
            word += ch;
            continue;
        }
        while (!word.empty() && word.back() == '.')
            word.pop_back();
        if (!word.empty()) words.push_back(word);
        word.clear();
    }
    std::vector<std::string> out;
    for (size_t w = 0; w < words.size(); ++w) {
        std::vector<std::string> ps = pieces(words[w]);
        bool compound = ps.size() > 1, alone = words.size() == 1;
        bool named = false;
        for (size_t i = 0; i < ps.size() && !named; ++i) {
            std::string p = lower(ps[i]);
            bool numbered =
                i + 1 < ps.size() ? digits(ps[i + 1]) : w + 1 < words.size() && digits(words[w + 1]);
            named = p == "zoom" || p == "iner" || p == "mc" ||
                    ((p == "main" || p == "pt") && i + 1 < ps.size() && numbered) ||
                    (p == "symbol" && (compound || numbered || (alone && ps[i] == "Symbol"))) ||
                    ((p == "hit" || p == "copy") && (compound || alone));
        }
        if (named) out.push_back(words[w]);
    }
    return out;
}

std::vector<std::string> check(plat::Stage& stage, const Screen& screen, plat::TextReader& texts) {
    return Checker(stage, screen, texts).run();
}

} // namespace look
