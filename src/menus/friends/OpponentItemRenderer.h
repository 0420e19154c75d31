#pragma once

#include <any>
#include <memory>

#include "menus/friends/HistoryRowRenderer.h"
#include "menus/friends/OpponentItemData.h"

namespace lobwick::menus {

// One row of the history's opponents panel (art `OpponentListItem`): the friend's picture and name
// and the counts of challenges played, won, lost and drawn.
class OpponentItemRenderer : public HistoryRowRenderer {
  public:
    OpponentItemRenderer();

    // A std::shared_ptr<OpponentItemData>; anything else leaves the row empty.
    void setData(std::any data) override;

    const std::shared_ptr<OpponentItemData>& itemData() const { return _itemData; }

    void dispose() override;

  private:
    void selectionChanged() override;

    std::shared_ptr<OpponentItemData> _itemData;
};

}  // namespace lobwick::menus
