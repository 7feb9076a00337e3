#include "engine/check.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

namespace engine {

namespace {

// What a name in a path can stand for: a clip of a class ("" for a hotspot or
// a clip of no class).
struct Node {
    std::string name;
    std::string className;
};

class Checker {
  public:
    Checker(const LevelConfig& c, const plat::Library& lib) : c_(c), lib_(lib) {
        for (const FlagDecl& f : c.flags)
            declared_.insert(f.name);
        for (const CounterDecl& k : c.counters)
            declared_.insert(k.name);
    }

    std::vector<std::string> run() {
        classes();
        scenes();
        drops();
        rows();
        items();
        return std::move(lines_);
    }

  private:
    void fault(std::string line) { lines_.push_back(std::move(line)); }

    void flag(const std::string& where, const std::string& f) {
        if (!f.empty() && !declared_.count(f)) fault(where + ": flag " + f + " is not declared");
    }

    // "i" + number within the item table.
    void itemKey(const std::string& where, const std::string& key) {
        bool digits = key.size() > 1 && key[0] == 'i' &&
                      std::all_of(key.begin() + 1, key.end(), [](char ch) { return std::isdigit(ch); });
        int n = digits ? std::atoi(key.c_str() + 1) : 0;
        if (n < 1 || n > c_.itemCount())
            fault(where + ": item " + key + " is out of range (i1..i" + std::to_string(c_.itemCount()) + ")");
    }
    void item(const std::string& where, int n) {
        if (n < 1 || n > c_.itemCount())
            fault(where + ": item " + std::to_string(n) + " is out of range (1.." +
                  std::to_string(c_.itemCount()) + ")");
    }

    void classes() {
        std::set<std::string> told;
        for (const std::string& name : lib_.redefined())
            if (told.insert(name).second)
                fault("class " + name + " is defined twice (extend a defined class with Library::extend)");
        for (const std::string& name : lib_.names())
            for (const plat::Placement& p : lib_.find(name)->children)
                if (!p.className.empty() && !lib_.find(p.className))
                    fault("class " + name + " child " + p.name + ": class " + p.className +
                          " is not defined");
    }

    // The children of a scene frame: its props and hotspots.
    static std::vector<Node> sceneChildren(const SceneEntry& e) {
        std::vector<Node> out;
        for (const Prop& p : e.props)
            out.push_back({p.name, p.className});
        for (const Hotspot& h : e.hotspots)
            out.push_back({h.name, ""});
        return out;
    }

    std::vector<Node> childrenOf(const std::string& className) const {
        std::vector<Node> out;
        if (const plat::ClipClass* cls = lib_.find(className))
            for (const plat::Placement& p : cls->children)
                out.push_back({p.name, p.className});
        return out;
    }

    // Every clip under `from` (deep) that the segment names, by instance or class name.
    void findDeep(const std::vector<Node>& from, const std::string& seg, std::vector<Node>& out,
                  std::set<std::string>& seen, int depth) const {
        for (const Node& n : from)
            if (n.name == seg || (!n.className.empty() && n.className == seg)) out.push_back(n);
        if (depth > 12) return;
        for (const Node& n : from)
            if (!n.className.empty() && seen.insert(n.className).second)
                findDeep(childrenOf(n.className), seg, out, seen, depth + 1);
    }

    // A node whose class is not defined: what is under it cannot be read (and
    // the missing class has a line of its own).
    bool unreadable(const Node& n) const { return !n.className.empty() && !lib_.find(n.className); }

    // What a dotted path from the given children can stand for; empty when
    // nothing; nullopt when the path passes through a clip of no class.
    std::optional<std::vector<Node>> resolve(std::vector<Node> from, const std::string& path) const {
        std::vector<Node> found;
        size_t start = 0;
        while (true) {
            size_t dot = path.find('.', start);
            std::string seg = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            if (seg.empty()) return std::vector<Node>{};
            found.clear();
            std::set<std::string> seen;
            findDeep(from, seg, found, seen, 0);
            if (found.empty() &&
                std::any_of(from.begin(), from.end(), [&](const Node& n) { return unreadable(n); }))
                return std::nullopt;
            if (found.empty() || dot == std::string::npos) return found;
            from.clear();
            for (const Node& n : found) {
                if (unreadable(n)) return std::nullopt;
                for (const Node& k : childrenOf(n.className))
                    from.push_back(k);
            }
            start = dot + 1;
        }
    }

    std::optional<std::vector<Node>> resolveUnder(const std::vector<Node>& targets,
                                                  const std::string& path) const {
        std::vector<Node> from;
        for (const Node& t : targets) {
            if (unreadable(t)) return std::nullopt;
            for (const Node& k : childrenOf(t.className))
                from.push_back(k);
        }
        return resolve(from, path);
    }

    static bool missing(const std::optional<std::vector<Node>>& r) { return r && r->empty(); }

    void scenes() {
        for (const SceneEntry& e : c_.scenes) {
            std::string where = "scene " + e.label;
            for (const Prop& p : e.props)
                if (!lib_.find(p.className))
                    fault(where + " prop " + (p.name.empty() ? "(unnamed)" : p.name) + ": class " +
                          p.className + " is not defined");
            pieces(where, e);
            for (const Hotspot& h : e.hotspots) {
                std::string to = c_.leadsTo(e, h.name);
                if (to == h.target()) continue;
                fault(where + " hotspot " + h.name + ": its name leads to " + (to.empty() ? "no scene" : to) +
                      ", the table says " + h.target());
            }
            for (const PropWay& w : e.ways) {
                std::string at = where + " way " + w.path();
                if (missing(resolve(sceneChildren(e), w.path())))
                    fault(at + ": " + w.path() + " is not on the scene");
                std::string to = c_.leadsTo(e, w.child);
                if (to != w.target())
                    fault(at + ": its name leads to " + (to.empty() ? "no scene" : to) + ", the table says " +
                          w.target());
                for (const std::string& f : w.flags)
                    flag(at, f);
            }
        }
    }

    // A themed scene's theme and its pieces: the flags their looks follow, and
    // what each one standing on another stands on.
    void pieces(const std::string& where, const SceneEntry& e) {
        if (!e.theme.empty() && scenery::theme(e.theme).name != e.theme)
            fault(where + ": theme " + e.theme + " is not a theme of the scenery");
        std::set<std::string> names;
        for (const Hotspot& h : e.hotspots)
            if (h.piece.named()) names.insert(h.name);
        for (const StillPiece& s : e.pieces)
            names.insert(s.name);
        auto piece = [&](const std::string& at, const Piece& p) {
            for (const std::string* f : {&p.looks.open, &p.looks.lit, &p.looks.full})
                flag(at, *f);
            if (!p.on.empty() && !names.count(p.on))
                fault(at + ": it stands on " + p.on + ", not on the scene");
        };
        for (const Hotspot& h : e.hotspots)
            if (h.piece.named()) piece(where + " hotspot " + h.name, h.piece);
        for (const StillPiece& s : e.pieces)
            piece(where + " piece " + (s.name.empty() ? s.piece.kind : s.name), s.piece);
    }

    void drop(const std::string& where, const DropRuleSpec& s) {
        for (const std::string& k : s.items)
            itemKey(where, k);
        flag(where, s.guardFlag);
        for (const std::string& f : s.needFlags)
            flag(where, f);
        for (const std::string& f : s.setFlags)
            flag(where, f);
        const SceneEntry* e = c_.scene(s.scene);
        if (!e) {
            fault(where + ": scene " + s.scene + " does not exist");
            return;
        }
        std::vector<Node> onScene = sceneChildren(*e);
        std::vector<Node> targets;
        if (!s.target.empty()) {
            std::optional<std::vector<Node>> found = resolve(onScene, s.target);
            if (!found) return;
            if (found->empty()) {
                fault(where + ": target " + s.target + " is not on scene " + s.scene);
                return;
            }
            targets = *found;
            if (std::any_of(targets.begin(), targets.end(), [&](const Node& t) { return unreadable(t); }))
                return;
        }
        if (!s.stageLabel.empty()) {
            bool any = std::any_of(targets.begin(), targets.end(), [&](const Node& t) {
                const plat::ClipClass* cls = lib_.find(t.className);
                return cls && cls->frameOf(s.stageLabel) > 0;
            });
            if (!any) fault(where + ": stage label " + s.stageLabel + " is not a label of " + s.target);
        }
        if (!s.hitPart.empty()) {
            if (missing(s.hitOnScene ? resolve(onScene, s.hitPart) : resolveUnder(targets, s.hitPart)))
                fault(where + ": hit part " + s.hitPart + " is not in " +
                      (s.hitOnScene ? "scene " + s.scene : s.target));
        }
        if (s.action == TargetAction::ShowPart && missing(resolve(onScene, s.showPart)))
            fault(where + ": part " + s.showPart + " is not on scene " + s.scene);
    }

    void drops() {
        for (size_t k = 0; k < c_.drops.size(); ++k) {
            const DropRow& row = c_.drops[k];
            for (size_t j = 0; j < row.rules.size(); ++j) {
                std::string where = "drop rule " + std::to_string(k + 1);
                if (row.rules.size() > 1) where += "." + std::to_string(j + 1);
                where += " (" + row.rules[j].scene + ")";
                drop(where, row.rules[j]);
            }
        }
    }

    void rows() {
        for (int n = 1; n <= c_.itemCount(); ++n)
            flag("item " + std::to_string(n), c_.takenFlagOf(n));
        for (const std::string& f : c_.resetList)
            flag("reset list", f);
        for (const std::string& f : c_.restoreList)
            flag("restore list", f);
        for (size_t k = 0; k < c_.startHide.size(); ++k) {
            std::string where = "start hide row " + std::to_string(k + 1);
            flag(where, c_.startHide[k].condition.flag);
            for (int n : c_.startHide[k].items)
                item(where, n);
        }
        for (size_t k = 0; k < c_.closeRehideRows.size(); ++k) {
            const RehideRow& r = c_.closeRehideRows[k];
            std::string where = "re-hide row " + std::to_string(k + 1);
            itemKey(where, r.itemKey);
            flag(where, r.condition.flag);
            for (int n : r.items)
                item(where, n);
        }
        for (size_t k = 0; k < c_.closeUps.size(); ++k) {
            const CloseUpRow& r = c_.closeUps[k];
            std::string where = "close-up row " + std::to_string(k + 1);
            itemKey(where, r.itemKey);
            flag(where, r.condition.flag);
            if (!c_.scene(r.label)) fault(where + ": scene " + r.label + " does not exist");
        }
    }

    // Items of one name must differ in their pictogram or badge, or the strip
    // shows two tiles a player cannot tell apart.
    void items() {
        for (int a = 1; a <= c_.itemCount(); ++a)
            for (int b = a + 1; b <= c_.itemCount(); ++b)
                if (!c_.nameOf(a).empty() && c_.nameOf(a) == c_.nameOf(b) && c_.emojiOf(a) == c_.emojiOf(b) &&
                    c_.badgeOf(a) == c_.badgeOf(b) && c_.badgeColorOf(a) == c_.badgeColorOf(b))
                    fault("items " + std::to_string(a) + " and " + std::to_string(b) + " share the name " +
                          c_.nameOf(a) + " and look alike (give one another pictogram or a badge)");
    }

    const LevelConfig& c_;
    const plat::Library& lib_;
    std::set<std::string> declared_;
    std::vector<std::string> lines_;
};

} // namespace

std::vector<std::string> checkLevel(const LevelConfig& config, const plat::Library& lib) {
    return Checker(config, lib).run();
}

} // namespace engine
