#pragma once

#include "engine/display/BitmapButton.h"

#include <string_view>

namespace lobwick::widgets {

// The close button of a friend-challenge tile, which deletes the challenge, with the localised
// close label. Create with std::make_shared.
class CloseFCTileButton : public engine::BitmapButton {
  public:
    static constexpr std::string_view labelKey = "closeTileLabel";
    CloseFCTileButton();
};

}  // namespace lobwick::widgets
