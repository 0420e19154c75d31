/*
 * Turns the raw scores and statuses of one friend challenge into a row for display. The
 * constructor filters each score through finishedSet while it initialises the fields, then works
 * out the chicken and winner flags in its body from the two statuses, which are read there and not
 * stored.
 */
#include "menus/friends/ScoreItemData.h"

#include <utility>

#include "data/config/QuickChallengePlayerStatus.h"

namespace lobwick::menus {

using data::QuickChallengePlayerStatus;

namespace {

// A side that left before the set was over has no score worth showing.
std::shared_ptr<data::QuickChallengeScore> finishedSet(std::shared_ptr<data::QuickChallengeScore> score) {
    if (!score) return nullptr;
    // A score without a player or opponent part counts that side as 0 games. With 6 against 4 the
    // set is kept, with 5 against 5 it is dropped, and a null score stays null.
    const int games = score->player ? score->player->games : 0;
    const int against = score->opponent ? score->opponent->games : 0;
    return games >= 6 || against >= 6 ? std::move(score) : nullptr;
}

}  // namespace

ScoreItemData::ScoreItemData(std::shared_ptr<data::QuickChallengeScore> yourScore_,
                             std::shared_ptr<data::QuickChallengeScore> friendScore_,
                             std::string yourProfilePicUrl_, std::string friendProfilePicUrl_,
                             const std::string& yourStatus, const std::string& friendStatus,
                             FriendChallengeHistoryMenuRenderer* menu_, std::string friendId_,
                             std::string friendName_, std::string challengeName_,
                             std::shared_ptr<data::QuickChallenge> challenge_)
    : yourScore(finishedSet(std::move(yourScore_))),
      friendScore(finishedSet(std::move(friendScore_))),
      yourProfilePicUrl(std::move(yourProfilePicUrl_)),
      friendProfilePicUrl(std::move(friendProfilePicUrl_)),
      challengeName(std::move(challengeName_)),
      menu(menu_),
      friendId(std::move(friendId_)),
      friendName(std::move(friendName_)),
      challenge(std::move(challenge_)) {
    const bool youCancelled = yourStatus == QuickChallengePlayerStatus::cancelled;
    const bool friendCancelled = friendStatus == QuickChallengePlayerStatus::cancelled;
    youChickened = youCancelled;
    friendChickened = friendCancelled;
    // The flags start false, and at most one win flag ends up true: a winner status sets one side
    // here, and a cancelled side below can only give the win to the other.
    if (yourStatus == QuickChallengePlayerStatus::winner)
        youWon = true;
    else if (friendStatus == QuickChallengePlayerStatus::winner)
        friendWon = true;
    // Whoever stayed in wins over the one who chickened out; two chickens win nothing.
    if (youCancelled || friendCancelled) {
        if (!friendCancelled)
            friendWon = true;
        else if (!youCancelled)
            youWon = true;
    }
}

}  // namespace lobwick::menus
