// Draws the challenge result screen for a user's win, a friend's win, a draw and a friend who
// chickened out, then with the limit message, at a phone's and a notched phone's sizes, and writes
// the frames to the build tree (screenshots/friends/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "FriendChallengeResultFixture.h"

namespace lobwick::menus::test {
namespace {

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {2436, 1125}};

TEST_F(FriendResultTest, ShotsOfEveryOutcomeAndTheLimitMessage) {
    auto userWins = finished();
    played(*userWins->you, 6, 2, 0xff6b6b, 0x1c7ed6);
    auto friendWins = finished("loser", "winner");
    friendWins->venue = "rolandGarros";
    friendWins->difficulty = 6;
    played(*friendWins->you, 3, 6);
    played(*friendWins->friend_, 6, 4, 0xfcc419, 0x5f3dc4);
    auto draw = finished("draw", "draw");
    draw->venue = "melbournePark";
    played(*draw->you, 6, 3);
    played(*draw->friend_, 6, 3);
    auto chicken = challenge("cancelled", "played", "cancelled");
    chicken->venue = "flushingMeadows";
    played(*chicken->you, 6, 4);
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        for (const auto& [name, c] :
             {std::pair{"result-userwins", userWins}, std::pair{"result-friendwins", friendWins},
              std::pair{"result-draw", draw}, std::pair{"result-chicken", chicken}}) {
            ASSERT_TRUE(open(c));
            host->step(3);
            EXPECT_TRUE(host->screenshot(shot(name)));
            closeApp();
        }
        for (int i = 0; i < 10; ++i)
            store(finished());
        ASSERT_TRUE(open(userWins));
        ASSERT_TRUE(tap("rematchBtn"));
        host->step(3);
        EXPECT_TRUE(host->screenshot(shot("result-limit")));
        closeApp();
        for (const auto& c : quick().retrieveMenu())
            quick().deleteChallenge(*c);
    }
}

}  // namespace
}  // namespace lobwick::menus::test
