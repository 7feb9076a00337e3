// Pictures of the scenery library: every theme's room, every kind in each of
// its states, and pieces drawn large in front of a close-up's wall.
//
//   scenery-gallery DIR            the contact sheets into DIR
//   scenery-gallery DIR KIND...    also one close-up picture of each KIND

#include "engine/scenery.h"

#include "platform/clip.h"
#include "platform/render.h"
#include "platform/stage.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace sc = engine::scenery;
using plat::Color;
using plat::Painter;
using plat::Rect;

namespace {

struct Sheet {
    plat::Library lib;
    plat::Stage stage;
    int n = 0;
    void add(plat::DrawFn fn, double x = 0, double y = 0, double scale = 1) {
        std::string name = "g" + std::to_string(n++);
        lib.define(name).draw = std::move(fn);
        plat::ClipPtr c = lib.create(name);
        c->x = x, c->y = y, c->scaleX = c->scaleY = scale;
        stage.root().addChild(c);
    }
    bool write(const std::string& path, int w = 1280, int h = 720) {
        bool ok = plat::writeStagePng(stage, path, w, h);
        std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
        return ok;
    }
};

const Rect kArea{22, 70, 1040, 630};

size_t shapesOf(plat::Stage& stage) {
    std::vector<plat::Stage::StageShape> all;
    plat::Stage::collectShapes(stage.root(), all, false);
    return all.size();
}

// How long a whole frame of the stage takes on a 1280x720 software target, its caches warm.
double frameMs(plat::Stage& stage) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* soft = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!soft) return -1;
    double ms = 0;
    {
        plat::Renderer r(soft);
        r.draw(stage, plat::fitStage(1280, 720));
        const int runs = 10;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) {
            r.invalidate();
            r.draw(stage, plat::fitStage(1280, 720));
            SDL_RenderFlush(soft);
        }
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / runs;
    }
    SDL_DestroyRenderer(soft);
    SDL_FreeSurface(surface);
    return ms;
}

void label(Painter& p, Rect r, const std::string& s) {
    p.text(r, s, 13, Color::rgb(0xF2EEE4)).hit = false;
}

// The states a kind shows, with their names.
std::vector<std::pair<std::string, sc::State>> statesOf(const sc::Kind& k) {
    std::vector<std::pair<std::string, sc::State>> out{{"", {}}};
    if (k.opens) out.push_back({"open", {.open = true}});
    if (k.lights) out.push_back({"lit", {.lit = true}});
    if (k.fills) out.push_back({"full", {.full = true}});
    if (k.fills && k.opens) out.push_back({"open full", {.open = true, .full = true}});
    if (k.name == "window") out.push_back({"night", {.night = true}});
    return out;
}

bool themesSheet(const std::string& dir) {
    Sheet s;
    s.add([](const plat::Clip&, Painter& p) { p.rect({0, 0, 1280, 720}, Color::rgb(0x1B1F2A)).hit = false; });
    const auto& all = sc::themes();
    for (size_t i = 0; i < all.size(); ++i) {
        double x = 8 + (i % 4) * 318, y = 8 + (i / 4) * 178;
        const sc::Theme& t = all[i];
        s.add(
            [&t](const plat::Clip&, Painter& p) {
                sc::drawRoom(p, sc::roomBox(kArea), t);
                label(p, {22, 650, 300, 50}, t.name);
            },
            x - 22 * 0.29, y - 70 * 0.29, 0.29);
    }
    return s.write(dir + "/scenery-themes.png", 2560, 1440);
}

bool roomShot(const std::string& dir, const std::string& theme) {
    Sheet s;
    s.add([theme](const plat::Clip&, Painter& p) {
        p.rect({0, 0, 1280, 720}, Color::rgb(0x1B1F2A)).hit = false;
        sc::drawRoom(p, sc::roomBox(kArea), sc::theme(theme));
    });
    std::printf("%s: %zu shapes; drawn whole in %.1f ms\n", theme.c_str(), shapesOf(s.stage),
                frameMs(s.stage));
    return s.write(dir + "/scenery-room-" + theme + ".png");
}

bool kindsSheets(const std::string& dir) {
    struct Cell {
        std::string kind, state;
        sc::State st;
        int fitting = -1;
    };
    std::vector<Cell> cells;
    for (const std::string& k : sc::kinds())
        for (auto& [name, st] : statesOf(sc::kind(k)))
            cells.push_back({k, name, st});
    cells.push_back({"unknown", "emoji", {}});
    const char* fittings[] = {"keyhole", "slot", "socket", "hook", "plate", "hole", "dial", "knob", "screw"};
    for (int f = 0; f < 9; ++f)
        cells.push_back({fittings[f], "", {}, f});
    const int cols = 10, rows = 5, per = cols * rows;
    bool ok = true;
    for (size_t page = 0; page * per < cells.size(); ++page) {
        Sheet s;
        s.add([](const plat::Clip&, Painter& p) {
            sc::drawNear(p, {0, 0, 1280, 720}, sc::theme("living"), 2000);
            p.rect({0, 0, 1280, 720}, Color::rgb(0x1B1F2A, 150)).hit = false;
        });
        for (size_t i = page * per; i < std::min(cells.size(), (page + 1) * per); ++i) {
            size_t j = i - page * per;
            double x = 4 + (j % cols) * 127.6, y = 4 + (j / cols) * 143;
            Cell c = cells[i];
            s.add([c, x, y](const plat::Clip&, Painter& p) {
                Rect cell{x, y, 122, 138};
                p.rect(cell, Color::rgb(0xC8BFAE)).hit = false;
                if (c.fitting >= 0) {
                    sc::drawFitting(p, sc::Fitting(c.fitting), {x + 31, y + 30, 60, 60});
                    label(p, {x, y + 114, 122, 22}, c.kind);
                    return;
                }
                const sc::Kind& k = sc::kind(c.kind);
                double sc = std::min(104 / k.w, 104 / k.h);
                Rect box{x + 61 - k.w * sc / 2, y + 110 - k.h * sc, k.w * sc, k.h * sc};
                sc::drawPiece(p, c.kind, box, c.st, "🎁");
                label(p, {x, y + 114, 122, 22}, c.kind + (c.state.empty() ? "" : " " + c.state));
            });
        }
        ok = s.write(dir + "/scenery-kinds-" + std::to_string(page + 1) + ".png", 2560, 1440) && ok;
    }
    return ok;
}

// Pieces large before a close-up's wall, in each of their states.
bool closeUps(const std::string& dir, const std::vector<std::string>& kinds, const std::string& file) {
    Sheet s;
    s.add([](const plat::Clip&, Painter& p) { p.rect({0, 0, 1280, 720}, Color::rgb(0x1B1F2A)).hit = false; });
    int i = 0;
    for (const std::string& k : kinds) {
        auto states = statesOf(sc::kind(k));
        if (kinds.size() > 4) states.resize(1);
        for (auto& [name, st] : states) {
            if (i >= 8) break;
            double x = 8 + (i % 4) * 318, y = 8 + (i / 4) * 356;
            ++i;
            s.add(
                [k, st](const plat::Clip&, Painter& p) {
                    Rect area{0, 0, 1040, 1160};
                    sc::drawNearPiece(p, area, sc::theme("study"), k, st, "🎁");
                    if (st.open) {
                        Rect in = sc::inside(k, sc::nearLayout(k, area).box);
                        p.rect(in, {}, Color::rgb(0xFF3030), 3).hit = false;
                    }
                },
                x, y, 0.3);
        }
    }
    return s.write(dir + "/" + file, 2560, 1440);
}

// A furnished room: pieces standing on the floor against the back wall, hung
// on it, and standing on other pieces, in scale. Also how long drawing it
// from scratch takes on the software renderer.
bool furnished(const std::string& dir, const std::string& theme, const std::string& file) {
    struct Put {
        std::string kind;
        double x;      // the piece's left at the back wall, stage pixels
        double footUp; // for wall pieces: how far above the floor line its foot is
        sc::State st;
        std::string on; // a piece it stands on (its index in the list), or none
        int base = -1;
    };
    sc::RoomBox b = sc::roomBox(kArea);
    std::vector<Put> puts{{"wardrobe", 140, 0, {}},
                          {"picture", 390, 235, {}},
                          {"clock", 250, 300, {}},
                          {"desk", 350, 0, {}},
                          {"computer", 362, 0, {.lit = true}, "", 3},
                          {"desklamp", 515, 0, {.lit = true}, "", 3},
                          {"window", 615, 130, {}},
                          {"plant", 595, 0, {}},
                          {"bookcase", 780, 0, {}},
                          {"rug", 470, -95, {}},
                          {"chest", 180, -60, {}}};
    Sheet s;
    s.add([b, theme, puts](const plat::Clip&, Painter& p) {
        p.rect({0, 0, 1280, 720}, Color::rgb(0x1B1F2A)).hit = false;
        sc::drawRoom(p, b, sc::theme(theme));
        std::vector<Rect> boxes;
        for (const Put& put : puts) {
            const sc::Kind& k = sc::kind(put.kind);
            double foot = b.floorY() - put.footUp;
            double scale = 1;
            if (put.footUp < 0) { // nearer than the back wall
                double depth = -put.footUp / (kArea.bottom() - b.floorY());
                scale = b.scaleAt(depth);
                foot = b.floorY() - put.footUp;
            }
            if (put.base >= 0) {
                const Rect& under = boxes[size_t(put.base)];
                foot = under.y + under.h * sc::kind(puts[size_t(put.base)].kind).topAt + 4;
            }
            Rect box{put.x, foot - k.h * scale, k.w * scale, k.h * scale};
            if (k.place == sc::Place::BackWall && put.footUp > 0) box.y = foot - k.h;
            boxes.push_back(box);
            sc::drawPiece(p, put.kind, box, put.st);
        }
        sc::drawOnSideWall(
            p, b, {.left = false, .from = 0.15, .to = 0.75, .top = b.floorY() - 270, .bottom = b.floorY()},
            "door");
        sc::drawOnSideWall(
            p, b, {.left = true, .from = 0.1, .to = 0.2, .top = b.floorY() - 110, .bottom = b.floorY() - 60},
            "lightpanel", {.lit = true});
        sc::hoverOutline(p, sc::outline("wardrobe", boxes[0]));
        sc::drawChevron(p, {30, 360, 56, 56}, sc::Chevron::Left);
        sc::drawChevron(p, {998, 360, 56, 56}, sc::Chevron::Right);
    });
    std::printf("%zu shapes; drawn whole in %.1f ms\n", shapesOf(s.stage), frameMs(s.stage));
    return s.write(dir + "/" + file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: scenery-gallery DIR [KIND...]\n");
        return 2;
    }
    std::string dir = argv[1];
    bool ok = themesSheet(dir) && kindsSheets(dir);
    ok = closeUps(dir, {"wardrobe", "safe", "chest", "box"}, "scenery-close-ups.png") && ok;
    ok = furnished(dir, "study", "scenery-furnished.png") && ok;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("room:", 0) == 0)
            ok = roomShot(dir, a.substr(5)) && ok;
        else if (a.rfind("near:", 0) == 0) {
            std::vector<std::string> ks;
            std::string rest = a.substr(5);
            for (size_t at = 0; at <= rest.size();) {
                size_t comma = rest.find(',', at);
                if (comma == std::string::npos) comma = rest.size();
                ks.push_back(rest.substr(at, comma - at));
                at = comma + 1;
            }
            ok = closeUps(dir, ks, "scenery-near.png") && ok;
        } else if (a.rfind("furnished:", 0) == 0)
            ok = furnished(dir, a.substr(10), "scenery-furnished-" + a.substr(10) + ".png") && ok;
        else
            ok = closeUps(dir, {a}, "scenery-near-" + a + ".png") && ok;
    }
    return ok ? 0 : 1;
}
