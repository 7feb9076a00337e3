#include "app/player/player.h"

#include "platform/browser.h"
#include "platform/headless/headless_backend.h"
#include "platform/loader.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace play {

namespace fs = std::filesystem;
using plat::Clip;
using plat::ClipPtr;
using plat::Point;

namespace {

constexpr double kIdleLimitMs = 10000;
// open LEVEL: at most this many taps on the way to the level's title page.
constexpr int kOpenTapLimit = 10;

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
};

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

    // A point where a press reaches the clip (or something inside it).
    std::optional<Point> pressPoint(Clip& c) {
        plat::Rect b = c.stageBounds();
        if (b.empty() || !c.visibleOnStage()) return std::nullopt;
        auto reaches = [&](Point p) {
            Clip* hit = stage_->hitTest(p);
            return hit && c.contains(hit);
        };
        Point centre{b.x + b.w / 2, b.y + b.h / 2};
        if (reaches(centre)) return centre;
        for (int n = 3; n <= 15; n += 4)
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
        ClipPtr c = resolve(path);
        if (!c) throw Failure{1, "no clip named " + path + "; " + seen()};
        tapClip(*c, path);
    }

    // Presses the clip, moves in eight steps, a frame each, and releases over the target.
    void dragTo(Clip& what, Clip& target, const std::string& name) {
        auto from = pressPoint(what);
        if (!from) throw Failure{1, name + " cannot be pressed; " + seen()};
        Point to = dropPoint(target);
        stage_->pointerDown(*from);
        for (int i = 1; i <= 8; ++i) {
            stage_->pointerMove({from->x + (to.x - from->x) * i / 8, from->y + (to.y - from->y) * i / 8});
            frame();
        }
        stage_->pointerUp(to);
    }

    std::string dataDir() const { return dataDir_; }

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
};

} // namespace

PlayResult runScript(const std::string& script, GameHost& host, const PlayerOptions& opts) {
    Session s(host, opts);
    std::istringstream in(script);
    std::string raw;
    int lineNo = 0;
    auto bad = [&](const std::string& why) { throw Failure{2, why}; };
    try {
        while (std::getline(in, raw)) {
            ++lineNo;
            std::string line = raw.substr(0, raw.find('#'));
            auto w = split(line);
            if (w.empty()) continue;
            bool now = false;
            if (w[0] == "now") {
                now = true;
                w.erase(w.begin());
                if (w.empty()) bad("\"now\" needs an action");
            }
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
            if (!s.started()) throw Failure{2, "the game is not running: start the script with launch"};
            bool isExpect = cmd == "expect";
            if (!now) s.waitIdle();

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
                ClipPtr target = s.resolve(w[2]);
                if (!target) throw Failure{1, "no clip named " + w[2] + "; " + s.seen()};
                s.dragTo(*s.slotFor(item, w[1]), *target, "the slot of item " + w[1]);
            } else if (cmd == "dragclip") {
                need(2);
                ClipPtr from = s.resolve(w[1]);
                if (!from) throw Failure{1, "no clip named " + w[1] + "; " + s.seen()};
                ClipPtr target = s.resolve(w[2]);
                if (!target) throw Failure{1, "no clip named " + w[2] + "; " + s.seen()};
                s.dragTo(*from, *target, w[1]);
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
                s.stage().advance(intArg(1));
            } else if (cmd == "back") {
                s.stage().backKey();
            } else if (cmd == "type") {
                need(1);
                s.stage().typeText(typedText(raw, line));
            } else if (cmd == "restart") {
                s.boot();
                if (!now) s.waitIdle();
            } else if (cmd == "shot") {
                need(1);
                fs::path out = opts.shotsDir.empty() ? fs::path(w[1]) : fs::path(opts.shotsDir) / w[1];
                if (out.has_parent_path()) fs::create_directories(out.parent_path());
                if (!plat::writeStagePng(s.stage(), out.string()))
                    throw Failure{1, "cannot write " + out.string()};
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
    } catch (const Failure& f) {
        return {f.code, lineNo, f.message};
    }
    return {0, lineNo, {}};
}

PlayResult runScriptFile(const std::string& path, GameHost& host, const PlayerOptions& options) {
    std::ifstream in(path);
    if (!in) return {2, 0, "cannot read " + path};
    std::stringstream buf;
    buf << in.rdbuf();
    return runScript(buf.str(), host, options);
}

} // namespace play
