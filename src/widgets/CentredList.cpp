/*
 * Fixes only the snap speed of the vertical list; the base class does the rest.
 */
#include "widgets/CentredList.h"

namespace lobwick::widgets {

CentredList::CentredList(ItemRendererClass rendererClass, double itemHeight,
                         platform::Listenable<double> tick)
    : CentredItemList<List>(std::move(rendererClass), itemHeight, std::move(tick), 100) {}

}  // namespace lobwick::widgets
