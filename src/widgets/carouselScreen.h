#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/signals/Listenable.h"
#include "widgets/CentredHList.h"
#include "widgets/ItemRenderer.h"

namespace lobwick::engine {
class BitmapSprite;
}

namespace lobwick::widgets {

// What the carousel screens share, made the same way on each.

// The screen's backdrop baked in one bitmap, named "background": the menu background under the
// title band `titleArt`, whose "subtitle" shows `subtitle`. A missing band leaves the background.
std::shared_ptr<engine::BitmapSprite> titledBackdrop(std::string_view titleArt, const std::string& subtitle);

// A carousel named "carousel" across the display's whole width, centred on the screen, its top
// `y` layout units below the centre, one tile of `tileWidth` by `tileHeight` layout units a slot.
std::shared_ptr<CentredHList> tileCarousel(ItemRendererClass tiles, double tileWidth, double tileHeight,
                                           double y, platform::Listenable<double> tick);

}  // namespace lobwick::widgets
