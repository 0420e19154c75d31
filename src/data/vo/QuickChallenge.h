#pragma once

#include "data/utils/Date.h"
#include "data/vo/QuickChallengePlayer.h"
#include "engine/vo/MatchConfig.h"
#include "engine/vo/PlayerConfig.h"

#include <memory>
#include <optional>
#include <string>

namespace lobwick::data {

// One friend challenge.
struct QuickChallenge {
    std::shared_ptr<engine::MatchConfig> match;  // not filled: configured from the fields when played
    int id = 0;
    int serverId = 0;
    bool syncRequired = false;
    bool showInMenu = false;
    std::string status;
    std::optional<Date> startTime;
    std::string venue;
    int numberOfSets = 0;
    int difficulty = 0;
    int statsId = 0;
    std::shared_ptr<engine::PlayerConfig> opponent;
    std::shared_ptr<QuickChallengePlayer> you;
    std::shared_ptr<QuickChallengePlayer> friend_;  // "friend" is a C++ keyword
};

}  // namespace lobwick::data
