#pragma once
// A vertical or horizontal scroll bar that reports a fraction from 0 to 1.

#include "platform/clip.h"

#include <functional>

namespace plat {

class ScrollBar : public Clip {
  public:
    ScrollBar();
    double length = 300; // track length in local pixels
    double thickness = 16;
    double thumbLength = 60;
    bool horizontal = false;
    std::function<void(double)> onScroll;

    double fraction() const { return fraction_; }
    void setFraction(double f); // moves the thumb without reporting
    void draw(Painter& p) const override;

  private:
    void pressAt(Point stagePos);
    void dragTo(Point stagePos);
    double fraction_ = 0;
    bool grabbing_ = false;
    double grabOffset_ = 0;
};

} // namespace plat
