// What the player reads: the clue sheets and the codes the lit lamp and the
// full knife board show. Each wears its lock's emblem and shows the lock's own
// answer, drawn from the lock's own table, so a clue cannot disagree with its lock.

#include "levels/level08/level.h"

namespace level08 {

using namespace engine;
using plat::Clip;

namespace look {

void note(plat::Painter& p, double w, double h, const CycleDialSpec& lock, const std::string& title) {
    Decor d(p);
    d.rect({0, 0, w, h}, kPaper, kPaperEdge, 4, 8);
    double e = std::min(56.0, h * 0.4);
    d.picture({10, 8, e, e}, lock.look.emoji);
    d.text({e + 18, 8, w - e - 26, e}, title, std::min(24.0, e * 0.5), kDark, plat::Align::Left, true);
    answerText(p, lock, {0, e + 12, w, h - e - 20}, std::min(64.0, (h - e - 20) * 0.8));
}

} // namespace look

namespace {

// A clue that takes no press: a sheet of w by h for the lock of class `lock`.
void defineNote(plat::Library& lib, const std::string& className, double w, double h, std::string lock,
                std::string title) {
    plat::ClipClass& cls = lib.define(className);
    cls.init = [](Clip& k) { k.mouseEnabled = false; };
    cls.scripts[1] = [](Clip& c) { c.stop(); };
    cls.draw = [w, h, lock, title](const Clip&, plat::Painter& p) {
        look::note(p, w, h, lockDefinition(lock), title);
    };
}

} // namespace

void defineLook(plat::Library& lib) {
    // Read in the item close-ups of the plate, the paper and the diary, and under the painting.
    defineNote(lib, "PlateNote", 480, 280, "golao_161", "Scratched on the plate");
    defineNote(lib, "PaperNote", 480, 280, "esjrt_149", "Written on the paper");
    defineNote(lib, "DiaryNote", 560, 280, "resjcopy_214", "The diary's last page");
    defineNote(lib, "PaintingNote", 480, 280, "rjdrtr_266", "Under the painting");
    // Shown by the lamp socket once lit, and by the knife board once full.
    defineNote(lib, "BulbCode", 202, 110, "tsj_234", "Lamp code");
    defineNote(lib, "KnifeCode", 300, 110, "tsjyjyd_283", "Knife code");
}

} // namespace level08
