// Draws the friend-challenge character picker for a man and a woman opponent at two venues, with
// the friend's picture on the character the friend played, at a phone's and a notched phone's
// sizes, and writes the frames to the build tree (screenshots/friends/) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "QuickChallengeSelectPlayerFixture.h"
#include "data/config/Id.h"

namespace lobwick::menus::test {
namespace {

constexpr std::pair<int, int> kSizes[] = {{1334, 750}, {2436, 1125}};

TEST_F(SelectPlayerTest, ShotsOfThePickerForBothListsAtTwoVenues) {
    for (auto [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        atSize(w, h);
        settings().store(data::Id::quickChallengePlayersMaleMenuPosition, -1);
        const auto men = stored("club5", "friendMale2");
        const auto women = stored("club6", "", "wimbledon", 7);
        makeApp();
        ASSERT_TRUE(open(men->id));
        // The first visit's glide ends on the first character; the friend played the second.
        stepMs(1200);
        EXPECT_TRUE(host->screenshot(shot("picker-men")));
        picker()->list()->scrollToIndexInstantly(1);
        host->step(2);
        EXPECT_TRUE(host->screenshot(shot("picker-men-friends")));
        ASSERT_TRUE(tap("backBtn"));
        settle();

        settings().store(data::Id::quickChallengePlayersFemaleMenuPosition, 5);
        ASSERT_TRUE(open(women->id));
        host->step(2);
        EXPECT_TRUE(host->screenshot(shot("picker-women")));
        closeApp();
    }
}

}  // namespace
}  // namespace lobwick::menus::test
