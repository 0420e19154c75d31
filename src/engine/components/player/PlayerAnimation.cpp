#include "engine/components/player/PlayerAnimation.h"

#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"

namespace lobwick::engine {

void PlayerAnimation::reset() {
    waitLabel = AnimationNames::wait;
    label = AnimationNames::wait;
    currentLabel.clear();
    container = std::make_shared<RegPointBitmap>(nullptr, platform::PixelSnapping::Always, false);
    animations.clear();
    animation.reset();
    animationTime = 0;
    animationFrame = 0;
    totalFrames = 0;
    hitDispatched = false;
}

void PlayerAnimation::dispose() {
    for (auto& [label_, frames] : animations)
        if (frames) frames->dispose();
}

}  // namespace lobwick::engine
