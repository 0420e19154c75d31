#pragma once

#include <memory>
#include <string>

#include "engine/display/BitmapButton.h"
#include "engine/display/StandardButtonMaker.h"

namespace lobwick::engine {

// The labelled standard button; `scale` is usually the horizontal scale of a placeholder in the
// screen's art.
class StandardButton : public BitmapButton {
  public:
    explicit StandardButton(std::string label, double scale = 1);

    std::string label;
    std::shared_ptr<StandardButtonMaker> maker;
};

}  // namespace lobwick::engine
