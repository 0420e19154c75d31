#pragma once

#include "widgets/CentredItemList.h"
#include "widgets/List.h"

namespace lobwick::widgets {

extern template class CentredItemList<List>;

// The vertical carousel: snaps at 100 art units a second.
class CentredList : public CentredItemList<List> {
  public:
    CentredList(ItemRendererClass rendererClass, double itemHeight, platform::Listenable<double> tick);
};

}  // namespace lobwick::widgets
