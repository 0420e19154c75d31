// A rating asked after a match, end to end through the navigator, the club and the toolkit's
// dialog, answered by taps and the Back key as a user would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RatingFixture.h"
#include "data/config/AppConfig.h"
#include "platform/core/Log.h"

namespace lobwick::menus::test {
namespace {

using RatingPromptFlowTest = RatingTest;

// Each case wins a match, checks that the dialog holds the returning club back, then answers it in
// one of three ways. Whatever the answer, the dialog must go and the club must start; only "rate"
// marks the rating as complete and opens the store page.
TEST_F(RatingPromptFlowTest, AFirstWonMatchComesBackToTheClubUnderTheDialogAndEachAnswerLetsTheClubStart) {
    struct Case {
        const char* name;
        const char* tapped;  // null: the Back key
        bool accepted;
    };
    const Case cases[] = {{"rate", "rate", true}, {"not now", "cancel", false}, {"Back", nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // closeAll drops the App, so playAndEnd makes a new one and runs the launch step again
        // over empty storage. Without this the counters checked below would carry over from the
        // case before.
        closeAll();
        freshStorage();
        useStores();
        sink->clear();
        platform::LogCapture log;
        playAndEnd(true);

        ASSERT_TRUE(club());
        auto* dialog = find("rateDialog");
        ASSERT_TRUE(dialog) << "the dialog lies over the club";
        // The dialog must be the very next child above the club: with the club at index 0 it is at
        // 1.
        EXPECT_EQ(root->getChildIndex(dialog), root->getChildIndex(club()) + 1);
        EXPECT_FALSE(club()->started()) << "the club waits for the answer";
        EXPECT_TRUE(find("backBtn"));
        // The button is still found on the stage, so a false result means that the tap was
        // blocked, not that the button was missing.
        EXPECT_FALSE(tap("backBtn")) << "the dialog takes the taps meant for the club";
        EXPECT_EQ(ratingEvents(), (std::vector<std::string>{"Rating showed false", "Rating showed true"}));
        for (const auto& e : sink->events("Rating showed")) {
            EXPECT_EQ(e.params.at("view").text(), "ClubMenu") << "the screen that came back";
            EXPECT_EQ(e.params.at("times").number(), 1);
        }
        EXPECT_EQ(stores.settingsStore->retrieve(data::Id::timesRatingShown), 1);
        EXPECT_EQ(stores.settingsStore->retrieve(data::Id::requestRatingIn), 5);

        if (c.tapped) {
            EXPECT_TRUE(tap(c.tapped));
        } else {
            host->pressBack();
            // Gives the host frames in which to deliver the key and close the dialog.
            host->step(2);
        }
        EXPECT_FALSE(find("rateDialog"));
        ASSERT_TRUE(club());
        EXPECT_TRUE(club()->started());
        EXPECT_EQ(prompts().rateView, nullptr);
        EXPECT_EQ(ratingEvents().back(), std::string("Rating closed ") + (c.accepted ? "true" : "false"));
        EXPECT_EQ(stores.settingsStore->retrieve(data::Id::ratingComplete), c.accepted ? 1 : 0);
        EXPECT_EQ(log.contains("open outside the app: " + std::string(data::AppConfig::rateUrl)), c.accepted)
            << "the store page opens only on rate, logged on the desktop";
    }
}

// A loss leaves both counters at 0, while the won match above stores 1 showing and 5 in
// requestRatingIn.
TEST_F(RatingPromptFlowTest, AFirstLostMatchComesBackToTheStartedClubWithNoDialog) {
    playAndEnd(false);
    ASSERT_TRUE(club());
    EXPECT_TRUE(club()->started());
    EXPECT_FALSE(find("rateDialog"));
    EXPECT_TRUE(ratingEvents().empty());
    EXPECT_EQ(stores.settingsStore->retrieve(data::Id::requestRatingIn), 0);
    EXPECT_EQ(stores.settingsStore->retrieve(data::Id::timesRatingShown), 0);
}

}  // namespace
}  // namespace lobwick::menus::test
