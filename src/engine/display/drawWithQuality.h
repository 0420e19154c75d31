#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"
#include "platform/display/Quality.h"

namespace lobwick::engine {

// Draws into `target` through `matrix` with no colour transform, vector content rasterised at
// `quality` and scaled pictures smoothed.
void drawWithQuality(platform::BitmapData& target, const platform::DisplayObject& source,
                     const platform::Matrix& matrix, platform::Quality quality);
void drawWithQuality(platform::BitmapData& target, const platform::BitmapData& source,
                     const platform::Matrix& matrix, platform::Quality quality);

}  // namespace lobwick::engine
