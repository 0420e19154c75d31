#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/AnimationNames.h"
#include "engine/utils/Disposable.h"

namespace lobwick::engine {

class RegPointBitmap;
class BitmapFrames;

// Which baked animation a player shows and how far into it.
class PlayerAnimation : public Disposable {
  public:
    std::string waitLabel = AnimationNames::wait;
    std::string label = AnimationNames::wait;
    std::string currentLabel;  // empty, so the first update draws
    std::shared_ptr<RegPointBitmap> container;
    using Animations = std::map<std::string, std::shared_ptr<BitmapFrames>>;
    Animations animations;
    // The animations still being baked, in the order they are baked (the rally's, then those shown
    // only after a point): a label missing from animations takes them in turn until it is found,
    // waiting for the bake if need be, so what is shown never depends on how far the bake got.
    std::vector<std::function<Animations()>> deferred;
    std::shared_ptr<BitmapFrames> animation;
    double animationTime = 0;
    int animationFrame = 0;
    int totalFrames = 0;
    bool hitDispatched = false;

    // The frames of `label`, null when it has none.
    std::shared_ptr<BitmapFrames> framesOf(const std::string& label);
    // Every field to its start, with a new pixel-snapped, unsmoothed container.
    void reset();
    // Frees every baked animation, and drops the ones still being baked; nothing when there are
    // none.
    void dispose() override;
};

}  // namespace lobwick::engine
