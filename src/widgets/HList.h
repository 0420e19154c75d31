#pragma once

#include "widgets/HScroll.h"
#include "widgets/ItemList.h"

namespace lobwick::widgets {

extern template class ItemList<HScroll>;

// Items laid out from left to right on an HScroll.
class HList : public ItemList<HScroll> {
  public:
    using ItemList<HScroll>::ItemList;
};

}  // namespace lobwick::widgets
