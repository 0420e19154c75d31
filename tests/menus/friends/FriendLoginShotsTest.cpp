// Draws the instructions, the login-failed screen and its no-network message at a wide phone's and
// a tall phone's size, and writes the frames to the build tree (screenshots/friends/) to be
// looked at.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "FriendLoginFixture.h"

namespace lobwick::menus::test {
namespace {

class FriendLoginShots : public FriendLoginTest {};

TEST_F(FriendLoginShots, BothScreensAndTheNoNetworkMessage) {
    for (auto [w, h] : {std::pair{1334, 750}, std::pair{640, 1136}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        online(true);
        makeApp();
        openInstructions();
        host->step(3);
        EXPECT_TRUE(host->screenshot(shot("instructions")));

        app->showFacebookLoginFailed();
        settle();
        ASSERT_EQ(current(), "FaceBookLoginFailed");
        EXPECT_TRUE(host->screenshot(shot("login-failed")));

        online(false);
        EXPECT_TRUE(tap("tryAgainBtn"));
        host->step(2);
        ASSERT_TRUE(find("messageDialog"));
        EXPECT_TRUE(host->screenshot(shot("login-failed-no-network")));
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test
