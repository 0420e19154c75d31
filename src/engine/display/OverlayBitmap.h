#pragma once

#include <memory>
#include <string>

#include "engine/display/BitmapSprite.h"
#include "platform/display/DisplayObjectContainer.h"

namespace lobwick::engine {

// The umpire's call over the court: the normal panel, or the wide one when the text overflows it.
class OverlayBitmap : public BitmapSprite {
  public:
    OverlayBitmap();

    // Frees the current picture and snapshots the panel holding `text`, keeping the position.
    void showMessage(const std::string& text);

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _normal;
    std::shared_ptr<platform::DisplayObjectContainer> _wide;
};

}  // namespace lobwick::engine
