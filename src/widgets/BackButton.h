#pragma once

#include "engine/display/BitmapButton.h"

namespace lobwick::widgets {

// The menus' way back, standing on the bottom-left corner of the safe area of a screen whose
// origin is the stage's centre. Screens connect its click. Create with std::make_shared.
class BackButton : public engine::BitmapButton {
  public:
    BackButton();
};

}  // namespace lobwick::widgets
