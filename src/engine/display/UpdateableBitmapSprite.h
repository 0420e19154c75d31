#pragma once

#include "engine/display/BitmapSprite.h"

namespace lobwick::engine {

// A snapshot that can be taken again after its source changed (a text, a child's visibility).
class UpdateableBitmapSprite : public BitmapSprite {
  public:
    explicit UpdateableBitmapSprite(const platform::DisplayObjectPtr& source = nullptr, double scale = 1);

    // Kept alive for later redraws; change it, then call update.
    platform::DisplayObjectPtr source;
    double scale = 1;  // before the UI scale

    void init(const platform::DisplayObjectPtr& source, double scale = 1) override;
    // Frees the current picture and snapshots the source again, registration point in place.
    void update();
};

}  // namespace lobwick::engine
