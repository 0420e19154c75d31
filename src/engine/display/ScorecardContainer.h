#pragma once

#include "platform/display/Sprite.h"

namespace lobwick::engine {

// The sprite that holds the scorecard and its buttons, with the replay and rewarded-video flags.
// Not part of a saved match.
class ScorecardContainer : public platform::Sprite {
  public:
    // It fades in and out unchanged, over the court's blur.
    ScorecardContainer() { setKeepsFadeLayer(true); }

    bool ignoreFirstPause = false;
    bool autoClose = false;
    bool lostLastGame = false;
    bool gameJustFinished = false;
    bool rewardedVideoRequest = false;
    bool rewardedVideoAvailable = false;
    bool rewardedVideoStarted = false;
    bool rewardedVideoWatched = false;
};

}  // namespace lobwick::engine
