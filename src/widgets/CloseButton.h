#pragma once

#include "engine/display/BitmapButton.h"

namespace lobwick::widgets {

// The round close button of panels and overlays, labelled in the user's language.
class CloseButton : public engine::BitmapButton {
  public:
    CloseButton();
};

}  // namespace lobwick::widgets
