#pragma once

#include <memory>
#include <optional>

#include "data/vo/BestScoreWorldDom.h"
#include "engine/vo/MatchConfig.h"

namespace lobwick::menus {

// One item of the world-domination carousel: the slams hint, or a level of two matches.
struct WorldDomTileData {
    bool isUnlockSlams = false;
    bool locked = false;
    int level = 0;
    std::shared_ptr<engine::MatchConfig> match1;
    std::shared_ptr<engine::MatchConfig> match2;
    std::optional<data::BestScoreWorldDom> match1Best;
    std::optional<data::BestScoreWorldDom> match2Best;
};

}  // namespace lobwick::menus
