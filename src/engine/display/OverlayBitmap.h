#pragma once

#include <memory>
#include <string>

#include "engine/display/BitmapSprite.h"
#include "platform/display/DisplayObjectContainer.h"

namespace lobwick::engine {

// The umpire's call over the court: the normal panel, or the wide one when the text overflows it;
// a text too long for the wide panel is drawn smaller on it.
class OverlayBitmap : public BitmapSprite {
  public:
    OverlayBitmap();

    // Frees the current picture and snapshots the panel holding `text`, keeping the position.
    void showMessage(const std::string& text);

    // The text on show.
    const std::string& text() const { return _text; }
    const std::shared_ptr<platform::DisplayObjectContainer>& widePanel() const { return _wide; }

  private:
    std::shared_ptr<platform::DisplayObjectContainer> _normal;
    std::shared_ptr<platform::DisplayObjectContainer> _wide;
    std::string _text;
    double _wideFontSize = 0;  // as the art has it
    double _wideY = 0;
};

}  // namespace lobwick::engine
