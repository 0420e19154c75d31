#pragma once

#include "platform/signals/Listenable.h"
#include "platform/signals/Signal.h"

namespace lobwick::engine {

// What the screen tells the world it shows, about the rewarded video that replays a lost game.
// Only the screen dispatches these, through the world's Messenger; the world hears them through
// heard().
struct ScreenMessages {
    platform::Signal<bool> rewardVideoAvailable;  // the replay may be offered
    platform::Signal<> rewardVideoStarted;
    platform::Signal<bool> rewardVideoPlayed;  // watched to the end

    struct Heard {
        platform::Listenable<bool> rewardVideoAvailable;
        platform::Listenable<> rewardVideoStarted;
        platform::Listenable<bool> rewardVideoPlayed;
    };
    Heard heard() const {
        return {rewardVideoAvailable.listenable(), rewardVideoStarted.listenable(),
                rewardVideoPlayed.listenable()};
    }

    void removeAll() {
        rewardVideoAvailable.removeAll();
        rewardVideoStarted.removeAll();
        rewardVideoPlayed.removeAll();
    }
};

}  // namespace lobwick::engine
