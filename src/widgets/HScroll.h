#pragma once

#include "widgets/Scroller.h"

namespace lobwick::widgets {

// The horizontal kinetic scroller; its quadratic drag follows the UI scale read at construction.
class HScroll : public Scroller {
  public:
    explicit HScroll(platform::Listenable<double> tick);
};

}  // namespace lobwick::widgets
