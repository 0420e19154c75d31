/*
 * Fixes the scroller's axis to vertical and supplies its five motion constants.
 */
#include "widgets/VScroll.h"

namespace lobwick::widgets {

VScroll::VScroll(platform::Listenable<double> tick)
    : Scroller(std::move(tick), Axis::Vertical, {0.0012, 2, 20, 1, 2}) {}

}  // namespace lobwick::widgets
