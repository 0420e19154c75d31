/*
 * Fixes only the snap speed; margin, snapping and the middle item come from the base class.
 */
#include "widgets/CentredHList.h"

namespace lobwick::widgets {

CentredHList::CentredHList(ItemRendererClass rendererClass, double itemWidth,
                           platform::Listenable<double> tick)
    : CentredItemList<HList>(std::move(rendererClass), itemWidth, std::move(tick), 500) {}

}  // namespace lobwick::widgets
