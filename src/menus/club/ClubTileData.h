#pragma once

#include <memory>
#include <optional>

#include "data/vo/BestScoreClub.h"
#include "engine/vo/MatchConfig.h"

namespace lobwick::menus {

// One item of the club's carousel: the tutorial tile, the world-domination hint, or a pair of
// matches of consecutive levels with their best results and locks.
struct ClubTileData {
    bool isTutorial = false;
    bool isUnlockWorldDom = false;
    std::shared_ptr<engine::MatchConfig> match1;
    std::shared_ptr<engine::MatchConfig> match2;
    std::optional<data::BestScoreClub> match1Best;
    std::optional<data::BestScoreClub> match2Best;
    bool match1Locked = false;
    bool match2Locked = false;
};

}  // namespace lobwick::menus
