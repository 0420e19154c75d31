#pragma once

#include <string>

#include "engine/display/BitmapButton.h"

namespace lobwick::widgets {

// The labelled answer button of dialogs; `scale` is usually the horizontal scale of the art
// placeholder it replaces.
class DialogButton : public engine::BitmapButton {
  public:
    explicit DialogButton(std::string label, double scale = 1);

    std::string label;
};

}  // namespace lobwick::widgets
