#pragma once

#include "platform/math/Point.h"

namespace lobwick::platform {
class HeadlessHost;
}

namespace lobwick::engine {
struct TutorialState;
}

namespace lobwick {

// Plays the swipe tutorial as a user on a headless host: a tap for the toss, swipes left, right
// and down for the serve, the hit and the drop shot, and a tap on the closing card. Each gesture
// starts once its card can take it and is held until the card has gone.
class TutorialGestures {
  public:
    explicit TutorialGestures(platform::HeadlessHost& host);

    // Before each frame: posts the input of that frame for the tutorial in `state`.
    void step(const engine::TutorialState& state);
    // The card (1 to 5) up in `state`, 0 when none is.
    static int cardUp(const engine::TutorialState& state);

  private:
    platform::HeadlessHost& _host;
    int _gesture = 0;  // the card being answered, 0 between gestures
    int _frame = 0;
    int _held = 0;
};

}  // namespace lobwick
