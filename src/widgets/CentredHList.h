#pragma once

#include "widgets/CentredItemList.h"
#include "widgets/HList.h"

namespace lobwick::widgets {

extern template class CentredItemList<HList>;

// The horizontal carousel: snaps at 500 art units a second.
class CentredHList : public CentredItemList<HList> {
  public:
    CentredHList(ItemRendererClass rendererClass, double itemWidth, platform::Listenable<double> tick);

    using CentredItemList<HList>::centreList;
    using CentredItemList<HList>::scrollToIndex;
};

}  // namespace lobwick::widgets
