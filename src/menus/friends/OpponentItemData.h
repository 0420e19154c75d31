#pragma once

#include <string>

namespace lobwick::menus {

class FriendChallengeHistoryMenuRenderer;

// One row of the history's opponents panel: a friend and the challenges played against them.
struct OpponentItemData {
    int played = 0;
    int lost = 0;
    int won = 0;
    int drawn = 0;
    std::string fullName;
    std::string friendId;
    // The panel the row reports its selection to; it outlives its rows.
    FriendChallengeHistoryMenuRenderer* menu = nullptr;
    std::string friendImageUrl;
};

}  // namespace lobwick::menus
