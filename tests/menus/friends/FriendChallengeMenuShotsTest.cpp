// Draws the friend-challenge hub with every kind of tile (history, to play, waiting, finished, new)
// and the friends-playing label, then with each confirmation panel and the offline message, at a
// phone's sizes, and writes the frames to the build tree (screenshots/friends/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "FriendChallengeMenuFixture.h"

namespace lobwick::menus::test {
namespace {

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {640, 1136}};

TEST_F(FriendHubTest, ShotsOfTheHubWithEveryKindOfTileAndItsPanels) {
    facebook->setFriends(nlohmann::json::array(
        {nlohmann::json{{"id", "1"}, {"name", "Ada"}, {"picture", ""}, {"installed", true}},
         nlohmann::json{{"id", "2"}, {"name", "Ben"}, {"picture", ""}, {"installed", true}}}));
    auto toPlay = active(30000);
    played(*toPlay->friend_, 6, 4, 0xff6b6b, 0x1c7ed6);
    store(toPlay);
    store(pending(20000));
    store(finishedOne(10000));
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        makeApp();
        auto& hub = open();
        host->step(5);
        for (int index = 0; index < 5; ++index) {
            hub.menu()->scrollToIndexInstantly(index);
            host->step(2);
            EXPECT_TRUE(host->screenshot(shot("hub-tile" + std::to_string(index))));
        }
        ASSERT_TRUE(tapOnTile(1, "closeBtn"));
        EXPECT_TRUE(host->screenshot(shot("hub-decline")));
        ASSERT_TRUE(tap("noBtn"));
        ASSERT_TRUE(tapOnTile(2, "closeBtn"));
        EXPECT_TRUE(host->screenshot(shot("hub-chicken")));
        ASSERT_TRUE(tap("noBtn"));
        online(false);
        ASSERT_TRUE(tapOnTile(4, "newBtn"));
        EXPECT_TRUE(host->screenshot(shot("hub-offline")));
        online(true);
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test
