#include "engine/components/player/PlayerAnimation.h"

namespace lobwick::engine {

void PlayerAnimation::reset() {
    waitLabel = waitAnimation;
    label = waitAnimation;
    currentLabel.clear();
    animations.clear();
    animation.reset();
    animationTime = 0;
    animationFrame = 0;
    totalFrames = 0;
    hitDispatched = false;
}

void PlayerAnimation::dispose() {
    // Baked frames free their pictures when the last holder lets go.
    animation.reset();
    animations.clear();
}

}  // namespace lobwick::engine
