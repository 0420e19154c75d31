// Draws the friend picker while it loads, with a friend who has the game highlighted, with one
// who has not, and with the invitation's message, at a phone's sizes, and writes the frames to the
// build tree (screenshots/friends/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "FriendSelectFixture.h"
#include "platform/random/RandomSource.h"

namespace lobwick::menus::test {
namespace {

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {2436, 1125}};

TEST_F(FriendSelectTest, ShotsOfThePickerLoadingFilledAndWithItsMessage) {
    // The rows are shuffled: a fixed seed keeps the pictures the same in any run of the suite.
    platform::SeededRandomSource seeded(7);
    platform::ScopedRandomSource scoped(seeded);
    const char* names[] = {"Ada Quint",    "Ben Okafor", "Carla Mendes",   "Dev Anand Rao", "Elin Strand",
                           "Farid Haddad", "Greta Voss", "Hugo Lindqvist", "Ines Carvalho"};
    auto list = nlohmann::json::array();
    for (int i = 0; i < 9; ++i)
        list.push_back(
            {{"id", "f" + std::to_string(i)}, {"name", names[i]}, {"picture", ""}, {"installed", i < 3}});
    facebook->setFriends(list);
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        facebook->setDelayMs(1000);
        makeApp();
        app->showChallengeFriendSelect();
        settle();
        host->step(5);
        EXPECT_TRUE(host->screenshot(shot("select-loading")));
        stepMs(1200);
        ASSERT_EQ(rowCount(), 9);
        facebook->setDelayMs(0);
        centre(1);
        EXPECT_TRUE(host->screenshot(shot("select-installed")));
        centre(5);
        EXPECT_TRUE(host->screenshot(shot("select-invite")));
        ASSERT_TRUE(tap("inviteBtn"));
        host->step(3);
        EXPECT_TRUE(host->screenshot(shot("select-message")));
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test
