#pragma once

#include <memory>
#include <string>

#include "data/vo/QuickChallenge.h"
#include "data/vo/QuickChallengeScore.h"

namespace lobwick::menus {

class FriendChallengeHistoryMenuRenderer;

// One row of the history's scores panel: both sides' pictures and finished sets, and who
// chickened out and who won, decided from the two players' statuses.
struct ScoreItemData {
    ScoreItemData() = default;
    ScoreItemData(std::shared_ptr<data::QuickChallengeScore> yourScore,
                  std::shared_ptr<data::QuickChallengeScore> friendScore, std::string yourProfilePicUrl,
                  std::string friendProfilePicUrl, const std::string& yourStatus,
                  const std::string& friendStatus, FriendChallengeHistoryMenuRenderer* menu,
                  std::string friendId, std::string friendName, std::string challengeName,
                  std::shared_ptr<data::QuickChallenge> challenge);

    // Only a finished set (6 games or more on either side) is kept; otherwise none.
    std::shared_ptr<data::QuickChallengeScore> yourScore;
    std::shared_ptr<data::QuickChallengeScore> friendScore;
    std::string yourProfilePicUrl;
    std::string friendProfilePicUrl;
    std::string challengeName;
    bool youChickened = false;
    bool friendChickened = false;
    bool youWon = false;
    bool friendWon = false;
    FriendChallengeHistoryMenuRenderer* menu = nullptr;
    std::string friendId;
    std::string friendName;
    std::shared_ptr<data::QuickChallenge> challenge;
};

}  // namespace lobwick::menus
