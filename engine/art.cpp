#include "engine/art.h"

#include <algorithm>

namespace engine::art {

plat::Shape& Decor::decor(plat::Shape& s) {
    s.hit = false;
    return s;
}

plat::Shape& Decor::rect(plat::Rect r, Color fill, Color stroke, double strokeWidth, double radius) {
    return decor(p_.rect(r, fill, stroke, strokeWidth, radius));
}

plat::Shape& Decor::ellipse(plat::Rect r, Color fill, Color stroke, double strokeWidth) {
    return decor(p_.ellipse(r, fill, stroke, strokeWidth));
}

plat::Shape& Decor::circle(double cx, double cy, double radius, Color fill, Color stroke,
                           double strokeWidth) {
    return decor(p_.circle(cx, cy, radius, fill, stroke, strokeWidth));
}

plat::Shape& Decor::polygon(std::vector<plat::Point> pts, Color fill, Color stroke, double strokeWidth) {
    return decor(p_.polygon(std::move(pts), fill, stroke, strokeWidth));
}

plat::Shape& Decor::line(plat::Point a, plat::Point b, Color color, double width) {
    return decor(p_.line(a, b, color, width));
}

plat::Shape& Decor::text(plat::Rect box, std::string s, double size, Color color, plat::Align align,
                         bool bold) {
    return decor(p_.text(box, std::move(s), size, color, align, bold));
}

plat::Shape& Decor::picture(plat::Rect box, std::string emoji) {
    return decor(p_.picture(box, std::move(emoji)));
}

plat::Shape& Decor::linear(std::vector<plat::Point> pts, plat::Point from, Color a, plat::Point to, Color b) {
    return decor(p_.linear(std::move(pts), from, a, to, b));
}

plat::Shape& Decor::radial(std::vector<plat::Point> pts, plat::Point centre, double radius, Color inner,
                           Color outer) {
    return decor(p_.radial(std::move(pts), centre, radius, inner, outer));
}

plat::Shape& Decor::shadow(std::vector<plat::Point> pts, Color c, double blur) {
    return decor(p_.shadow(std::move(pts), c, blur));
}

Color inkOn(Color ground) {
    // Relative luminance by the usual weights, on 0..255.
    double y = 0.2126 * ground.r + 0.7152 * ground.g + 0.0722 * ground.b;
    return y > 140 ? kDark : kInk;
}

void note(plat::Painter& p, plat::Rect box, const std::string& text, double size, Color ground) {
    Decor(p).text(box, text, size, inkOn(ground));
}

void badge(plat::Painter& p, double cx, double cy, double r, const std::string& text, Color fill) {
    if (text.empty() && fill.transparent()) return;
    Color disc = fill.transparent() ? kGold : fill;
    Decor d(p);
    d.circle(cx, cy, r, disc, kDark, std::max(1.0, r / 8));
    if (!text.empty())
        d.text({cx - r, cy - r, 2 * r, 2 * r}, text, r * 1.25, inkOn(disc), plat::Align::Center, true);
}

void itemPicture(plat::Painter& p, const LevelConfig& cfg, int item, plat::Rect box) {
    Decor(p).picture(box, cfg.emojiOf(item));
    double r = std::max(7.0, box.w * 0.2);
    badge(p, box.right() - r * 0.8, box.y + r * 0.8, r, cfg.badgeOf(item), cfg.badgeColorOf(item));
}

void caption(plat::Painter& p, double w, double h, const std::string& text) {
    if (text.empty()) return;
    Decor d(p);
    d.rect({-10, h + 6, w + 20, 26}, kShade, {}, 0, 13);
    d.text({-10, h + 6, w + 20, 26}, text, 17, kInk);
}

void dialFace(plat::Painter& p, double cx, double cy, double r, const std::string& symbol, Color rim) {
    Decor d(p);
    d.circle(cx, cy, r, kPaper, rim, 4);
    d.text({cx - r, cy - r, 2 * r, 2 * r}, symbol, r, kDark, plat::Align::Center, true);
}

void progress(plat::Painter& p, double x, double y, double w, int frame, int from, int to) {
    double t = to > from ? std::clamp(double(frame - from) / (to - from), 0.0, 1.0) : 1;
    Decor d(p);
    d.rect({x, y, w, 10}, kShade, {}, 0, 5);
    d.rect({x, y, w * t, 10}, kGold, {}, 0, 5);
}

void answerDials(plat::Painter& p, const CycleDialSpec& lock, double cx, double cy, double r, double step) {
    for (size_t k = 0; k < lock.answer.size(); ++k)
        dialFace(p, cx + step * static_cast<double>(k), cy, r, dialSymbol(lock, lock.answer[k]));
}

void answerText(plat::Painter& p, const CycleDialSpec& lock, plat::Rect box, double size, Color color) {
    Decor(p).text(box, dialAnswerText(lock), size, color, plat::Align::Center, true);
}

namespace {

constexpr Color kScreen = Color::rgb(0x0F2A26), kScreenInk = Color::rgb(0x9CF5D8);
constexpr Color kChalk = Color::rgb(0xF6F1E2);

} // namespace

Color clueInk(ClueGround ground) {
    switch (ground) {
    case ClueGround::Screen:
        return kScreenInk;
    case ClueGround::Wall:
        return kChalk;
    default:
        return kDark;
    }
}

void clueText(plat::Painter& p, ClueGround ground, plat::Rect box, const std::string& text, double size,
              bool bold) {
    Decor d(p);
    if (ground == ClueGround::Wall)
        d.text({box.x + 1.5, box.y + 2, box.w, box.h}, text, size, Color::rgb(0x000000, 150),
               plat::Align::Center, bold);
    d.text(box, text, size, clueInk(ground), plat::Align::Center, bold);
}

void paper(plat::Painter& p, double w, double h, const std::string& heading, const PaperLook& look) {
    Decor d(p);
    plat::Rect box{0, 0, w, h};
    switch (look.ground) {
    case ClueGround::Plain:
        d.rect(box, kPaper, kPaperEdge, 4, look.corner);
        break;
    case ClueGround::Pinned:
        d.shadow(plat::Painter::rounded({3, 5, w, h}, look.corner), Color::rgb(0x000000, 90), 6);
        d.rect(box, kPaper, Color::rgb(0xC9B48A), 1.5, look.corner);
        d.circle(w / 2 + 1, 11, 6, Color::rgb(0x000000, 70));
        d.circle(w / 2, 9, 6, Color::rgb(0xC23B2E), Color::rgb(0x7A1E16), 1.5);
        d.circle(w / 2 - 2, 7, 2, Color::rgb(0xFFFFFF, 160));
        break;
    case ClueGround::Card:
        d.shadow(plat::Painter::rounded({3, 5, w, h}, look.corner), Color::rgb(0x000000, 90), 6);
        d.rect(box, Color::rgb(0xFBFAF5), Color::rgb(0xCFCBBF), 1.5, look.corner);
        d.rect({0, look.headingY + look.headingH + 2, w, 4}, kGold);
        break;
    case ClueGround::Screen:
        d.rect(box, Color::rgb(0x1E2226), Color::rgb(0x0A0C0E), 2, look.corner);
        d.linear(plat::Painter::rounded({10, 10, w - 20, h - 20}, 4), {0, 10}, Color::rgb(0x1C4640),
                 {0, h - 10}, kScreen);
        break;
    case ClueGround::Wall:
        break;
    }
    clueText(p, look.ground, {0, look.headingY, w, look.headingH}, heading, look.headingSize);
}

namespace {

// The answer's dials a paper shows, as indices [first, last).
struct PaperDials {
    size_t first = 0, last = 0, cols = 0, rows = 0;
};

PaperDials paperDials(const CycleDialSpec& lock, const AnswerPaper& look) {
    PaperDials d;
    d.last = look.to ? std::min(look.to, lock.answer.size()) : lock.answer.size();
    d.first = std::min(look.from ? look.from - 1 : 0, d.last);
    size_t n = d.last - d.first;
    d.cols = look.perRow ? std::min(n, look.perRow) : n;
    d.rows = d.cols ? (n + d.cols - 1) / d.cols : 0;
    return d;
}

double rowStep(const AnswerPaper& look) {
    return look.rowStep ? look.rowStep : look.step;
}

} // namespace

plat::Rect answerPaperBox(const CycleDialSpec& lock, const AnswerPaper& look) {
    PaperDials d = paperDials(lock, look);
    double across = d.cols ? look.step * static_cast<double>(d.cols - 1) : 0;
    double down = d.rows ? rowStep(look) * static_cast<double>(d.rows - 1) : 0;
    return {0, 0, std::max(look.minW, 2 * look.margin + across), look.h + down};
}

void answerPaper(plat::Painter& p, const CycleDialSpec& lock, const std::string& heading,
                 const AnswerPaper& look) {
    plat::Rect box = answerPaperBox(lock, look);
    PaperDials d = paperDials(lock, look);
    paper(p, box.w, box.h, heading, look.paper);
    double x0 = box.w / 2 - look.step * static_cast<double>(d.cols ? d.cols - 1 : 0) / 2;
    for (size_t i = 0; i < d.last - d.first; ++i) {
        double cx = x0 + look.step * static_cast<double>(i % d.cols);
        double cy = look.dialsY + rowStep(look) * static_cast<double>(i / d.cols);
        std::string symbol = dialSymbol(lock, lock.answer[d.first + i]);
        ClueGround ground = look.paper.ground;
        if (ground == ClueGround::Plain || ground == ClueGround::Pinned || ground == ClueGround::Card)
            dialFace(p, cx, cy, look.r, symbol);
        else
            clueText(p, ground, {cx - look.r, cy - look.r, 2 * look.r, 2 * look.r}, symbol, look.r);
    }
}

} // namespace engine::art
