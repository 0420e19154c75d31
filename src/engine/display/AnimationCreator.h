#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/BitmapFrames.h"
#include "engine/vo/PlayerConfig.h"
#include "engine/vo/Racquet.h"
#include "platform/display/DisplayObject.h"

namespace lobwick::engine {

// Bakes a player's 17 animations from the art's timeline clips: the clip class chosen by sex, end
// and label, every frame dressed in the player's hair, headgear and colours, mirrored for a
// left-hander, frames that repeat dropped and frames that only move sharing one picture.
class AnimationCreator {
  public:
    using ArtSource = std::function<platform::DisplayObjectPtr(std::string_view className)>;

    // Reads the UI scale now. `art` builds a clip by class name; the art library when empty.
    explicit AnimationCreator(ArtSource art = {});

    const double frameRate = 30;
    const std::vector<std::string> names;
    const double scaleNear;
    const double scaleFar;

    // End 1 is the far end; any other value the near end. Level 2 picks the major celebrations.
    // The frames belong to the caller.
    std::map<std::string, std::shared_ptr<BitmapFrames>> createAnimations(const PlayerConfig& player,
                                                                          const Racquet& racquet, int end,
                                                                          int celebrationLevel) const;

  private:
    ArtSource _art;
};

}  // namespace lobwick::engine
