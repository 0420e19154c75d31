/*
 * Sets the scroller up for the horizontal axis; at a UI scale of 2 its first constant becomes
 * 0.0002.
 */
#include "widgets/HScroll.h"

#include "engine/utils/ScreenSize.h"

namespace lobwick::widgets {

HScroll::HScroll(platform::Listenable<double> tick)
    : Scroller(std::move(tick), Axis::Horizontal, {0.0004 / engine::ScreenSize::scale, 1.1, 10, 0.8, 1.5}) {}

}  // namespace lobwick::widgets
