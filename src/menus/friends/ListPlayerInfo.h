#pragma once

#include <memory>
#include <string>

#include "engine/display/BitmapSprite.h"
#include "engine/vo/PlayerConfig.h"

namespace lobwick::menus {

// One character of the friend-challenge character picker: its place in the list, the character,
// its stats panel (baked once when the list is built) and the friend's picture when the friend
// played with it. The ratings are derived from the character's profile.
struct ListPlayerInfo {
    int listIndex = 0;
    int listLength = 0;
    std::shared_ptr<engine::PlayerConfig> player;
    std::shared_ptr<engine::BitmapSprite> display;
    std::string friendProfilePic;

    // From 0 at a run speed of about 24.85 ft/s to 1 at about 35.49.
    double speed() const;
    // Accuracy over 20, at most 1; no lower limit.
    double accuracy() const;
    // From 0 at a speed sum of 532.4 ft/s to 1 at about 887.33.
    double power() const;
    // The net approach probability, at most 1; no lower limit.
    double style() const;

    // A rating bar's width in art units: 140 at 1, never below 0 (an accuracy under 0 has no
    // lower limit, a bar has).
    static double barWidth(double rating);
    // "statsStyle1" up to 0.2, "statsStyle2" up to 0.4, "statsStyle3" up to 0.6 (each bound
    // belongs to the lower band), "statsStyle5" above.
    static std::string styleTextId(double style);
};

}  // namespace lobwick::menus
