/*
 * Holds a player's animation state and finds the frames for a label, pulling in postponed batches
 * only when a label is missing.
 */
#include "engine/components/player/PlayerAnimation.h"

#include <utility>

#include "engine/display/BitmapFrames.h"
#include "engine/display/RegPointBitmap.h"

namespace lobwick::engine {

void PlayerAnimation::reset() {
    waitLabel = AnimationNames::wait;
    label = AnimationNames::wait;
    currentLabel.clear();
    container = std::make_shared<RegPointBitmap>(nullptr, platform::PixelSnapping::Always, false);
    animations.clear();
    deferred.clear();
    animation.reset();
    animationTime = 0;
    animationFrame = 0;
    totalFrames = 0;
    hitDispatched = false;
}

std::shared_ptr<BitmapFrames> PlayerAnimation::framesOf(const std::string& name) {
    auto found = animations.find(name);
    while (found == animations.end() && !deferred.empty()) {
        auto next = std::move(deferred.front());
        // Taken off the list before it runs, so each batch is merged once.
        deferred.erase(deferred.begin());
        Animations late = next();
        // merge() keeps an entry that already exists, so a label found earlier never changes its
        // frames.
        animations.merge(late);
        found = animations.find(name);
    }
    return found != animations.end() ? found->second : nullptr;
}

void PlayerAnimation::dispose() {
    deferred.clear();
    // The map keeps its entries; only the frames are disposed.
    for (auto& [label_, frames] : animations)
        if (frames) frames->dispose();
}

}  // namespace lobwick::engine
