#pragma once

#include <any>
#include <memory>

#include "menus/friends/HistoryRowRenderer.h"
#include "menus/friends/ScoreItemData.h"

namespace lobwick::menus {

// One row of the history's scores panel (art `HistoryListItem`): both pictures, the finished sets,
// the chicken and winner marks and the title.
class ScoreItemRenderer : public HistoryRowRenderer {
  public:
    ScoreItemRenderer();

    // A std::shared_ptr<ScoreItemData>; anything else leaves the row empty.
    void setData(std::any data) override;

    const std::shared_ptr<ScoreItemData>& itemData() const { return _itemData; }

    void dispose() override;

  private:
    void selectionChanged() override;

    std::shared_ptr<ScoreItemData> _itemData;
};

}  // namespace lobwick::menus
