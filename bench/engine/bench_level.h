#pragma once
// A level made for measuring: 49 items (so a strip that is full), a pick-up,
// a bin that takes any item dropped on it (one drop rule per item, as a level
// with many rules has), two furnished rooms and a close-up; and a host that
// stands it on a stage with a save file on disk, as the game does.

#include "engine/level.h"

#include "platform/browser.h"
#include "platform/loader.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/store.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace benchlevel {

inline const std::vector<engine::Item>& itemTable() {
    static const std::vector<engine::Item> items = {
        {"Key", "🔑"},           {"Knife", "🔪"},        {"Apple", "🍎"},      {"Coin", "🪙"},
        {"Lamp", "💡"},          {"Banana", "🍌"},       {"Grapes", "🍇"},     {"Cherries", "🍒"},
        {"Carrot", "🥕"},     {"Cheese", "🧀"},    {"Bread", "🍞"},      {"Magnet", "🧲"},
        {"Torch", "🔦"},         {"Compass", "🧭"},   {"Hourglass", "⌛"},  {"Die", "🎲"},
        {"Puzzle", "🧩"},     {"Scroll", "📜"},       {"Feather", "🪶"}, {"Hammer", "🔨"},
        {"Wrench", "🔧"},        {"Thread", "🧵"},    {"Needle", "🪡"},  {"Gloves", "🧤"},
        {"Hat", "🎩"},           {"Glasses", "👓"},      {"Ring", "💍"},       {"Bell", "🔔"},
        {"Parcel", "📦"},        {"Candle", "🕯️"}, {"Book", "📕"},       {"Pencil", "✏️"},
        {"Scissors", "✂️"}, {"Clip", "📎"},         {"Pin", "📌"},        {"Battery", "🔋"},
        {"Plug", "🔌"},          {"Disk", "💾"},         {"Camera", "📷"},     {"Phone", "📱"},
        {"Watch", "⌚"},         {"Balloon", "🎈"},      {"Gift", "🎁"},       {"Ticket", "🎫"},
        {"Medal", "🏅"},      {"Crown", "👑"},        {"Gem", "💎"},        {"Shell", "🐚"},
        {"Leaf", "🍁"},
    };
    return items;
}

inline void makeLevel(engine::LevelConfig& c, plat::Library& lib) {
    using namespace engine;
    c.title = "The Measuring Room";
    c.moduleName = "level-bench";
    c.storeName = "abcd";
    c.instructions = {"Everything here is counted."};
    c.items = itemTable();
    c.titleFlow = TitleFlow::RestoreOnContinue;
    for (int n = 1; n <= kSlots; ++n) {
        c.flags.push_back({"taken" + std::to_string(n)});
        c.flags.push_back({"binned" + std::to_string(n)});
    }
    for (auto& f : c.flags) {
        c.resetList.push_back(f.name);
        c.restoreList.push_back(f.name);
    }
    c.roomNames = {"main", "main1", "main2"};
    definePickUp(lib, "LastPickUp", {.item = 49, .flag = "taken49"});
    plat::ClipClass& bin = lib.define("Bin");
    bin.draw = [](const plat::Clip&, plat::Painter& p) {
        p.rect({0, 0, 160, 200}, plat::Color::rgb(0x455A64), plat::Color::rgb(0xC9A66B), 4, 10);
        p.picture({30, 50, 100, 100}, "🗑️").hit = false;
    };

    SceneEntry start{.label = "start", .kind = SceneKind::Page};
    SceneEntry inst{.label = "inst", .kind = SceneKind::Page};
    SceneEntry game{.label = "game", .kind = SceneKind::Page};
    SceneEntry main1{.label = "main1", .kind = SceneKind::Room, .caption = "The counting room"};
    main1.hotspots = {{.name = "main2", .x = 880, .y = 260, .caption = "To the store room"},
                      {.name = "zoom1",
                       .x = 180,
                       .y = 560,
                       .w = 150,
                       .h = 70,
                       .look = HotspotLook::Arrow,
                       .caption = "The desk"}};
    main1.props = {{"Bin", "bin", 520, 300}, {"LastPickUp", "lastPick", 400, 560}};
    main1.furniture = {{"🗄️", 120, 300, 110, "cabinet"},
                       {"🛢️", 400, 140, 90, "barrel"},
                       {"🪑", 700, 420, 90, "chair"},
                       {"🖼️", 700, 120, 100, "picture"}};
    SceneEntry main2{.label = "main2", .kind = SceneKind::Room, .caption = "The store room"};
    main2.hotspots = {{.name = "main1", .x = 60, .y = 260, .caption = "To the counting room"}};
    main2.furniture = {
        {"📦", 300, 300, 100, "crates"}, {"🧺", 600, 320, 90, "basket"}, {"🕰️", 820, 120, 90, "clock"}};
    SceneEntry zoom1{
        .label = "zoom1", .kind = SceneKind::CloseUp, .caption = "The desk", .backFrame = "main1"};
    zoom1.furniture = {{"📓", 300, 250, 120, "notebook"}, {"🖋️", 600, 260, 110, "pen"}};
    SceneEntry end{.label = "end", .kind = SceneKind::Page};
    c.scenes = {start, inst, game, main1, main2, zoom1, end};
    for (int n = 1; n <= kSlots; ++n)
        c.drops.push_back(DropRuleSpec{.scene = "main1",
                                       .items = {"i" + std::to_string(n)},
                                       .guardFlag = "binned" + std::to_string(n),
                                       .target = "bin",
                                       .targetFrame = 0,
                                       .setFlags = {"binned" + std::to_string(n)},
                                       .action = TargetAction::None});
}

// The level (the measuring level, or another one's) on a stage with its
// services and a save file in a temporary folder; rebuilt on the same save by
// restart(), as after a kill.
class Host {
  public:
    explicit Host(engine::LevelMaker make = makeLevel) : make_(std::move(make)) {
        std::string pattern = (std::filesystem::temp_directory_path() / "engine-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
        stores_ = std::make_unique<plat::StoreFile>((dir_ / "game.db").string());
        services_ = std::make_unique<plat::Services>(*stores_, sound_, browser_, loader_);
        sound_.setClock(&clock_);
        restart();
    }
    ~Host() {
        root_.reset();
        stage_.reset();
        services_.reset();
        stores_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // A fresh stage and level on the same save: the title page shows.
    void restart() {
        root_.reset();
        stage_.reset();
        stage_ = std::make_unique<plat::Stage>(services_.get());
        stage_->onFrameEnd([this] {
            clock_ = stage_->nowMicros();
            stores_->commit();
        });
        root_ = engine::LevelRoot::create(make_);
        stage_->root().addChild(root_);
        frame();
    }

    plat::Stage& stage() { return *stage_; }
    engine::LevelRoot& root() { return *root_; }
    engine::GameMc& g() { return *root_->gameMc(); }
    void frame() { stage_->advance(1000.0 / plat::kFrameRate); }
    void wait(double ms) { stage_->advance(ms); }

    // A press and release where the clip takes it (its centre, or the first
    // point of a grid over it that reaches it).
    bool tap(plat::Clip& c) {
        auto p = pressPoint(c);
        if (!p) return false;
        stage_->pointerDown(*p);
        stage_->pointerUp(*p);
        return true;
    }
    bool tap(const std::string& path) {
        plat::ClipPtr c = g().find(path);
        return c && tap(*c);
    }
    std::optional<plat::Point> pressPoint(plat::Clip& c) {
        plat::Rect b = c.stageBounds();
        for (int n = 1; n <= 9; n += 2)
            for (int i = 0; i < n; ++i)
                for (int j = 0; j < n; ++j) {
                    plat::Point p{b.x + b.w * (i + 0.5) / n, b.y + b.h * (j + 0.5) / n};
                    plat::Clip* hit = stage_->hitTest(p);
                    if (hit && c.contains(hit)) return p;
                }
        return std::nullopt;
    }

    // Title, instructions, the first room.
    void newGame() {
        tap("playbtn");
        frame();
        tap("backbtn");
        wait(300);
    }
    // Puts item `item` in slot n as a landed pick-up does, store records included.
    void put(int n, int item) {
        plat::Clip* s = g().slot(n);
        g().placed[static_cast<size_t>(n)] = true;
        s->visible = true;
        s->scaleX = s->scaleY = 1;
        s->gotoAndStop(item);
        s->setVar("strName", "i" + std::to_string(item));
        g().write("inven" + std::to_string(n),
                  plat::Value::List{true, true, item, "i" + std::to_string(item)});
    }
    void fill(int count) {
        for (int n = 1; n <= count; ++n)
            put(n, n);
        g().write("saved", "saved");
        frame();
    }

  private:
    engine::LevelMaker make_;
    std::filesystem::path dir_;
    int64_t clock_ = 0;
    std::unique_ptr<plat::StoreFile> stores_;
    plat::Sound sound_;
    plat::RecordingBrowser browser_;
    plat::ModuleLoader loader_;
    std::unique_ptr<plat::Services> services_;
    std::unique_ptr<plat::Stage> stage_;
    std::shared_ptr<engine::LevelRoot> root_;
};

} // namespace benchlevel
