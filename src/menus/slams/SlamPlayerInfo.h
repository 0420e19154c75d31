#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/vo/BestResultSlam.h"
#include "data/vo/SeedConfig.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/StandardButton.h"
#include "engine/vo/PlayerConfig.h"
#include "widgets/utils/PlayerRatings.h"

namespace lobwick::menus {

// One row of a 2013 slam's player list: the seed, the user's record with that player, and the
// panel and play button the screen shows while the row is highlighted.
struct SlamPlayerInfo {
    int listIndex = 0;
    int listLength = 0;
    std::string slamId;
    // The venue id: the frame of the trophy figure; with the gender, of the row's badge.
    std::string trophy;
    data::SeedConfig player;
    std::optional<data::BestResultSlam> best;
    std::shared_ptr<engine::BitmapSprite> display;
    std::shared_ptr<engine::StandardButton> playBtn;

    int seed() const { return player.seed; }
    widgets::PlayerRatings ratings() const {
        return player.player ? widgets::PlayerRatings::of(*player.player) : widgets::PlayerRatings{};
    }
    double speed() const { return ratings().speed; }
    double accuracy() const { return ratings().accuracy; }
    double power() const { return ratings().power; }
    double style() const { return ratings().style; }
    bool champion() const { return best && best->roundsWon == 4; }
};

}  // namespace lobwick::menus
