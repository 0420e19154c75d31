#pragma once

#include "widgets/Scroller.h"

namespace lobwick::widgets {

// The vertical kinetic scroller: HScroll transposed, with stiffer constants of its own.
class VScroll : public Scroller {
  public:
    explicit VScroll(platform::Listenable<double> tick);
};

}  // namespace lobwick::widgets
