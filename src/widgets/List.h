#pragma once

#include "widgets/ItemList.h"
#include "widgets/VScroll.h"

namespace lobwick::widgets {

extern template class ItemList<VScroll>;

// Items laid out from top to bottom on a VScroll.
class List : public ItemList<VScroll> {
  public:
    using ItemList<VScroll>::ItemList;
};

}  // namespace lobwick::widgets
