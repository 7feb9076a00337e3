#include "app/player/player.h"

#include "app/player/monkey.h"

#include "platform/browser.h"
#include "platform/headless/headless_backend.h"
#include "platform/loader.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace play {

namespace fs = std::filesystem;
using plat::Clip;
using plat::ClipPtr;
using plat::Point;

namespace {

constexpr double kIdleLimitMs = 10000;
// open LEVEL: at most this many taps on the way to the level's title page.
constexpr int kOpenTapLimit = 10;
// wait MS: at most an hour of game time at a time.
constexpr int kWaitLimitMs = 3600 * 1000;
// A script line longer than this is refused (a file that never ends, /dev/zero).
constexpr size_t kLineLimit = 64 * 1024;

// Every command of the language (a new command goes here too), so that a
// misspelt one before launch is reported as unknown, as it is anywhere else.
bool knownCommand(const std::string& cmd) {
    static const char* const kCommands[] = {
        "launch", "open", "tap",     "press", "release", "drag",       "dragclip", "examine", "goto",  "seek",
        "wait",   "back", "restart", "type",  "monkey",  "invariants", "shot",     "texts",   "expect"};
    return std::find(std::begin(kCommands), std::end(kCommands), cmd) != std::end(kCommands);
}

// The next line of a script, without its end. A line longer than kLineLimit
// is refused, so a script that never ends stops there.
enum class LineRead { Line, End, TooLong };
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    for (int ch; (ch = in.get()) != std::char_traits<char>::eof();) {
        if (ch == '\n') return LineRead::Line;
        if (line.size() == kLineLimit) return LineRead::TooLong;
        line.push_back(static_cast<char>(ch));
    }
    return line.empty() ? LineRead::End : LineRead::Line;
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

bool parseInt(const std::string& s, int& out) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::stoi(s);
    return true;
}

std::string show(const plat::Value& v) {
    if (v.isList()) {
        std::string out = "[";
        bool first = true;
        for (auto& item : v.asList()) {
            out += (first ? "" : ",") + show(item);
            first = false;
        }
        return out + "]";
    }
    return v.asText();
}

// What "type" types: the rest of the line with the spaces inside it kept, or,
// when it opens with a double quote, exactly what stands between that quote and
// the last one on the line ("#" included), so that blanks can be typed.
std::string typedText(const std::string& raw, const std::string& line) {
    size_t at = line.find("type") + 4;
    size_t open = raw.find_first_not_of(" \t", at);
    if (open != std::string::npos && raw[open] == '"') {
        size_t close = raw.find_last_of('"');
        if (close > open) return raw.substr(open + 1, close - open - 1);
    }
    std::string text = line.substr(at);
    text.erase(0, text.find_first_not_of(" \t"));
    text.erase(text.find_last_not_of(" \t\r") + 1);
    return text;
}

struct Failure {
    int code;
    std::string message;
    int invariant = 0;
};

// A stage point written "@X,Y" where a command takes a clip's name.
std::optional<Point> pointArg(const std::string& s) {
    if (s.size() < 4 || s[0] != '@') return std::nullopt;
    double x = 0, y = 0;
    char comma = 0;
    std::istringstream in(s.substr(1));
    if (!(in >> x >> comma >> y) || comma != ',' || !in.eof()) return std::nullopt;
    return Point{x, y};
}

std::string pointText(Point p) {
    return "@" + std::to_string(static_cast<long>(std::lround(p.x))) + "," +
           std::to_string(static_cast<long>(std::lround(p.y)));
}

// One run of a script: the platform services and the stage, rebuilt on restart.
class Session {
  public:
    Session(GameHost& host, const PlayerOptions& opts) : host_(host), opts_(opts) {
        if (opts.dataDir.empty()) {
            char tmpl[] = "/tmp/escape-play-XXXXXX";
            char* made = mkdtemp(tmpl);
            dataDir_ = made ? made : "/tmp";
            ownsData_ = made != nullptr;
        } else {
            dataDir_ = opts.dataDir;
        }
    }
    ~Session() {
        shutdown();
        if (ownsData_) {
            std::error_code ec;
            fs::remove_all(dataDir_, ec);
        }
    }

    void say(const std::string& s) {
        if (opts_.out)
            opts_.out(s);
        else
            std::printf("%s\n", s.c_str());
    }

    void boot() {
        shutdown();
        stores_ = std::make_unique<plat::StoreFile>((fs::path(dataDir_) / "escape.db").string());
        sound_ = std::make_unique<plat::Sound>();
        browser_ = std::make_unique<plat::RecordingBrowser>();
        loader_ = std::make_unique<plat::ModuleLoader>(opts_.levelsDir);
        services_ = std::make_unique<plat::Services>(*stores_, *sound_, *browser_, *loader_);
        stage_ = std::make_unique<plat::Stage>(services_.get());
        sound_->setClock(&stageClock_);
        stage_->onFrameEnd([this] {
            stageClock_ = stage_->nowMicros();
            stores_->commit();
            if (frameWatch) frameWatch();
        });
        if (opts_.trace) {
            stage_->trace = [this](const std::string& s) { say("trace: " + s); };
            sound_->onEvent = [this](const plat::SoundEvent& e) { say("trace: sound " + e.name); };
        }
        host_.start(*stage_, *services_);
        started_ = true;
    }

    // Drops everything as a kill would: what the last frame had not committed is lost.
    void shutdown() {
        if (!started_) return;
        host_.drop();
        stage_.reset();
        services_.reset();
        if (stores_) stores_->discardPending();
        stores_.reset();
        loader_.reset();
        browser_.reset();
        sound_.reset();
        started_ = false;
    }

    bool started() const { return started_; }
    plat::Stage& stage() { return *stage_; }
    // Where the database file was set aside on the last start (empty: it loaded).
    std::string storesSetAside() const { return stores_ ? stores_->setAside() : std::string(); }
    // Runs at the end of every frame, after the stores commit (random play's checks).
    std::function<void()> frameWatch;

    void frame() {
        stage_->advance(1000.0 / plat::kFrameRate);
        stageClock_ = stage_->nowMicros();
    }

    bool idle() {
        if (host_.locked()) return false;
        if (stage_->pendingOneShots() > 0) return false;
        if (stage_->dragged()) return true;
        Clip* scene = host_.sceneClip();
        if (scene && subtreePlaying(*scene)) return false;
        return true;
    }

    void waitIdle() {
        frame();
        double waited = 0;
        while (!idle() && waited < kIdleLimitMs) {
            frame();
            waited += 1000.0 / plat::kFrameRate;
        }
    }

    static bool subtreePlaying(const Clip& c) {
        if (c.isPlaying() && c.totalFrames() > 1) return true;
        for (auto& k : c.children())
            if (subtreePlaying(*k)) return true;
        return false;
    }

    ClipPtr resolve(const std::string& path) {
        if (Clip* scene = host_.sceneClip())
            if (auto c = scene->find(path)) return c;
        return stage_->root().find(path);
    }

    std::string seen() {
        std::string out = "scene \"" + host_.sceneLabel() + "\"";
        if (Clip* scene = host_.sceneClip()) {
            out += "; names:";
            for (auto& c : scene->children())
                if (!c->name.empty() || !c->className().empty())
                    out += " " + (c->name.empty() ? c->className() : c->name);
        }
        return out;
    }

    // A point where a press reaches the clip (or something inside it): the
    // centre, else the first point of ever finer grids over its bounds, up to
    // `finest` points a side.
    std::optional<Point> pressPoint(Clip& c, int finest = 15) {
        plat::Rect b = c.stageBounds();
        if (b.empty() || !c.visibleOnStage()) return std::nullopt;
        auto reaches = [&](Point p) {
            Clip* hit = stage_->hitTest(p);
            return hit && c.contains(hit);
        };
        Point centre{b.x + b.w / 2, b.y + b.h / 2};
        if (reaches(centre)) return centre;
        for (int n = 3; n <= finest; n += 4)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    Point p{b.x + b.w * (i + 0.5) / n, b.y + b.h * (j + 0.5) / n};
                    if (reaches(p)) return p;
                }
        return std::nullopt;
    }

    // A point over the drawn shapes of a drop target.
    Point dropPoint(Clip& c) {
        plat::Rect b = c.stageBounds();
        Point centre{b.x + b.w / 2, b.y + b.h / 2};
        std::vector<plat::Stage::StageShape> shapes;
        plat::Stage::collectShapes(c, shapes, true);
        auto covered = [&](Point p) {
            for (auto& s : shapes)
                if (s.shape.contains(s.m.inverted().apply(p))) return true;
            return false;
        };
        if (covered(centre)) return centre;
        for (int n = 3; n <= 15; n += 4)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    Point p{b.x + b.w * (i + 0.5) / n, b.y + b.h * (j + 0.5) / n};
                    if (covered(p)) return p;
                }
        return centre;
    }

    // The slot holding an item, brought into the strip's window first when it
    // is scrolled out of it: a press on the scroll bar where the host says, as a
    // person would, then the strip's glide is let settle.
    Clip* slotFor(int item, const std::string& what) {
        for (int presses = 0; presses < 3; ++presses) {
            auto p = host_.scrollPointFor(item);
            if (!p) break;
            stage_->pointerMove(*p);
            stage_->pointerDown(*p);
            stage_->pointerUp(*p);
            double waited = 0, lastY = -1e9;
            while (waited < kIdleLimitMs) {
                frame();
                waited += 1000.0 / plat::kFrameRate;
                Clip* s = host_.slotHolding(item);
                double y = s ? s->localToStage({0, 0}).y : 0;
                bool settled = std::fabs(y - lastY) < 0.01;
                lastY = y;
                if (!s || (settled && !host_.scrollPointFor(item))) break;
            }
        }
        Clip* slot = host_.slotHolding(item);
        if (!slot) throw Failure{1, "no slot holds item " + what + "; " + seen()};
        return slot;
    }

    void tapClip(Clip& c, const std::string& what) {
        auto p = pressPoint(c);
        if (!p) throw Failure{1, "cannot tap " + what + ": nothing of it takes a press; " + seen()};
        stage_->pointerDown(*p);
        stage_->pointerUp(*p);
    }

    void tapPath(const std::string& path) {
        if (auto p = pointArg(path)) {
            stage_->pointerDown(*p);
            stage_->pointerUp(*p);
            return;
        }
        ClipPtr c = resolve(path);
        if (!c) throw Failure{1, "no clip named " + path + "; " + seen()};
        tapClip(*c, path);
    }

    // Presses the clip, moves in eight steps, a frame each, and releases at the point.
    void dragTo(Clip& what, Point to, const std::string& name) {
        auto from = pressPoint(what);
        if (!from) throw Failure{1, name + " cannot be pressed; " + seen()};
        stage_->pointerDown(*from);
        for (int i = 1; i <= 8; ++i) {
            stage_->pointerMove({from->x + (to.x - from->x) * i / 8, from->y + (to.y - from->y) * i / 8});
            frame();
        }
        stage_->pointerUp(to);
    }

    // Where a drag lets go: a stage point written "@X,Y", or over a clip's drawn shapes.
    Point targetPoint(const std::string& target) {
        if (auto p = pointArg(target)) return *p;
        ClipPtr c = resolve(target);
        if (!c) throw Failure{1, "no clip named " + target + "; " + seen()};
        return dropPoint(*c);
    }

    std::string dataDir() const { return dataDir_; }

    // texts: every text the stage shows, one a line, "X Y W H TEXT": where its
    // lines stand in stage coordinates, a line break inside it written \n.
    void printTexts() {
        if (!texts_) texts_ = std::make_unique<plat::TextReader>();
        for (const plat::DrawnText& t : texts_->read(*stage_)) {
            std::string text;
            for (char ch : t.text)
                text += ch == '\n' ? std::string("\\n") : std::string(1, ch);
            auto n = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
            say(n(t.box.x) + " " + n(t.box.y) + " " + n(t.box.w) + " " + n(t.box.h) + " " + text);
        }
    }

  private:
    GameHost& host_;
    const PlayerOptions& opts_;
    std::string dataDir_;
    bool ownsData_ = false;
    bool started_ = false;
    int64_t stageClock_ = 0;
    std::unique_ptr<plat::StoreFile> stores_;
    std::unique_ptr<plat::Sound> sound_;
    std::unique_ptr<plat::RecordingBrowser> browser_;
    std::unique_ptr<plat::ModuleLoader> loader_;
    std::unique_ptr<plat::Services> services_;
    std::unique_ptr<plat::Stage> stage_;
    std::unique_ptr<plat::TextReader> texts_;
};

// ---------------------------------------------------------------- random play

// The random play invariants, checked after every action ("monkey" turns them
// on, and so does "invariants" in a script that reproduces a failure).
class Checks {
  public:
    void watch(Session& s, GameHost& host) {
        s.frameWatch = [this, &host] { frameEnd(host); };
    }

    void after(Session& s, GameHost& host, const std::vector<std::string>& w, bool now) {
        frameEnd(host);
        if (!completionFault_.empty()) fail(5, completionFault_);
        if (std::string aside = s.storesSetAside(); !aside.empty())
            fail(4, "the stores could not be loaded and were set aside as " + aside);
        std::map<int, int> holder;
        for (const GameHost::Slot& slot : host.strip())
            if (auto [at, fresh] = holder.emplace(slot.item, slot.slot); !fresh && !host.itemsMayRepeat())
                fail(3, "item " + std::to_string(slot.item) + " is held by slots i" +
                            std::to_string(at->second) + " and i" + std::to_string(slot.slot));
        if (!now && w.size() == 2 && w[0] == "tap" && w[1] == "continuebtn") {
            s.waitIdle();
            std::string label = host.sceneLabel();
            auto labels = host.sceneLabels();
            if (label == "start" || std::find(labels.begin(), labels.end(), label) == labels.end())
                fail(4, "Continue resumed at \"" + label + "\", not at a scene of the level");
            if (host.locked()) fail(4, "after Continue the input stays locked at \"" + label + "\"");
        }
        if (host.locked() && s.stage().pendingOneShots() == 0) {
            Clip* scene = host.sceneClip();
            if (!scene || !Session::subtreePlaying(*scene))
                fail(2, "the input is locked and nothing pending will unlock it; " + s.seen());
        }
    }

  private:
    [[noreturn]] static void fail(int invariant, const std::string& what) {
        throw Failure{
            1, "invariant " + std::to_string(invariant) + " (" + invariantName(invariant) + "): " + what,
            invariant};
    }

    // A completion must follow the end page: the scene is watched every frame.
    void frameEnd(GameHost& host) {
        int level = host.level();
        if (level == 0) return;
        if (level != level_) {
            level_ = level;
            completed_.reset();
            sawEnd_ = false;
        }
        if (host.sceneLabel() == "end") sawEnd_ = true;
        bool done = host.completed(level).value_or(false);
        if (completed_ && done && !*completed_ && !sawEnd_ && completionFault_.empty())
            completionFault_ =
                "level " + std::to_string(level) + " was recorded as completed without its end page";
        completed_ = done;
    }

    int level_ = 0;
    bool sawEnd_ = false;
    std::optional<bool> completed_;
    std::string completionFault_;
};

// Chooses random actions on the game as it stands, as script lines, so that
// they go through the same input path as every script and replay as one.
class Monkey {
  public:
    Monkey(int level, long total, uint64_t seed) : level_(level), total_(total), seed_(seed), random_(seed) {}

    bool more() const { return played_ < total_; }
    long played() const { return played_; }
    int level() const { return level_; }
    uint64_t seed() const { return seed_; }

    // The next action as a script line ("now ..." when it is sent without
    // waiting). An action that waits has waited already when this returns.
    std::string next(Session& s, GameHost& host) {
        ++played_;
        if (host.level() != level_) {
            s.waitIdle();
            return "open " + std::to_string(level_);
        }
        if (!queued_.empty()) {
            s.waitIdle();
            std::string line = queued_.front();
            queued_.pop_front();
            if (line == "continue")
                line =
                    pressable(s, "continuebtn") && random_.chance(0.85) ? "tap continuebtn" : "tap playbtn";
            if (pressable(s, line.substr(4))) return line;
            return choose(s, host, false);
        }
        bool now = random_.chance(0.2);
        if (!now) s.waitIdle();
        std::string line = choose(s, host, now);
        return now ? "now " + line : line;
    }

  private:
    enum Kind { TapClip, TapPoint, Drag, Examine, Close, Down, Back, Menu, Wait, Restart };

    std::string choose(Session& s, GameHost& host, bool now) {
        static const std::vector<int> weights = {340, 80, 160, 70, 40, 60, 20, 20, 140, 8};
        switch (static_cast<Kind>(random_.pick(weights))) {
        case TapClip:
            break;
        case TapPoint:
            return "tap " + randomPoint();
        case Drag:
            if (int item = shownItem(s, host))
                return "drag " + std::to_string(item) + " " + dropTarget(s, host);
            break;
        case Examine:
            if (int item = shownItem(s, host)) return "examine " + std::to_string(item);
            break;
        case Close:
            if (pressable(s, "closeBtn")) return "tap closeBtn";
            break;
        case Down:
            if (pressable(s, "downbtn")) return "tap downbtn";
            break;
        case Back:
            return "back";
        case Menu:
            if (now || !pressable(s, "menubtn")) break;
            queued_.push_back(random_.chance(0.8)   ? "tap menuPanel.resumebtn"
                              : random_.chance(0.5) ? "tap menuPanel.tolevelbtn"
                                                    : "tap menuPanel.totitlebtn");
            return "tap menubtn";
        case Wait: {
            int ms = random_.chance(0.7)   ? random_.between(20, 400)
                     : random_.chance(0.7) ? random_.between(400, 2500)
                                           : random_.between(2500, 12000);
            return "wait " + std::to_string(ms);
        }
        case Restart:
            if (now) break;
            queued_.push_back("continue");
            return "restart";
        }
        return tapOnClip(s, host);
    }

    // A tap on a clip that takes a press now, by its name when its name finds it.
    std::string tapOnClip(Session& s, GameHost& host) {
        Clip* scene = host.sceneClip();
        std::vector<Clip*> takers, all;
        if (scene) collect(*scene, takers, all);
        for (int tries = 0; tries < 4 && !takers.empty(); ++tries) {
            Clip* c = takers[random_.below(takers.size())];
            if (auto p = s.pressPoint(*c, kCoarse)) {
                if (auto path = nameOf(s, *scene, *c)) return "tap " + *path;
                return "tap " + pointText(*p);
            }
        }
        return "tap " + randomPoint();
    }

    std::string dropTarget(Session& s, GameHost& host) {
        Clip* scene = host.sceneClip();
        std::vector<Clip*> takers, all;
        if (scene && random_.chance(0.6)) collect(*scene, takers, all);
        if (!all.empty()) {
            Clip* c = all[random_.below(all.size())];
            if (auto path = nameOf(s, *scene, *c)) return *path;
            plat::Rect b = c->stageBounds();
            return pointText({b.x + b.w / 2, b.y + b.h / 2});
        }
        return randomPoint();
    }

    std::string randomPoint() {
        return pointText({static_cast<double>(random_.below(static_cast<uint64_t>(plat::kStageWidth))),
                          static_cast<double>(random_.below(static_cast<uint64_t>(plat::kStageHeight)))});
    }

    // A random item whose slot a press reaches now, or would reach once the
    // scroll bar (which a press reaches now) has brought it into view.
    int shownItem(Session& s, GameHost& host) {
        std::vector<int> items;
        ClipPtr bar = s.resolve("scrollBar");
        for (const GameHost::Slot& slot : host.strip()) {
            Clip* c = slot.shown ? host.slotHolding(slot.item) : nullptr;
            if (!c) continue;
            auto scroll = host.scrollPointFor(slot.item);
            Clip* hit = scroll ? s.stage().hitTest(*scroll) : nullptr;
            if (scroll ? bar && hit && bar->contains(hit) : s.pressPoint(*c, kCoarse).has_value())
                items.push_back(slot.item);
        }
        return items.empty() ? 0 : items[random_.below(items.size())];
    }

    // The visible clips under c that a press could reach: the named ones
    // (hotspots, parts, buttons, slots: their presses bubble up to the scene's
    // own listeners) and any that listens for a press itself; and every visible
    // named clip (drop targets).
    static void collect(Clip& c, std::vector<Clip*>& takers, std::vector<Clip*>& all) {
        for (const ClipPtr& k : c.children()) {
            if (!k->visible || k->dead()) continue;
            if (!k->name.empty()) all.push_back(k.get());
            if (k->mouseEnabled && (!k->name.empty() || listens(*k))) takers.push_back(k.get());
            if (k->mouseChildren) collect(*k, takers, all);
        }
    }

    static bool listens(const Clip& c) {
        return c.hasListeners(plat::EventType::Press) || c.hasListeners(plat::EventType::Release) ||
               c.hasListeners(plat::EventType::Click);
    }

    // The dotted name that finds c from the scene, when there is one.
    static std::optional<std::string> nameOf(Session& s, Clip& scene, Clip& c) {
        std::string path;
        for (Clip* at = &c; at && at != &scene; at = at->parent()) {
            const std::string& part = at->name.empty() ? at->className() : at->name;
            if (part.empty() || !at->parent()) return std::nullopt;
            path = path.empty() ? part : part + "." + path;
        }
        if (path.empty() || s.resolve(path).get() != &c) return std::nullopt;
        return path;
    }

    static bool pressable(Session& s, const std::string& path) {
        ClipPtr c = s.resolve(path);
        return c && s.pressPoint(*c, kCoarse);
    }

    // The monkey looks for a press point on a coarse grid only (it tries many
    // clips); the command it sends finds the same point or an earlier one.
    static constexpr int kCoarse = 3;

    int level_;
    long total_;
    long played_ = 0;
    uint64_t seed_;
    MonkeyRandom random_;
    std::deque<std::string> queued_; // what follows a menu press or a restart
};

// What a script's random play leaves for the report: the lines the script
// played before it, the actions played, and the failure.
struct MonkeyRecord {
    bool failed = false;
    int level = 0;
    uint64_t seed = 0;
    long action = 0;
    std::vector<std::string> before;
    std::vector<std::string> actions;
    int streamFd = -1; // where a child process tells its parent each line it plays

    void stream(const std::string& line) const {
        if (streamFd < 0) return;
        std::string out = line + "\n";
        for (size_t done = 0; done < out.size();) {
            ssize_t n = ::write(streamFd, out.data() + done, out.size() - done);
            if (n <= 0) return;
            done += static_cast<size_t>(n);
        }
    }
};

} // namespace

namespace {

// Plays a script; random play ("monkey") feeds its actions in as lines.
PlayResult playScript(std::istream& in, GameHost& host, const PlayerOptions& opts, MonkeyRecord* record) {
    Session s(host, opts);
    std::string raw;
    int lineNo = 0;
    auto bad = [&](const std::string& why) { throw Failure{2, why}; };
    std::optional<Checks> checks;
    std::unique_ptr<Monkey> monkey;
    std::vector<std::string> played;    // the script's lines so far, for a reproducing script
    std::vector<std::string> lastWords; // the last action, for the checks after it
    bool lastNow = false, checkPending = false, waited = false;
    // The next line: the monkey's next action while it plays, else the script's.
    auto nextLine = [&] {
        if (monkey && monkey->more()) {
            raw = monkey->next(s, host);
            waited = raw.rfind("now ", 0) != 0;
            if (record) {
                record->actions.push_back(raw);
                record->stream("A " + raw);
            }
            return true;
        }
        monkey.reset();
        waited = false;
        LineRead read = readLine(in, raw);
        if (read == LineRead::End) return false;
        ++lineNo;
        if (read == LineRead::TooLong)
            bad("the line is longer than " + std::to_string(kLineLimit) + " characters (is this a script?)");
        // A byte-order mark before the first command is no part of it.
        if (lineNo == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
        if (record) record->stream("L " + std::to_string(lineNo));
        return true;
    };
    auto check = [&] {
        if (checks && checkPending) checks->after(s, host, lastWords, lastNow);
        checkPending = false;
    };
    try {
        for (;;) {
            check();
            if (!nextLine()) break;
            std::string line = raw.substr(0, raw.find('#'));
            auto w = split(line);
            if (w.empty()) continue;
            bool now = false;
            if (w[0] == "now") {
                now = true;
                w.erase(w.begin());
                if (w.empty()) bad("\"now\" needs an action");
            }
            if (!monkey) played.push_back(raw.substr(0, raw.find_last_not_of(" \t\r") + 1));
            lastWords = w;
            lastNow = now;
            checkPending = true;
            const std::string& cmd = w[0];
            auto need = [&](size_t n) {
                if (w.size() < n + 1) bad(cmd + " needs " + std::to_string(n) + " argument(s)");
            };
            auto intArg = [&](size_t i) {
                int v = 0;
                if (i >= w.size() || !parseInt(w[i], v))
                    bad(cmd + ": \"" + (i < w.size() ? w[i] : "") + "\" is not a number");
                return v;
            };
            if (cmd == "launch") {
                s.boot();
                if (!now) s.waitIdle();
                continue;
            }
            if (!s.started()) {
                if (!knownCommand(cmd)) bad("unknown command \"" + cmd + "\"");
                throw Failure{2, "the game is not running: start the script with launch"};
            }
            bool isExpect = cmd == "expect";
            if (!now && !waited) {
                s.waitIdle();
                if (opts.onIdle) opts.onIdle(s.stage(), lineNo);
            }

            if (cmd == "open") {
                need(1);
                int level = intArg(1);
                // The host answers with the next control on the way to the level's
                // button (the play button on the title page, a page arrow on the level
                // select, at last the level's own button); each is tapped in turn.
                int taps = 0;
                while (!host.levelTitleShown()) {
                    Clip* button = host.levelButton(level);
                    if (!button) {
                        if (taps == 0) throw Failure{1, "no button for level " + w[1] + "; " + s.seen()};
                        break; // the level is loading: wait for its title below
                    }
                    if (taps == kOpenTapLimit)
                        throw Failure{1, "level " + w[1] + " not reached in " + std::to_string(taps) +
                                             " taps; " + s.seen()};
                    s.tapClip(*button, "level " + w[1] + " (on the way: " +
                                           (button->name.empty() ? button->className() : button->name) + ")");
                    ++taps;
                    s.frame();
                    double waited = 0;
                    while (!host.levelTitleShown() && !s.idle() && waited < kIdleLimitMs) {
                        s.frame();
                        waited += 1000.0 / plat::kFrameRate;
                    }
                }
                double waited = 0;
                while (!host.levelTitleShown() && waited < kIdleLimitMs) {
                    s.frame();
                    waited += 1000.0 / plat::kFrameRate;
                }
                if (!host.levelTitleShown()) throw Failure{1, "level " + w[1] + " did not open; " + s.seen()};
                if (!now) s.waitIdle();
            } else if (cmd == "tap") {
                need(1);
                int times = w.size() > 2 ? intArg(2) : 1;
                for (int i = 0; i < times; ++i) {
                    if (i > 0 && !now) s.waitIdle();
                    s.tapPath(w[1]);
                }
            } else if (cmd == "press") {
                need(1);
                if (auto p = pointArg(w[1])) {
                    s.stage().pointerDown(*p);
                    continue;
                }
                ClipPtr c = s.resolve(w[1]);
                if (!c) throw Failure{1, "no clip named " + w[1] + "; " + s.seen()};
                auto p = s.pressPoint(*c);
                if (!p) throw Failure{1, "cannot press " + w[1] + "; " + s.seen()};
                s.stage().pointerDown(*p);
            } else if (cmd == "release") {
                s.stage().pointerUp(s.stage().pointer());
            } else if (cmd == "drag") {
                need(2);
                int item = intArg(1);
                if (!pointArg(w[2]) && !s.resolve(w[2]))
                    throw Failure{1, "no clip named " + w[2] + "; " + s.seen()};
                Clip* slot = s.slotFor(item, w[1]);
                Point to = s.targetPoint(w[2]); // after the strip has scrolled
                s.dragTo(*slot, to, "the slot of item " + w[1]);
            } else if (cmd == "dragclip") {
                need(2);
                ClipPtr from = s.resolve(w[1]);
                if (!from) throw Failure{1, "no clip named " + w[1] + "; " + s.seen()};
                Point to = s.targetPoint(w[2]);
                s.dragTo(*from, to, w[1]);
            } else if (cmd == "examine") {
                need(1);
                int item = intArg(1);
                s.tapClip(*s.slotFor(item, w[1]), "the slot of item " + w[1]);
            } else if (cmd == "goto" || cmd == "seek") {
                need(1);
                auto route = cmd == "goto" ? host.routeTo(w[1]) : host.routeToUse(w[1]);
                if (!route) throw Failure{1, "no way to " + w[1] + " from here; " + s.seen()};
                for (size_t i = 0; i < route->size(); ++i) {
                    if (i > 0 && !now) s.waitIdle();
                    const std::string& step = (*route)[i];
                    int item = 0;
                    if (step.rfind("slot:", 0) == 0 && parseInt(step.substr(5), item)) {
                        s.tapClip(*s.slotFor(item, step.substr(5)), "the slot of item " + step.substr(5));
                    } else {
                        s.tapPath(step);
                    }
                }
                if (cmd == "goto") {
                    if (!now) s.waitIdle();
                    if (host.sceneLabel() != w[1])
                        throw Failure{1, "goto " + w[1] + " ended elsewhere; " + s.seen()};
                }
            } else if (cmd == "wait") {
                need(1);
                int ms = intArg(1);
                if (ms > kWaitLimitMs)
                    bad("wait: at most " + std::to_string(kWaitLimitMs) + " ms (an hour) at a time, not " +
                        w[1]);
                s.stage().advance(ms);
            } else if (cmd == "back") {
                s.stage().backKey();
            } else if (cmd == "type") {
                need(1);
                s.stage().typeText(typedText(raw, line));
            } else if (cmd == "restart") {
                s.boot();
                if (!now) s.waitIdle();
            } else if (cmd == "monkey") {
                need(1);
                long actions = intArg(1);
                uint64_t seed = w.size() > 2 ? static_cast<uint64_t>(intArg(2))
                                             : static_cast<uint64_t>(std::time(nullptr)) % 1000000000u;
                int level = host.level();
                if (level == 0) throw Failure{2, "monkey: open a level first"};
                if (!checks) checks.emplace().watch(s, host);
                played.pop_back(); // the reproducing script replays the actions instead
                monkey = std::make_unique<Monkey>(level, actions, seed);
                if (record) *record = {false, level, seed, 0, played, {}, record->streamFd};
                checkPending = false;
            } else if (cmd == "invariants") {
                if (!checks) checks.emplace().watch(s, host);
                checkPending = false;
            } else if (cmd == "shot") {
                need(1);
                fs::path out = opts.shotsDir.empty() ? fs::path(w[1]) : fs::path(opts.shotsDir) / w[1];
                if (out.has_parent_path()) fs::create_directories(out.parent_path());
                if (!plat::writeStagePng(s.stage(), out.string()))
                    throw Failure{1, "cannot write " + out.string()};
            } else if (cmd == "texts") {
                s.printTexts();
            } else if (isExpect) {
                need(1);
                const std::string& what = w[1];
                if (what == "label") {
                    need(2);
                    if (host.sceneLabel() != w[2])
                        throw Failure{1, "expected label " + w[2] + ", saw " + s.seen()};
                } else if (what == "flag") {
                    need(2);
                    if (w.size() > 3 && w[3] != "false" && w[3] != "true")
                        bad("expect flag takes true or false after the name, not \"" + w[3] + "\"");
                    bool want = !(w.size() > 3 && w[3] == "false");
                    auto v = host.flag(w[2]);
                    if (!v) throw Failure{1, "the level has no flag " + w[2]};
                    if (*v != want)
                        throw Failure{1, "expected flag " + w[2] + " " + (want ? "true" : "false") +
                                             ", saw " + (*v ? "true" : "false")};
                } else if (what == "item" || what == "noitem") {
                    need(2);
                    int item = intArg(2);
                    bool shown = host.slotHolding(item) != nullptr;
                    if (shown != (what == "item"))
                        throw Failure{1, "expected item " + w[2] + (what == "item" ? " in" : " not in") +
                                             " the strip"};
                } else if (what == "store") {
                    need(3);
                    auto v = host.storeValue(w[2]);
                    std::string want;
                    for (size_t i = 3; i < w.size(); ++i)
                        want += (i > 3 ? " " : "") + w[i];
                    std::string saw = v ? show(*v) : "undefined";
                    if (saw != want) throw Failure{1, "expected store " + w[2] + " " + want + ", saw " + saw};
                } else if (what == "completed") {
                    need(2);
                    auto v = host.completed(intArg(2));
                    if (!v || !*v) throw Failure{1, "level " + w[2] + " is not recorded as completed"};
                } else if (what == "locked" || what == "unlocked") {
                    if (host.locked() != (what == "locked"))
                        throw Failure{1, std::string("expected input ") + what};
                } else {
                    bad("unknown expectation \"" + what + "\"");
                }
            } else {
                bad("unknown command \"" + cmd + "\"");
            }
        }
        check();
        if (opts.onIdle && s.started()) {
            s.waitIdle();
            opts.onIdle(s.stage(), lineNo);
        }
    } catch (const Failure& f) {
        PlayResult r{f.code, lineNo, f.message, f.invariant};
        if (monkey) {
            r.actions = monkey->played();
            r.message = "random play on level " + std::to_string(monkey->level()) + ", seed " +
                        std::to_string(monkey->seed()) + ": action " + std::to_string(r.actions) + ": " +
                        f.message;
            if (record) {
                record->failed = true;
                record->action = r.actions;
            }
        }
        return r;
    } catch (const std::exception& e) {
        // Invariant 1: nothing the game does may throw out of it.
        PlayResult r{1, lineNo, std::string("invariant 1 (") + invariantName(1) + "): " + e.what(), 1};
        if (monkey && record) {
            record->failed = true;
            record->action = r.actions = monkey->played();
        }
        return r;
    }
    return {0, lineNo, {}};
}

PlayResult playScript(const std::string& script, GameHost& host, const PlayerOptions& opts,
                      MonkeyRecord* record) {
    std::istringstream in(script);
    return playScript(in, host, opts, record);
}

// Shortens a failed random play and writes the script that reproduces it.
using Play = std::function<PlayResult(const std::string& script)>;

PlayerOptions quietly(const PlayerOptions& opts) {
    PlayerOptions quiet = opts;
    quiet.trace = false;
    quiet.dataDir.clear();
    quiet.shotsDir.clear();
    quiet.out = [](const std::string&) {};
    return quiet;
}

// A script played in a child process, so that a crash there (invariant 1) is a
// result here: the child streams each line it starts and the random actions it
// plays, then its result.
struct Guarded {
    PlayResult result;
    bool crashed = false;
    std::string how; // how the child ended when it crashed
    int lastLine = 0;
    std::vector<std::string> actions;
};

std::string oneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

Guarded playGuarded(const std::string& script, GameHost& host, const PlayerOptions& opts,
                    const std::function<void(MonkeyRecord&, PlayResult&)>& onFailure) {
    Guarded g;
    int fds[2];
    if (::pipe(fds) != 0) {
        g.result = {2, 0, "random play: no pipe to a child process"};
        return g;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        g.result = {2, 0, "random play: cannot start a child process"};
        return g;
    }
    if (pid == 0) {
        ::close(fds[0]);
        MonkeyRecord record;
        record.streamFd = fds[1];
        PlayResult r = playScript(script, host, opts, &record);
        if (record.failed && onFailure) onFailure(record, r);
        record.stream("R " + std::to_string(r.exitCode) + " " + std::to_string(r.invariant) + " " +
                      std::to_string(r.line) + " " + std::to_string(r.actions));
        record.stream("M " + oneLine(r.message));
        record.stream("F " + oneLine(r.repro));
        ::close(fds[1]);
        ::_exit(0); // no exit handlers: the parent's belong to the parent
    }
    ::close(fds[1]);
    std::string got;
    char buf[65536];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        got.append(buf, static_cast<size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    bool finished = false;
    std::istringstream lines(got);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() < 2) continue;
        std::string rest = line.substr(2);
        switch (line[0]) {
        case 'A':
            g.actions.push_back(rest);
            break;
        case 'L':
            g.lastLine = std::atoi(rest.c_str());
            break;
        case 'R': {
            std::istringstream in(rest);
            in >> g.result.exitCode >> g.result.invariant >> g.result.line >> g.result.actions;
            finished = true;
            break;
        }
        case 'M':
            g.result.message = rest;
            break;
        case 'F':
            g.result.repro = rest;
            break;
        }
    }
    if (finished && WIFEXITED(status) && WEXITSTATUS(status) == 0) return g;
    g.crashed = true;
    g.how = WIFSIGNALED(status)
                ? std::string("the game crashed (signal ") + std::to_string(WTERMSIG(status)) + ", " +
                      strsignal(WTERMSIG(status)) + ")"
                : "the game stopped with exit status " + std::to_string(WEXITSTATUS(status)) +
                      " (a sanitizer's report, or an exit of its own)";
    return g;
}

std::string writeRepro(const MonkeyRecord& rec, const PlayResult& failure, const Play& play,
                       const PlayerOptions& opts) {
    auto textOf = [&](const std::vector<std::string>& actions) {
        ReproScript repro{rec.level,       rec.seed,   rec.action, failure.invariant,
                          failure.message, rec.before, actions};
        return repro;
    };
    size_t head = rec.before.size() + 1; // the lines before the first action, "invariants" included
    Replay replay = [&](const std::vector<std::string>& actions) -> std::optional<size_t> {
        ReproScript repro = textOf(actions);
        std::string text;
        for (const std::string& line : repro.before)
            text += line + "\n";
        text += "invariants\n";
        for (const std::string& line : actions)
            text += line + "\n";
        PlayResult r = play(text);
        if (r.exitCode != 1 || r.invariant != failure.invariant || static_cast<size_t>(r.line) <= head)
            return std::nullopt;
        // An action that could not be played must fail the same way.
        if (failure.invariant == 0 && failure.message.find(r.message) == std::string::npos)
            return std::nullopt;
        return static_cast<size_t>(r.line) - head;
    };
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<long>(opts.shortenSeconds * 1000));
    std::vector<std::string> actions = shortenActions(rec.actions, replay, deadline);
    fs::path dir = opts.reproDir.empty() ? fs::path(".") : fs::path(opts.reproDir);
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::path file =
        dir / ("monkey-level" + std::to_string(rec.level) + "-seed" + std::to_string(rec.seed) + ".play");
    std::ofstream out(file);
    out << textOf(actions).text();
    return out ? file.string() : std::string();
}

// What a failure of random play writes: the shortened reproducing script.
void reportFailure(GameHost& host, const PlayerOptions& opts, MonkeyRecord& record, PlayResult& r) {
    PlayerOptions quiet = quietly(opts);
    r.repro = writeRepro(
        record, r, [&](const std::string& text) { return playScript(text, host, quiet, nullptr); }, opts);
}

PlayResult runStream(std::istream& in, GameHost& host, const PlayerOptions& opts) {
    MonkeyRecord record;
    PlayResult r = playScript(in, host, opts, &record);
    if (record.failed) reportFailure(host, opts, record, r);
    return r;
}

} // namespace

PlayResult runScript(const std::string& script, GameHost& host, const PlayerOptions& opts) {
    std::istringstream in(script);
    return runStream(in, host, opts);
}

PlayResult runMonkey(int level, long actions, uint64_t seed, GameHost& host, const PlayerOptions& opts) {
    std::string script = "launch\nopen " + std::to_string(level) + "\nmonkey " + std::to_string(actions) +
                         " " + std::to_string(seed) + "\n";
    // The run goes on in a child process; a crash there is reported like any
    // other failure, and shortened by replays that each run in a child too.
    Guarded g = playGuarded(script, host, opts, [&](MonkeyRecord& record, PlayResult& r) {
        reportFailure(host, opts, record, r);
    });
    if (!g.crashed) return g.result;
    MonkeyRecord record{true,
                        level,
                        seed,
                        static_cast<long>(g.actions.size()),
                        {"launch", "open " + std::to_string(level)},
                        g.actions};
    PlayResult r{1, 3, "", 1, record.action};
    std::string what = "invariant 1 (" + invariantName(1) + "): " + g.how;
    r.message = "random play on level " + std::to_string(level) + ", seed " + std::to_string(seed) +
                ": action " + std::to_string(r.actions) + ": " + what;
    PlayerOptions quiet = quietly(opts);
    r.repro = writeRepro(
        record, r,
        [&](const std::string& text) {
            Guarded replay = playGuarded(text, host, quiet, nullptr);
            if (!replay.crashed) return replay.result;
            return PlayResult{1, replay.lastLine, what, 1};
        },
        opts);
    return r;
}

// The script is read line by line as it plays, so a pipe works and a file that
// never ends stops at its first overlong line.
PlayResult runScriptFile(const std::string& path, GameHost& host, const PlayerOptions& options) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return {2, 0, path + " is a folder, not a script"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {2, 0, "cannot read " + path};
    return runStream(in, host, options);
}

} // namespace play
