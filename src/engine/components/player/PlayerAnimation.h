#pragma once

#include <map>
#include <memory>
#include <string>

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
    std::map<std::string, std::shared_ptr<BitmapFrames>> animations;
    std::shared_ptr<BitmapFrames> animation;
    double animationTime = 0;
    int animationFrame = 0;
    int totalFrames = 0;
    bool hitDispatched = false;

    // Every field to its start, with a new pixel-snapped, unsmoothed container.
    void reset();
    // Frees every baked animation; nothing when there are none.
    void dispose() override;
};

}  // namespace lobwick::engine
