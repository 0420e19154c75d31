#pragma once

#include <memory>

#include "engine/vo/VenueConfig.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlurFilter.h"
#include "platform/display/Matrix.h"

namespace lobwick::engine {

class BitmapSprite;

// Draws a venue's two court pictures at the UI scale, cropped to the display area, and their
// blurred copies under the vignette, once per world. The pictures pass to the entity creator.
class CourtBackgroundCreator {
  public:
    // Draws nothing yet. The net's sprite stays the net entity's.
    CourtBackgroundCreator(VenueConfig venue, std::shared_ptr<BitmapSprite> net);

    VenueConfig venue;
    std::shared_ptr<BitmapSprite> net;

    std::shared_ptr<platform::BitmapData> data1;
    std::shared_ptr<platform::BitmapData> data2;
    std::shared_ptr<platform::BitmapData> blur1;
    std::shared_ptr<platform::BitmapData> blur2;
    std::shared_ptr<platform::Bitmap> backgroundBitmap;  // shows data1
    std::shared_ptr<platform::Bitmap> foregroundBitmap;  // shows blur1
    std::shared_ptr<platform::Bitmap> otherBitmap;       // shows nothing

    void createDisplays();

  private:
    std::shared_ptr<platform::BitmapData> courtPicture(const std::string& className) const;
    std::shared_ptr<platform::BitmapData> blurredPicture(const platform::BitmapData& court) const;
    std::shared_ptr<platform::Bitmap> display(std::shared_ptr<platform::BitmapData> data) const;

    std::shared_ptr<platform::BlurFilter> _blur;
    platform::DisplayObjectPtr _vignette;
    platform::Matrix _vignetteMatrix;
};

}  // namespace lobwick::engine
