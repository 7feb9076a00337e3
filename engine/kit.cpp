#include "engine/kit.h"

#include "engine/families/clue_flag.h"
#include "engine/game_mc.h"
#include "engine/level.h"

namespace engine {

std::string readLevelTitle(const LevelMaker& make) {
    LevelConfig c;
    plat::Library lib;
    make(c, lib);
    return c.title;
}

std::string levelModuleName(int number) {
    return "level-" + std::to_string(number);
}

namespace kit {

SceneEntry page(std::string label) {
    return {.label = std::move(label), .kind = SceneKind::Page};
}

std::vector<SceneEntry> startPages() {
    return {page("start"), page("inst"), page("game")};
}

SceneEntry room(std::string label, std::string caption) {
    return {.label = std::move(label), .kind = SceneKind::Room, .caption = std::move(caption)};
}

SceneEntry closeUp(std::string label, std::string caption, std::string back, std::vector<Prop> props) {
    return {.label = std::move(label),
            .kind = SceneKind::CloseUp,
            .caption = std::move(caption),
            .backFrame = std::move(back),
            .props = std::move(props)};
}

Prop centred(std::string className, std::string name, double w, double h) {
    return {std::move(className), std::move(name), 542 - w / 2, 360 - h / 2 - 20};
}

SceneEntry pickUpCloseUp(std::string label, std::string caption, std::string back, const ScenePickUp& pickUp,
                         std::string emoji) {
    SceneEntry e = closeUp(std::move(label), std::move(caption), std::move(back));
    e.furniture = {{std::move(emoji), 280, 250, 150, ""}};
    addPickUp(e, pickUp, 640, 320);
    return e;
}

SceneEntry clueCloseUp(std::string label, std::string caption, std::string back, std::string noteClass,
                       std::string flag, double w, double h) {
    SceneEntry e = closeUp(std::move(label), std::move(caption), std::move(back),
                           {centred(std::move(noteClass), "note", w, h)});
    addClueToScene(e, std::move(flag));
    return e;
}

SceneEntry itemCloseUp(std::string label, std::string caption, std::vector<Prop> props) {
    return {.label = std::move(label),
            .kind = SceneKind::ItemCloseUp,
            .caption = std::move(caption),
            .records = false,
            .writesSaved = false,
            .props = std::move(props),
            .itemPicture = false};
}

void blanksTo(std::vector<SceneEntry>& scenes, int count) {
    while (static_cast<int>(scenes.size()) < count)
        scenes.push_back(page(""));
}

void addDoorway(SceneEntry& room, const Doorway& doorway, const DoorwayGrid& grid, int column, int row) {
    double x = grid.x + grid.dx * column, y = grid.y + grid.dy * row;
    room.furniture.push_back({doorway.emoji, x + grid.emojiDx, y, grid.emojiSize, ""});
    room.hotspots.push_back({.name = doorway.name,
                             .x = x,
                             .y = y + grid.arrowDy,
                             .w = grid.w,
                             .h = grid.h,
                             .look = HotspotLook::Arrow,
                             .caption = doorway.caption});
}

void addDoorways(SceneEntry& room, const std::vector<Doorway>& doorways, const DoorwayGrid& grid) {
    int perRow = grid.perRow > 0 ? grid.perRow : 1;
    for (size_t k = 0; k < doorways.size(); ++k)
        addDoorway(room, doorways[k], grid, static_cast<int>(k) % perRow, static_cast<int>(k) / perRow);
}

Hotspot arrow(std::string name, Side side, std::string caption) {
    double x = side == Side::Left ? 40.0 : side == Side::Right ? 890.0 : 465.0;
    return {.name = std::move(name),
            .x = x,
            .y = 580,
            .w = 160,
            .h = 70,
            .look = HotspotLook::Arrow,
            .caption = std::move(caption)};
}

Hotspot door(std::string name, double x, double y, std::string caption, double w, double h,
             std::string piece) {
    Hotspot d{.name = std::move(name), .x = x, .y = y, .w = w, .h = h, .caption = std::move(caption)};
    if (!piece.empty()) d.piece = {.kind = std::move(piece), .box = plat::Rect{x, y, w, h}};
    return d;
}

const Hotspot* hotspot(const SceneEntry& scene, const std::string& name) {
    for (const Hotspot& h : scene.hotspots)
        if (h.name == name) return &h;
    return nullptr;
}

namespace {

std::string partName(int item) {
    return "pt" + std::to_string(item);
}

} // namespace

void defineScenePickUp(plat::Library& lib, const ScenePickUp& pu) {
    definePickUp(lib, pu.holderClass,
                 {.item = pu.item, .flag = pu.flag, .part = pu.part, .handler = pu.handler, .size = pu.size});
    if (pu.copyClass.empty()) return;

    const int item = pu.item;
    const std::string flag = pu.flag;
    plat::ClipClass& part = lib.define(pu.copyClass + ".part");
    part.init = [](plat::Clip& k) { k.mouseEnabled = false; };
    part.draw = [item](const plat::Clip& c, plat::Painter& p) {
        const GameMc* g = gameOf(const_cast<plat::Clip&>(c));
        if (g) art::itemPicture(p, g->config(), item, {-22, -22, 44, 44});
    };
    plat::ClipClass& copy = lib.define(pu.copyClass);
    copy.init = [](plat::Clip& k) { k.mouseEnabled = false, k.mouseChildren = false; };
    const std::string name = pu.part.empty() ? partName(item) : pu.part;
    copy.children = {{pu.copyClass + ".part", name, 1, 1, 0, 0}};
    // Every showing of the room hides the copy of a pick-up already taken.
    copy.scripts[1] = [item, flag, name](plat::Clip& c) {
        c.stop();
        GameMc* g = gameOf(c);
        plat::ClipPtr pt = c.child(name);
        if (!g || !pt) return;
        pt->visible = !g->flag(flag.empty() ? g->config().takenFlagOf(item) : flag);
    };
}

void addPickUp(SceneEntry& closeUp, const ScenePickUp& pu, double x, double y) {
    closeUp.props.push_back({pu.holderClass, pu.name, x, y});
}

void addRoomCopy(SceneEntry& room, const ScenePickUp& pu, const std::string& doorway, CopyPlace place) {
    const Hotspot* h = hotspot(room, doorway);
    double x = 0, y = 0;
    if (h && place == CopyPlace::Beside) x = h->x + 128, y = h->y - 78;
    if (h && place == CopyPlace::Inside) x = h->x + h->w / 2, y = h->y + h->h * 0.6;
    room.props.push_back({.className = pu.copyClass, .x = x, .y = y, .unwired = true});
}

std::string zoomLabel(int n) {
    return "zoom" + std::to_string(n);
}

size_t doorwaysIn(const std::vector<Spot>& spots, const std::string& room) {
    size_t n = 0;
    for (const Spot& s : spots)
        if (s.zoom && s.doorway && s.room == room) ++n;
    return n;
}

SceneEntry spotRoom(std::string label, std::string caption, const std::vector<Spot>& spots,
                    const DoorwayGrid& grid, const PickUpOf& pickUpOf) {
    SceneEntry r = room(std::move(label), std::move(caption));
    std::vector<Doorway> doors;
    for (const Spot& s : spots)
        if (s.zoom && s.doorway && s.room == r.label)
            doors.push_back({zoomLabel(s.zoom), s.caption, s.emoji});
    addDoorways(r, doors, grid);
    for (const Spot& s : spots) {
        if (!s.zoom || !s.doorway || s.room != r.label || !s.pickUp) continue;
        const ScenePickUp& pu = pickUpOf(s.pickUp);
        if (!pu.copyClass.empty()) addRoomCopy(r, pu, zoomLabel(s.zoom));
    }
    return r;
}

SceneEntry spotCloseUp(const Spot& s, const PickUpOf& pickUpOf, double besideX) {
    SceneEntry e = closeUp(zoomLabel(s.zoom), s.caption, s.room, s.props);
    if (s.pickUp) {
        bool beside = !s.props.empty();
        addPickUp(e, pickUpOf(s.pickUp), beside ? besideX : 480, beside ? 200 : 290);
    }
    if (!s.clue.empty()) addClueToScene(e, s.clue);
    if (e.props.empty() && !s.pickUp) e.furniture = {{s.emoji, 440, 220, 180, "Nothing here"}};
    return e;
}

void definePaper(plat::Library& lib, const std::string& className, std::string heading, double w, double h,
                 art::PaperLook look, std::function<void(plat::Painter&)> body) {
    plat::ClipClass& k = lib.define(className);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [heading = std::move(heading), w, h, body = std::move(body), look](const plat::Clip&,
                                                                                plat::Painter& p) {
        art::paper(p, w, h, heading, look);
        if (body) body(p);
    };
}

void defineAnswerClue(plat::Library& lib, const std::string& className, std::string heading,
                      CycleDialSpec lock, art::AnswerPaper look) {
    plat::ClipClass& k = lib.define(className);
    k.init = [](plat::Clip& c) { c.mouseEnabled = false; };
    k.draw = [heading = std::move(heading), lock = std::move(lock),
              look](const plat::Clip&, plat::Painter& p) { art::answerPaper(p, lock, heading, look); };
}

plat::Placement dropAreaOn(plat::Library& lib, const std::string& owner, const std::string& name,
                           DropAreaLook look, double x, double y, int from, int to) {
    std::string cls = owner + "." + name;
    defineDropArea(lib, cls, std::move(look));
    return {cls, name, from, to, x, y};
}

DropRuleSpec singleDrop(const SingleDrop& row) {
    return {.scene = row.scene,
            .items = {row.item},
            .guardFlag = row.flag,
            .target = row.target,
            .hitPart = row.hitPart,
            .setFlags = {row.flag}};
}

void addSingleDrops(LevelConfig& c, const std::vector<SingleDrop>& rows) {
    for (const SingleDrop& row : rows)
        c.drops.push_back(singleDrop(row));
}

std::vector<std::string> numbered(const std::string& prefix, int from, int to, const std::string& suffix) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k)
        out.push_back(prefix + std::to_string(k) + suffix);
    return out;
}

void addFlags(LevelConfig& c, const std::vector<std::string>& flags) {
    for (const std::string& f : flags) {
        c.flags.push_back({f});
        c.resetList.push_back(f);
        c.restoreList.push_back(f);
    }
}

} // namespace kit

} // namespace engine
