#include "engine/display/drawWithQuality.h"

namespace lobwick::engine {

void drawWithQuality(platform::BitmapData& target, const platform::DisplayObject& source,
                     const platform::Matrix& matrix, platform::Quality quality) {
    // The display layer takes the quality per draw, so the stage's quality is never touched.
    target.draw(source, matrix, nullptr, quality, true);
}

void drawWithQuality(platform::BitmapData& target, const platform::BitmapData& source,
                     const platform::Matrix& matrix, platform::Quality quality) {
    target.draw(source, matrix, nullptr, quality, true);
}

}  // namespace lobwick::engine
